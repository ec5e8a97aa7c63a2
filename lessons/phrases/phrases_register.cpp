/*
 * Creates one object for each of the seven phrase screens and hands it to the runtime as a
 * unique_ptr, so nothing here keeps a pointer to a screen. The function holds no state and decides
 * nothing itself.
 */
#include "lessons/phrases/phrases_register.h"

#include "lessons/phrases/command_board.h"
#include "lessons/phrases/flag_board.h"
#include "lessons/phrases/flag_game.h"
#include "lessons/phrases/greeting_quiz.h"
#include "lessons/phrases/greeting_scene.h"
#include "lessons/phrases/reply_board.h"
#include "lessons/phrases/self_introduction.h"

namespace zarnavel {

void registerPhraseLessons(Runtime& runtime) {
    runtime.add(std::make_unique<GreetingScene>());
    runtime.add(std::make_unique<SelfIntroduction>());
    runtime.add(std::make_unique<CommandBoard>());
    runtime.add(std::make_unique<FlagBoard>());
    runtime.add(std::make_unique<ShortReplyBoard>());
    runtime.add(std::make_unique<GreetingQuiz>());
    runtime.add(std::make_unique<FlagGame>());
}

} // namespace zarnavel
