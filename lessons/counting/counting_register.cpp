#include "lessons/counting/counting_register.h"

namespace zarnavel {

void registerCounting(Runtime& runtime) {
    (void)runtime;
}

} // namespace zarnavel
