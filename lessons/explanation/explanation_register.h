// The explanation books: the screens.
#pragma once

#include "common/runtime.h"

namespace zarnavel {

void registerExplanationBooks(Runtime& runtime);

} // namespace zarnavel
