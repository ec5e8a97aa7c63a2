#include "lessons/listening_quiz/listening_quiz_assets.h"

#include "art/keys.h"
#include "lessons/listening_quiz/abc_word_quiz.h"

namespace zarnavel {

void addListeningQuizAssets(assets::Catalogue& catalogue) {
    // The toggle is 81 by 73; twice that keeps the face sharp when scaled.
    catalogue.picture("\\hako\\pic.jpg", AbcWordQuiz::pictureModeFace(), 162, 146);
    catalogue.picture("\\hako\\picon.jpg", art::pressed(AbcWordQuiz::pictureModeFace()), 162, 146);
}

} // namespace zarnavel
