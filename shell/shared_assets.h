// The files of \hako\ and \ongen\ that many screens share, and the start-up screen's own.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

void addSharedAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
