// The files of \hako\ and \ongen\ that many screens share, and the start-up screen's own.
#pragma once

#include "tools/asset_pack/catalogue.h"

namespace assets {

void addSharedAssets(Catalogue& catalogue);

} // namespace assets
