// The scripted conversations and the spoken-choice quizzes: the asset files their screens load.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

void addDialogueAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
