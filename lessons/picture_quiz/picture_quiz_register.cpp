#include "lessons/picture_quiz/picture_quiz_register.h"

namespace zarnavel {

void registerPictureQuizzes(Runtime& runtime) {
    (void)runtime;
}

} // namespace zarnavel
