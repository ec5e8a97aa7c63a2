// The asset files of the chart boards: the letter, word and number pictures and their recordings.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

/// Adds the files of \abc\, \smallabc\, \abcmono\ and \kazu\, and the cover toggle's pictures.
void addChartsAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
