// The phrase lessons: greetings, introductions, commands, flags and short replies: the screens.
#pragma once

#include "common/runtime.h"

namespace zarnavel {

void registerPhraseLessons(Runtime& runtime);

} // namespace zarnavel
