// The hill-race quizzes: the asset files their screens load.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

void addHillRaceAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
