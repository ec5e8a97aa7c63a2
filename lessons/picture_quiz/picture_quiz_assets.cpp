#include "lessons/picture_quiz/picture_quiz_assets.h"

#include "lessons/picture_quiz/classroom_commands.h"

namespace zarnavel {

// The quizzes' tiles are design pictures; their recordings are the word boards', the short-reply board's
// and the question scenes'. The classroom commands' folder is described here.
void addPictureQuizAssets(assets::Catalogue& catalogue) {
    addClassroomCommandFiles(catalogue);
}

} // namespace zarnavel
