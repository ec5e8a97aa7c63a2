// The sentence transformers, the wh-question lessons and the yes/no drills: the screens.
#pragma once

#include "common/runtime.h"

namespace zarnavel {

void registerSentenceLessons(Runtime& runtime);

} // namespace zarnavel
