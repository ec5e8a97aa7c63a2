// Adds the picture manual to the program.
#pragma once

#include "common/runtime.h"

namespace zarnavel {

/// Adds `そつぎょう`, the course's picture manual, which the title's manual button shows.
void registerManual(Runtime& runtime);

} // namespace zarnavel
