// Every file of the asset pack, from every subsystem.
#pragma once

#include "tools/asset_pack/catalogue.h"

namespace assets {

/// Adds the entries of every subsystem to the catalogue.
void addAllAssets(Catalogue& catalogue);

} // namespace assets
