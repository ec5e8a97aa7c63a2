// Every file of the asset pack, from every subsystem.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

/// Adds the entries of every subsystem to the catalogue.
void addAllAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
