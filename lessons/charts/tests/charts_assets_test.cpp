// The asset pack entries of the charts: every file a chart loads, looking as the chart's design does.
#include "lessons/charts/abc_words.h"
#include "lessons/charts/chart_pictures.h"
#include "lessons/charts/charts_assets.h"
#include "lessons/charts/tile_board.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace zarnavel {
namespace {

class ChartsAssets : public ::testing::Test {
  protected:
    ChartsAssets() { addChartsAssets(catalogue); }
    const assets::Entry& entry(const std::string& path) const { return catalogue.at(path); }
    assets::Catalogue catalogue;
};

TEST_F(ChartsAssets, EveryLetterFileExistsAndLooksLikeItsTile) {
    for (int k = 1; k <= 26; ++k) {
        EXPECT_EQ(entry(numberedFile("\\abc\\", k, ".jpg")).artKey, letterPicture(k, true));
        EXPECT_EQ(entry(numberedFile("\\smallabc\\", k, ".jpg")).artKey, letterPicture(k, false));
        EXPECT_EQ(entry(numberedFile("\\abc\\", k, ".wav")).kind, assets::EntryKind::English);
        EXPECT_EQ(entry(numberedFile("\\abcmono\\", k, ".jpg")).artKey, abcWordPicture(k));
        EXPECT_EQ(entry(numberedFile("\\abcmono\\", k, ".wav")).text, abcWord(k).english);
    }
    EXPECT_EQ(entry("\\abc\\26.wav").text, "Z");
    EXPECT_EQ(entry("\\hako\\abc.jpg").artKey, abcTogglePicture());
    EXPECT_EQ(entry("\\hako\\abcon.jpg").kind, assets::EntryKind::Picture);
}

TEST(AbcWordPictures, ShowEachThingAloneWithoutItsWord) {
    std::set<std::string> pictures;
    for (int k = 1; k <= 26; ++k) {
        const AbcWord& word = abcWord(k);
        std::string key = abcWordPicture(k);
        EXPECT_NE(key.find(word.emoji), std::string::npos) << word.english;
        EXPECT_EQ(key.find(word.english), std::string::npos) << "the quiz would give its answer away";
        EXPECT_EQ(key.find(word.japanese), std::string::npos) << word.english;
        pictures.insert(key);
    }
    EXPECT_EQ(pictures.size(), 26u);
}

TEST_F(ChartsAssets, EveryNumberLooksLikeItsTileAndIsSpokenByItsWord) {
    for (int n = 0; n <= 100; ++n)
        EXPECT_EQ(entry(numberedFile("\\kazu\\", n, ".jpg")).artKey, numeralPicture(n));
    EXPECT_EQ(entry("\\kazu\\0.wav").text, "zero");
    EXPECT_EQ(entry("\\kazu\\21.wav").text, "twenty-one");
    EXPECT_EQ(entry("\\kazu\\100.wav").text, "one hundred");
}

} // namespace
} // namespace zarnavel
