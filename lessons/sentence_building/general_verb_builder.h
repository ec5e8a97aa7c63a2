// いっぱんかく: the general-verb sentence builder, eight slots, 43 words and 28 items.
#pragma once

#include "lessons/sentence_building/sentence_builder.h"

namespace zarnavel {

class GeneralVerbBuilder : public SentenceBuilder {
  public:
    GeneralVerbBuilder();

    static std::span<const BuilderWord> words();
    static std::span<const BuilderItem> items();
    /// The item's own recording of its target sentence.
    static std::string sentenceRecording(int item);
};

} // namespace zarnavel
