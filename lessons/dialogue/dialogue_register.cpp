#include "lessons/dialogue/dialogue_register.h"

#include "lessons/dialogue/choice_quizzes.h"

namespace zarnavel {

void registerDialogues(Runtime& runtime) {
    registerChoiceQuizzes(runtime);
}

} // namespace zarnavel
