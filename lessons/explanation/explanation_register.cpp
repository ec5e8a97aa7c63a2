#include "lessons/explanation/explanation_register.h"

namespace zarnavel {

void registerExplanationBooks(Runtime& runtime) {
    (void)runtime;
}

} // namespace zarnavel
