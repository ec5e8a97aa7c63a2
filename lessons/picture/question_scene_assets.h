// The files of the question scenes: the cast's faces, the questions and openers in \korenani\, the colour
// words they say, and the clocks and times of \jikan\.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

void addQuestionSceneAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
