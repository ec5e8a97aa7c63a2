// Counting, shopping and sums: the screens.
#pragma once

#include "common/runtime.h"

namespace zarnavel {

void registerCounting(Runtime& runtime);

} // namespace zarnavel
