#include "lessons/phrases/phrases_register.h"

namespace zarnavel {

void registerPhraseLessons(Runtime& runtime) {
    (void)runtime;
}

} // namespace zarnavel
