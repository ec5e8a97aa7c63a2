// The phrase lessons: greetings, introductions, commands, flags and short replies: the asset files their
// screens load.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

void addPhraseAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
