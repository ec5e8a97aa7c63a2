// The general-verb builder's prompt pictures show their sentences' words as the sentence pictures do, and
// tell one person from another.
#include "art/key_format.h"
#include "art/scene_keys.h"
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

// The liked cats at the prompt's size: two cat faces that a child tells from dogs, each about 50 pixels
// high, where a row of small cats read as puppies.
TEST(GeneralVerbPrompts, TheCatsAreLargeEnoughToBeCats) {
    constexpr int kPrompt = 225;
    const std::string cats = fieldOf(marks::cats());
    int shown = 0;
    std::span<const BuilderItem> items = GeneralVerbBuilder::items();
    for (int item = 1; item <= static_cast<int>(items.size()); ++item) {
        const std::string picture = generalVerbPromptPicture(item);
        if (targetSentence(GeneralVerbBuilder::words(), items[static_cast<size_t>(item - 1)]).find("cats") ==
            std::string::npos)
            continue;
        const art::detail::KeyFields fields(picture);
        const std::vector<art::FigurePlace> places = art::sceneLayout(picture, kPrompt, kPrompt);
        for (size_t i = 1; i < fields.size(); ++i)
            if (fields.text(i) == cats) {
                ++shown;
                EXPECT_GE(places.at(i - 1).height, 90) << item;
            }
    }
    EXPECT_EQ(shown, 4) << "I like, I don't like, they like and do they like cats";
}

} // namespace
} // namespace zarnavel::testing
