// ものトライ: the things quiz of the words-1 course, on the things word list.
#pragma once

#include "lessons/picture_quiz/word_picture_quiz.h"

namespace zarnavel {

PictureQuizMember thingsQuiz();

} // namespace zarnavel
