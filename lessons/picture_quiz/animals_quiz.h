// どうぶつトライ: the animals and people quiz of the words-1 course, on the animals and people word list.
#pragma once

#include "lessons/picture_quiz/word_picture_quiz.h"

namespace zarnavel {

PictureQuizMember animalsQuiz();

} // namespace zarnavel
