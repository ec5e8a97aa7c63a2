// Adds the title screen and the eight course menus to the program.
#pragma once

#include "common/runtime.h"

namespace zarnavel {

/// Adds `タイトル` and the course menus `アルファベット` to `なにどこ`.
void registerTitleAndMenus(Runtime& runtime);

} // namespace zarnavel
