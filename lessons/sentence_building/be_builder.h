// ビーかく: the be-verb sentence builder, six slots, 46 words and 28 items.
#pragma once

#include "lessons/sentence_building/sentence_builder.h"

namespace zarnavel {

class BeSentenceBuilder : public SentenceBuilder {
  public:
    BeSentenceBuilder();

    static std::span<const BuilderWord> words();
    static std::span<const BuilderItem> items();
};

} // namespace zarnavel
