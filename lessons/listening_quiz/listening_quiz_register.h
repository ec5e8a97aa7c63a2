// Adds the listening quizzes to the program.
#pragma once

#include "common/runtime.h"

namespace zarnavel {

/// Adds `おおもじトライ`, `こもじトライ`, `abcものトライ` and `すうじトライ`.
void registerListeningQuizzes(Runtime& runtime);

} // namespace zarnavel
