// The picture lessons: the word boards, the question scenes and the drawing pads: the screens.
#pragma once

#include "common/runtime.h"

namespace zarnavel {

void registerPictureLessons(Runtime& runtime);

} // namespace zarnavel
