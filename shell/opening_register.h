// Adds the start-up screen to the program.
#pragma once

#include "common/runtime.h"

namespace zarnavel {

/// Adds `オープニング`, the screen the program opens on and the only one from which it ends.
void registerOpening(Runtime& runtime);

} // namespace zarnavel
