#include "lessons/picture_quiz/picture_quiz_assets.h"

namespace zarnavel {

// The quizzes' tiles are design pictures; their recordings and pictures are the word boards', the phrase
// lessons' (the short replies and the classroom commands) and the question scenes'.
void addPictureQuizAssets(assets::Catalogue& catalogue) {
    (void)catalogue;
}

} // namespace zarnavel
