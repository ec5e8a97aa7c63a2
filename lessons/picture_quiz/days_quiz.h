// ようびトライ: the days, months and seasons quiz of the words-2 course; a Japanese word stands under each
// picture.
#pragma once

#include "lessons/picture_quiz/word_picture_quiz.h"

namespace zarnavel {

PictureQuizMember daysQuiz();

} // namespace zarnavel
