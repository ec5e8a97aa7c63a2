#include "lessons/romaji/romaji_register.h"

#include "lessons/romaji/romaji_board.h"

namespace zarnavel {

void registerRomaji(Runtime& runtime) {
    runtime.add(std::make_unique<RomajiBoard>());
}

} // namespace zarnavel
