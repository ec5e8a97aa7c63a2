// The romaji board: the screens.
#pragma once

#include "common/runtime.h"

namespace zarnavel {

void registerRomaji(Runtime& runtime);

} // namespace zarnavel
