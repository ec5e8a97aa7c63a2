// かく: the word speller. The builder's game on the 26 letters and an end key: the picture of an alphabet
// word and its Japanese name ask for its spelling, letter by letter into nine slots.
#pragma once

#include "lessons/sentence_building/sentence_builder.h"

namespace zarnavel {

class WordSpeller : public SentenceBuilder {
  public:
    WordSpeller();

    static std::span<const BuilderWord> keys();
    static std::span<const BuilderItem> items();

    static constexpr int kEndKey = 27;
};

} // namespace zarnavel
