// The picture quizzes on the listening quiz engine: the asset files their screens load.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

void addPictureQuizAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
