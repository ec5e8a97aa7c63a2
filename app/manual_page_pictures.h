// The manual's page pictures: each page shows the screen it explains.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

/// Adds the manual's 81 page pictures, each its screen as a child first sees it. The screens' own pictures
/// must be in the catalogue already, so this comes after every other subsystem's entries.
void addManualPagePictures(assets::Catalogue& pack);

} // namespace zarnavel
