/*
 * Adds seven quiz screens to the runtime: five are plain data, each built by its own function and
 * run by the shared WordPictureQuiz, while the commands and the clock bring classes of their own.
 */
#include "lessons/picture_quiz/picture_quiz_register.h"

#include "lessons/picture_quiz/animals_quiz.h"
#include "lessons/picture_quiz/clock_quiz.h"
#include "lessons/picture_quiz/commands_quiz.h"
#include "lessons/picture_quiz/days_quiz.h"
#include "lessons/picture_quiz/food_quiz.h"
#include "lessons/picture_quiz/replies_quiz.h"
#include "lessons/picture_quiz/things_quiz.h"

#include <memory>

namespace zarnavel {

void registerPictureQuizzes(Runtime& runtime) {
    for (PictureQuizMember (*member)() : {&thingsQuiz, &animalsQuiz, &foodQuiz, &daysQuiz, &repliesQuiz})
        runtime.add(std::make_unique<WordPictureQuiz>(member()));
    runtime.add(std::make_unique<CommandsQuiz>());
    runtime.add(std::make_unique<ClockQuiz>());
}

} // namespace zarnavel
