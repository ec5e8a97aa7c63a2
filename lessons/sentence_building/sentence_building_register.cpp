#include "lessons/sentence_building/sentence_building_register.h"

namespace zarnavel {

void registerSentenceBuilding(Runtime& runtime) {
    (void)runtime;
}

} // namespace zarnavel
