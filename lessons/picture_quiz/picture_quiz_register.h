// The picture quizzes on the listening quiz engine: the screens.
#pragma once

#include "common/runtime.h"

namespace zarnavel {

void registerPictureQuizzes(Runtime& runtime);

} // namespace zarnavel
