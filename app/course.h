// The program proper: the desktop host, the runtime with every screen, the display-mode library, and the
// first screen.
#pragma once

#include "app/options.h"

namespace zarnavel {

/// Runs the course; returns only when it cannot start. Its quit button and the window's close request end
/// the process with status 0, a stop signal as that signal would; each gives the display mode back first.
int runCourse(const Options& options);

} // namespace zarnavel
