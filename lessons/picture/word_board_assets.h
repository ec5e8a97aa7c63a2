// The files of the eight word boards: every word's picture and recording, the phrases' recordings and
// pictures, and the phrase buttons' faces.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

void addWordBoardAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
