// The asset files of the drawing pads: the colour words and the letter templates.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

void addDrawingPadAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
