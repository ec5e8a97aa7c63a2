#include "lessons/hill_race/hill_race_register.h"

namespace zarnavel {

void registerHillRaces(Runtime& runtime) {
    (void)runtime;
}

} // namespace zarnavel
