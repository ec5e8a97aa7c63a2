// The hill-race quizzes: the screens.
#pragma once

#include "common/runtime.h"

namespace zarnavel {

void registerHillRaces(Runtime& runtime);

} // namespace zarnavel
