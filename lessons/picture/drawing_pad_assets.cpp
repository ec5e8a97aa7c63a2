/*
 * Enters into the catalogue the colour words and, for each of the two letter pads, pictures 1 to
 * 26 from its own folder, keyed by letter and case.
 */
#include "lessons/picture/drawing_pad_assets.h"

#include "lessons/charts/tile_board.h"
#include "lessons/picture/colour_words.h"
#include "lessons/picture/letter_writing_pad.h"

namespace zarnavel {

void addDrawingPadAssets(assets::Catalogue& c) {
    addColourWords(c);
    for (const LetterPadStyle& pad : {kCapitalPad, kSmallPad})
        for (int k = 1; k <= 26; ++k)
            c.picture(numberedFile(pad.templateFolder, k, ".jpg"), letterTemplateKey(k, pad.capitals),
                      LetterWritingPad::kTemplateWidth, LetterWritingPad::kTemplateHeight);
}

} // namespace zarnavel
