// しつもん2: the choice quiz of the general-verb course, nine questions of four answers about the scenes of
// かいわ2.
#pragma once

#include "lessons/dialogue/choice_quiz.h"

namespace zarnavel {

/// しつもん2: its parameters, look and content.
ChoiceQuizConfig generalVerbQuiz();

} // namespace zarnavel
