// こたえるトライ: the short replies quiz of the phrase course. A reply is heard and shown in English, and the
// child clicks the coloured button above its Japanese meaning.
#pragma once

#include "lessons/picture_quiz/word_picture_quiz.h"

namespace zarnavel {

PictureQuizMember repliesQuiz();

} // namespace zarnavel
