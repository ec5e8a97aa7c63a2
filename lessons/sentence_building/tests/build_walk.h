// Building an item's target on a sentence builder, click by click, as a child who knows the answer would:
// shared by the builders' tests and the asset coverage walks.
#pragma once

#include "host/headless/harness.h"
#include "lessons/sentence_building/sentence_builder.h"

#include <string>

namespace zarnavel::testing {

inline SentenceBuilder& builderOn(headless::Harness& h, const std::string& id) {
    return static_cast<SentenceBuilder&>(*h.runtime().find(id));
}

/// Clicks the label of word w.
inline void placeWord(headless::Harness& h, const SentenceBuilder& builder, int w) {
    h.click(std::string(builder.wordLabel(w)));
}

/// Makes the next question ask `item`.
inline void nextItem(headless::Harness& h, const SentenceBuilder& builder, int item) {
    h.scriptIndex(item, builder.itemCount());
}

/// Clicks the target of the current question's item, word by word, up to its last element.
inline void buildTarget(headless::Harness& h, const SentenceBuilder& builder) {
    for (int w : builder.item(builder.buildItem).target)
        if (w != 0) placeWord(h, builder, w);
}

/// Start with `item` asked first, then its target built.
inline void startAndBuild(headless::Harness& h, const SentenceBuilder& builder, int item) {
    nextItem(h, builder, item);
    h.click("Image13");
    buildTarget(h, builder);
}

} // namespace zarnavel::testing
