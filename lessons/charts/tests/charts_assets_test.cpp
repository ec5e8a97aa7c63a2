// The asset pack entries of the charts: every file a chart loads, looking as the chart's design does.
#include "art/keys.h"
#include "art/render.h"
#include "art/tests/pixels.h"
#include "lessons/charts/abc_words.h"
#include "lessons/charts/chart_pictures.h"
#include "lessons/charts/charts_assets.h"
#include "lessons/charts/tile_board.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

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

/// The paper a letter's coloured ink closes all round (its counters), drawn large enough to show each; the
/// letter's grey shadow is paper too.
int closedCounters(const std::string& key) {
    const art::Bitmap b = art::render(key, 240, 240);
    auto paper = [&](int x, int y) {
        art::testing::Pixel p = art::testing::at(b, x, y);
        return p.r > 150 && std::abs(p.r - p.g) < 16 && std::abs(p.g - p.b) < 16;
    };
    const int w = b.width, h = b.height;
    std::vector<int> seen(static_cast<size_t>(w * h), 0);
    // Fills the blank area round (x, y) and says how large it is and whether it reaches the edge.
    auto fill = [&](int x0, int y0) {
        std::vector<std::pair<int, int>> todo{{x0, y0}};
        int size = 0;
        bool open = false;
        while (!todo.empty()) {
            auto [x, y] = todo.back();
            todo.pop_back();
            if (x < 0 || y < 0 || x >= w || y >= h) {
                open = true;
                continue;
            }
            int& mark = seen[static_cast<size_t>(y * w + x)];
            if (mark || !paper(x, y)) continue;
            mark = 1;
            ++size;
            todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
        }
        return std::pair{size, open};
    };
    int counters = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!seen[static_cast<size_t>(y * w + x)] && paper(x, y)) {
                auto [size, open] = fill(x, y);
                counters += !open && size >= 100; // not a pocket where the outline meets itself
            }
    return counters;
}

TEST(LetterPictures, TheSmallLettersHaveTheFormsAChildWrites) {
    // A single-storey g, as a child writes it, has one counter; the printed g has two.
    EXPECT_EQ(closedCounters(letterPicture(7, false)), 1);
    EXPECT_EQ(closedCounters(letterPicture(2, true)), 2) << "the counting sees both counters of the B";
    EXPECT_EQ(closedCounters(art::letter("g", art::Rgb{228, 50, 50})), 2) << "and both of the printed g";
    // The small l is not a bare bar like the capital I: their ink differs in more than a few edge pixels.
    const art::Bitmap l = art::render(letterPicture(12, false), 97, 97),
                      i = art::render(letterPicture(9, true), 97, 97);
    int either = 0, onlyOne = 0;
    for (int y = 0; y < 97; ++y)
        for (int x = 0; x < 97; ++x) {
            bool inL = art::testing::inked(l, x, y), inI = art::testing::inked(i, x, y);
            either += inL || inI;
            onlyOne += inL != inI;
        }
    EXPECT_GT(onlyOne * 4, either) << "the small l looks like the capital I";
}

TEST(LetterPictures, TheSmallLStandsOnTheBaseLine) {
    // A straight l from the top line down to the red base line, nothing of it below, as a child writes it:
    // on the chart, and on the writing pad's template that a child traces.
    const art::Bitmap l = art::render(letterPicture(12, false), 97, 97);
    auto baseLine = [&] {
        for (int y = l.height - 1; y >= 0; --y) {
            art::testing::Pixel p = art::testing::at(l, 2, y);
            if (p.r > 200 && p.g < 170 && p.b < 180 && p.g > 100) return y;
        }
        return -1;
    }();
    ASSERT_GT(baseLine, 40) << "the red base line was found";
    int below = 0, above = 0;
    for (int y = 0; y < l.height; ++y)
        for (int x = 8; x < l.width - 8; ++x) {
            art::testing::Pixel p = art::testing::at(l, x, y);
            bool letter = p.r > 150 && p.g < 90 && p.b > 60; // the letter's pink, not its grey shadow
            (y > baseLine + 1 ? below : above) += letter;
        }
    EXPECT_GT(above, 100);
    EXPECT_EQ(below, 0) << "the l reaches below the base line";
}

} // namespace
} // namespace zarnavel
