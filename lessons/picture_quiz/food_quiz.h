// たべものトライ: the food quiz of the words-1 course, on the food word list.
#pragma once

#include "lessons/picture_quiz/word_picture_quiz.h"

namespace zarnavel {

PictureQuizMember foodQuiz();

} // namespace zarnavel
