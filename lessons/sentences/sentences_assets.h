// The sentence transformers, the wh-question lessons and the yes/no drills: the asset files their screens
// load.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

void addSentenceAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
