#include "app/all_screens.h"

namespace zarnavel {

void registerAllScreens(Runtime& runtime) { (void)runtime; }

} // namespace zarnavel
