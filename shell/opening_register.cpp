/*
 * Makes the start-up screen and hands its ownership to the runtime.
 */
#include "shell/opening_register.h"

#include "shell/opening_screen.h"

#include <memory>

namespace zarnavel {

void registerOpening(Runtime& runtime) {
    runtime.add(std::make_unique<OpeningScreen>());
}

} // namespace zarnavel
