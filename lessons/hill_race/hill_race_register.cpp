/*
 * Hands each screen from makeHillRaces to the runtime by move, in list order.
 */
#include "lessons/hill_race/hill_race_register.h"

#include "lessons/hill_race/hill_races.h"

namespace zarnavel {

void registerHillRaces(Runtime& runtime) {
    for (std::unique_ptr<Screen>& race : makeHillRaces())
        runtime.add(std::move(race));
}

} // namespace zarnavel
