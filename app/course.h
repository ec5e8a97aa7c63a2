// The program proper: the desktop host, the runtime with every screen, the display-mode library, and the
// first screen.
#pragma once

#include "app/options.h"

namespace zarnavel {

/// Runs the course; returns only when it cannot start (the course itself ends the process with status 0).
int runCourse(const Options& options);

} // namespace zarnavel
