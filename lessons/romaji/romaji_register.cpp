#include "lessons/romaji/romaji_register.h"

namespace zarnavel {

void registerRomaji(Runtime& runtime) {
    (void)runtime;
}

} // namespace zarnavel
