// The chart boards' screens.
#pragma once

#include "common/runtime.h"

namespace zarnavel {

/// Adds おおもじ, こもじ, abcもの and すうじ to the program.
void registerCharts(Runtime& runtime);

} // namespace zarnavel
