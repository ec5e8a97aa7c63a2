// The picture files that the title screen and the course menus load.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

/// The title's plain and pressed course faces, its pressed tabs, and the menus' pressed lesson faces.
/// The close faces are shared files and are not added here.
void addTitleAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
