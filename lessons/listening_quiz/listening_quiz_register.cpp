/*
 * Creates the four listening quiz screens and hands ownership of each to the runtime; the letter
 * quiz is added twice, for capital and for small letters.
 */
#include "lessons/listening_quiz/listening_quiz_register.h"

#include "lessons/listening_quiz/abc_word_quiz.h"
#include "lessons/listening_quiz/letter_quiz.h"
#include "lessons/listening_quiz/number_quiz.h"

#include <memory>

namespace zarnavel {

void registerListeningQuizzes(Runtime& runtime) {
    runtime.add(std::make_unique<LetterListeningQuiz>(true));
    runtime.add(std::make_unique<LetterListeningQuiz>(false));
    runtime.add(std::make_unique<AbcWordQuiz>());
    runtime.add(std::make_unique<NumberListeningQuiz>());
}

} // namespace zarnavel
