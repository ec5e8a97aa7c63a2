// The sentence builders and the word speller: the screens.
#pragma once

#include "common/runtime.h"

namespace zarnavel {

void registerSentenceBuilding(Runtime& runtime);

} // namespace zarnavel
