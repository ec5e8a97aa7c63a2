// The picture lessons: the word boards, the question scenes and the drawing pads: the asset files their
// screens load.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

void addPictureAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
