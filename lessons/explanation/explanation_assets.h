// The explanation books: the asset files their screens load.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

void addExplanationAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
