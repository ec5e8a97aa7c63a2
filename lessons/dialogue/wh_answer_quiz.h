// whこたえる: the wh-answer quiz of the wh-question course, fifteen questions of three answers.
#pragma once

#include "lessons/dialogue/choice_quiz.h"

namespace zarnavel {

/// whこたえる: its parameters, look and content.
ChoiceQuizConfig whAnswerQuiz();

} // namespace zarnavel
