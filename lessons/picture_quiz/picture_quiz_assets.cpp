#include "lessons/picture_quiz/picture_quiz_assets.h"

namespace zarnavel {

void addPictureQuizAssets(assets::Catalogue& catalogue) {
    (void)catalogue;
}

} // namespace zarnavel
