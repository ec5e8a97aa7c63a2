#include "lessons/picture/picture_assets.h"

#include "lessons/picture/drawing_pad_assets.h"
#include "lessons/picture/question_scene_assets.h"
#include "lessons/picture/word_board_assets.h"

namespace zarnavel {

void addPictureAssets(assets::Catalogue& catalogue) {
    // The drawing pads.
    addDrawingPadAssets(catalogue);
    // The word boards.
    addWordBoardAssets(catalogue);

    // The question scenes.
    addQuestionSceneAssets(catalogue);
}

} // namespace zarnavel
