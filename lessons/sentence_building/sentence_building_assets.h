// The sentence builders and the word speller: the asset files their screens load.
#pragma once

#include "assets/catalogue.h"
#include "lessons/sentence_building/sentence_builder.h"

#include <string>

namespace zarnavel {

void addSentenceBuildingAssets(assets::Catalogue& catalogue);

/// An item's target as one sentence: "I play baseball after school."
std::string targetSentence(std::span<const BuilderWord> words, const BuilderItem& item);

} // namespace zarnavel
