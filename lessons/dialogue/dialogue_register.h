// The scripted conversations and the spoken-choice quizzes: the screens.
#pragma once

#include "common/runtime.h"

namespace zarnavel {

void registerDialogues(Runtime& runtime);

} // namespace zarnavel
