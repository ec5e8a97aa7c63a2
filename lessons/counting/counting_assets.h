// Counting, shopping and sums: the asset files their screens load.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

void addCountingAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
