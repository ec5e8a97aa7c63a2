// しつもん: the choice quiz of the be-verb course, nine questions of four answers about the scenes of かいわ.
#pragma once

#include "lessons/dialogue/choice_quiz.h"

namespace zarnavel {

/// しつもん: its parameters, look and content.
ChoiceQuizConfig beVerbQuiz();

} // namespace zarnavel
