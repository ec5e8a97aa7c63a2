// The wh builder's prompt pictures mark what each question asks as the wh lessons' pictures do.
#include "lessons/sentence_building/prompt_pictures.h"
#include "lessons/sentence_building/sentence_building_assets.h"
#include "lessons/sentence_building/wh_builder.h"
#include "lessons/sentences/tests/wh_picture_rules.h"

#include <gtest/gtest.h>

namespace zarnavel::testing {
namespace {

TEST(WhPromptPictures, EachShowsWhatItsQuestionAsks) {
    std::span<const BuilderItem> items = WhQuestionBuilder::items();
    for (int k = 1; k <= static_cast<int>(items.size()); ++k) {
        const BuilderItem& item = items[static_cast<size_t>(k - 1)];
        SCOPED_TRACE("\\whkaku\\" + std::to_string(k) + ".jpg");
        expectShowsItsWords(whPromptPicture(k), targetSentence(WhQuestionBuilder::words(), item), item.prompt,
                            true);
    }
}

} // namespace
} // namespace zarnavel::testing
