// The four spoken-choice quizzes as configurations of the ChoiceQuiz, and the files of their folders.
#pragma once

#include "assets/catalogue.h"
#include "common/runtime.h"
#include "lessons/dialogue/choice_quiz.h"

#include <span>
#include <string>
#include <string_view>

namespace zarnavel {

/// しつもん, しつもん2, しつもん3 and whこたえる, in that order.
std::span<const ChoiceQuizConfig> choiceQuizzes();

void registerChoiceQuizzes(Runtime& runtime);

/// \situmon\, \situmon2\, \situmon3\ and \whkotaeru\: the pictures, the questions and the answers.
void addChoiceQuizAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
