// The asset files that only the listening quizzes load.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

/// Adds the ABC word quiz's picture-mode faces. The items' pictures and recordings are the charts' files,
/// and the buttons, boxes, mouths and sounds are the shared ones.
void addListeningQuizAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
