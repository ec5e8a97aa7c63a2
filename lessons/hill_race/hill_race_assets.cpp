#include "lessons/hill_race/hill_race_assets.h"

#include "lessons/hill_race/hill_races.h"

namespace zarnavel {

// The sentence and wh folders are the sentence lessons' and \sonota\ the word boards'; they describe them.
void addHillRaceAssets(assets::Catalogue& catalogue) {
    addTango1Assets(catalogue);
}

} // namespace zarnavel
