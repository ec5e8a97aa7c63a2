#include "lessons/sentences/sentences_register.h"

namespace zarnavel {

void registerSentenceLessons(Runtime& runtime) {
    (void)runtime;
}

} // namespace zarnavel
