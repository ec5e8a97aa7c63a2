// The sentence builders and the word speller: the asset files their screens load.
#pragma once

#include "assets/catalogue.h"

namespace zarnavel {

void addSentenceBuildingAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
