#include "lessons/dialogue/dialogue_register.h"

namespace zarnavel {

void registerDialogues(Runtime& runtime) {
    (void)runtime;
}

} // namespace zarnavel
