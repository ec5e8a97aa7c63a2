#include "lessons/phrases/phrases_register.h"

#include "lessons/phrases/reply_board.h"

namespace zarnavel {

void registerPhraseLessons(Runtime& runtime) {
    runtime.add(std::make_unique<ShortReplyBoard>());
}

} // namespace zarnavel
