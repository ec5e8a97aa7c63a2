// Every screen built into the program.
#pragma once

#include "common/runtime.h"

namespace zarnavel {

/// Adds every subsystem's screens to the runtime.
void registerAllScreens(Runtime& runtime);

/// The screen the program opens on.
inline constexpr const char* kFirstScreen = "オープニング";

} // namespace zarnavel
