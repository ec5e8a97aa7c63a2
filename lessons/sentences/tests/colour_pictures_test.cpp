// Every sentence picture whose words name a colour shows a thing of that colour: "The cat is white." beside
// an orange cat teaches the wrong word.
#include "art/render.h"
#include "art/tests/pixels.h"
#include "lessons/sentences/sentence_folders.h"
#include "lessons/sentences/sentence_pictures.h"
#include "lessons/sentences/wh_lessons.h"
#include "lessons/sentences/yes_no_drills.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace zarnavel {
namespace {

// A picture and the words it shows.
struct Shown {
    std::string_view folder;
    int picture;
    std::string_view words;
};

std::vector<Shown> everySentencePicture() {
    std::vector<Shown> shown;
    for (const SentenceFolder& f : sentenceFolders())
        for (int k = 1; k <= 27; ++k)
            shown.push_back({f.folder, k, (*f.statements)[static_cast<size_t>(k - 1)].english});
    for (const WhLesson& lesson : whLessons())
        for (int k = 1; k <= kWhQuestions; ++k)
            shown.push_back(
                {lesson.folder, k + kWhQuestions, (*lesson.answers)[static_cast<size_t>(k - 1)].english});
    // A drill's picture shows what is true: the question of a Yes item, the true statement of a No item.
    for (const YesNoDrill& drill : yesNoDrills())
        for (int n = 1; n <= static_cast<int>(drill.items->size()); ++n) {
            const DrillItem& item = (*drill.items)[static_cast<size_t>(n - 1)];
            shown.push_back(
                {drill.folder, n, item.trueStatement.empty() ? item.question : item.trueStatement});
        }
    return shown;
}

std::vector<std::string> lowerWords(std::string_view text) {
    std::vector<std::string> words(1);
    for (char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!words.back().empty())
            words.emplace_back();
    }
    return words;
}

TEST(SentenceColourPictures, APictureShowsTheColourItsWordsName) {
    int named = 0;
    for (const Shown& s : everySentencePicture())
        for (const std::string& word : lowerWords(s.words)) {
            auto colour = art::testing::colourNamed(word);
            if (!colour) continue;
            ++named;
            for (int side : {97, 241}) {
                art::Bitmap picture = art::render(sentencePicture(s.folder, s.picture), side, side);
                EXPECT_TRUE(art::testing::readsAs(picture, *colour))
                    << s.folder << s.picture << " \"" << s.words << "\" at " << side << ": "
                    << art::testing::colourShare(picture, *colour);
            }
        }
    // The cat is white, the apple red (twice), it is red, it is green.
    EXPECT_GE(named, 5) << "the scan finds the colour sentences";
}

} // namespace
} // namespace zarnavel
