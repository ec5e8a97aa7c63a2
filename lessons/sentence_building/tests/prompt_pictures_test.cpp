// The general-verb builder's prompt pictures show their sentences' words as the sentence pictures do, and
// tell one person from another.
#include "lessons/sentence_building/general_verb_builder.h"
#include "lessons/sentence_building/prompt_pictures.h"
#include "lessons/sentence_building/sentence_building_assets.h"
#include "lessons/sentences/tests/picture_words.h"

#include <gtest/gtest.h>

#include <map>

namespace zarnavel::testing {
namespace {

TEST(GeneralVerbPrompts, EachPictureShowsItsSentencesWordsAndOnlyOnePersonSharesIt) {
    std::map<std::string, std::string> subjectOfPicture;
    std::span<const BuilderItem> items = GeneralVerbBuilder::items();
    for (int item = 1; item <= static_cast<int>(items.size()); ++item) {
        const BuilderItem& built = items[static_cast<size_t>(item - 1)];
        const std::string sentence = targetSentence(GeneralVerbBuilder::words(), built);
        const std::string picture = generalVerbPromptPicture(item);
        EXPECT_EQ(missingMarks(sentence, picture), std::vector<std::string>{}) << item << ": " << sentence;
        EXPECT_EQ(unshownWords(sentence, built.prompt, picture), std::vector<std::string>{})
            << item << ": " << sentence;
        // A statement and its question may share a picture; "I" and "you" may not.
        auto [shared, first] = subjectOfPicture.try_emplace(picture, subjectOf(sentence));
        EXPECT_EQ(shared->second, subjectOf(sentence)) << item << ": " << sentence;
    }
}

} // namespace
} // namespace zarnavel::testing
