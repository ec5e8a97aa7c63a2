// The romaji board: the asset files their screens load.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

void addRomajiAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
