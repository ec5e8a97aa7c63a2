#include "lessons/hill_race/hill_race_assets.h"

namespace zarnavel {

void addHillRaceAssets(assets::Catalogue& catalogue) {
    (void)catalogue;
}

} // namespace zarnavel
