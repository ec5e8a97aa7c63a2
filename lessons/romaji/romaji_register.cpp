#include "lessons/romaji/romaji_register.h"

#include "lessons/romaji/romaji_board.h"
#include "lessons/romaji/romaji_keyboard.h"

namespace zarnavel {

void registerRomaji(Runtime& runtime) {
    runtime.add(std::make_unique<RomajiBoard>());
    // The read-back asks for an empty slot's recording, which is never made, to be silent there.
    runtime.addSilentRecording(syllableRecording(0));
}

} // namespace zarnavel
