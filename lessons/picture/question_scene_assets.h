// The files of the question scenes: the cast's faces, the questions and openers in \korenani\, and the
// clocks and times of \jikan\. The things they show and the colour words they say are their owners' files.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

void addQuestionSceneAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
