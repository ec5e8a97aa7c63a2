// しつもん3: the choice quiz of the wh-question course, nine questions of four answers about the scenes of
// かいわ3.
#pragma once

#include "lessons/dialogue/choice_quiz.h"

namespace zarnavel {

/// しつもん3: its parameters, look and content.
ChoiceQuizConfig whQuestionQuiz();

} // namespace zarnavel
