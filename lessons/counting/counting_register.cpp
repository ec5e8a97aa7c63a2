#include "lessons/counting/counting_register.h"

#include "lessons/counting/counting_board.h"
#include "lessons/counting/how_many_dialogue.h"

namespace zarnavel {

void registerCounting(Runtime& runtime) {
    runtime.add(std::make_unique<CountingBoard>());
    runtime.add(std::make_unique<HowManyDialogue>());
}

} // namespace zarnavel
