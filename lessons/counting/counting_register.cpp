/*
 * Creates the five counting, shopping and sums screens and hands each to the runtime as a
 * unique_ptr, so this function keeps no hold on them once it returns.
 */
#include "lessons/counting/counting_register.h"

#include "lessons/counting/addition_grid.h"
#include "lessons/counting/counting_board.h"
#include "lessons/counting/how_many_dialogue.h"
#include "lessons/counting/how_many_quiz.h"
#include "lessons/counting/shop_role_play.h"

namespace zarnavel {

void registerCounting(Runtime& runtime) {
    runtime.add(std::make_unique<CountingBoard>());
    runtime.add(std::make_unique<HowManyDialogue>());
    runtime.add(std::make_unique<HowManyQuiz>());
    runtime.add(std::make_unique<ShopRolePlay>());
    runtime.add(std::make_unique<AdditionGrid>());
}

} // namespace zarnavel
