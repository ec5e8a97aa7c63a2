// なにどこかく: the wh-question sentence builder, seven slots, 49 words and 28 items, every one a question.
#pragma once

#include "lessons/sentence_building/sentence_builder.h"

namespace zarnavel {

class WhQuestionBuilder : public SentenceBuilder {
  public:
    WhQuestionBuilder();

    static std::span<const BuilderWord> words();
    static std::span<const BuilderItem> items();
};

} // namespace zarnavel
