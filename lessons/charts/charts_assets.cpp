#include "lessons/charts/charts_assets.h"

#include "art/keys.h"
#include "lessons/charts/abc_words.h"
#include "lessons/charts/chart_pictures.h"
#include "lessons/charts/number_words.h"
#include "lessons/charts/tile_board.h"

namespace zarnavel {
namespace {

constexpr int kLetterSize = 256;  // shown large at about 350 pixels and in 83-pixel tiles
constexpr int kNumeralSize = 128; // shown in 65-pixel tiles

} // namespace

void addChartsAssets(assets::Catalogue& c) {
    for (int k = 1; k <= 26; ++k) {
        c.picture(numberedFile("\\abc\\", k, ".jpg"), letterPicture(k, true), kLetterSize, kLetterSize);
        c.picture(numberedFile("\\smallabc\\", k, ".jpg"), letterPicture(k, false), kLetterSize, kLetterSize);
        // The voice says a lone capital letter by its name.
        c.english(numberedFile("\\abc\\", k, ".wav"), alphabetLetter(k, true));
        c.picture(numberedFile("\\abcmono\\", k, ".jpg"), abcWordPicture(k), kLetterSize, kLetterSize);
        c.english(numberedFile("\\abcmono\\", k, ".wav"), std::string(abcWord(k).english));
    }
    for (int n = 0; n <= 100; ++n) {
        c.picture(numberedFile("\\kazu\\", n, ".jpg"), numeralPicture(n), kNumeralSize, kNumeralSize);
        c.english(numberedFile("\\kazu\\", n, ".wav"), numberWord(n));
    }
    c.picture("\\hako\\abc.jpg", abcTogglePicture(), 128, 128);
    c.picture("\\hako\\abcon.jpg", art::pressed(abcTogglePicture()), 128, 128);
}

} // namespace zarnavel
