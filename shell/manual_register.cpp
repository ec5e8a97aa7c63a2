/*
 * Makes the picture manual's screen and hands its ownership to the runtime.
 */
#include "shell/manual_register.h"

#include "shell/manual_screen.h"

#include <memory>

namespace zarnavel {

void registerManual(Runtime& runtime) {
    runtime.add(std::make_unique<PictureManual>());
}

} // namespace zarnavel
