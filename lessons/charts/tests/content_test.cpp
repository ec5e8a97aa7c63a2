// The content tables: the ABC words, the number words and the alphabet boards' tile numbering.
#include "lessons/charts/abc_words.h"
#include "lessons/charts/number_words.h"
#include "lessons/charts/tile_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace zarnavel {
namespace {

TEST(AbcWords, SampleRowsAsTheBoardShowsThem) {
    struct Row {
        int k;
        const char* english;
        const char* japanese;
    };
    for (const Row& row :
         {Row{1, "apple", "りんご"}, Row{2, "boy", "おとこのこ"}, Row{8, "house", "いえ"},
          Row{9, "ink", "インク"}, Row{10, "Japan", "にっぽん"}, Row{14, "notebook", "ノート"},
          Row{17, "question", "しつもん"}, Row{22, "violin", "バイオリン"}, Row{23, "watch", "うでどけい"},
          Row{24, "xylophone", "もっきん"}, Row{25, "yacht", "ヨット"}, Row{26, "zebra", "しまうま"}}) {
        EXPECT_EQ(abcWord(row.k).english, row.english) << row.k;
        EXPECT_EQ(abcWord(row.k).japanese, row.japanese) << row.k;
    }
}

// Walks the whole table by item number and ties the one capitalised word, item 10, to its
// properNoun mark, so a new proper name needs both this test and the table changed.
TEST(AbcWords, EachWordBeginsWithItsLetterAndOnlyJapanIsAName) {
    for (int k = 1; k <= 26; ++k) {
        const AbcWord& w = abcWord(k);
        // The word's first letter is lowered before comparing, so "Japan" still matches "j"; the
        // cast is needed because tolower is undefined for negative char values.
        EXPECT_EQ(std::tolower(static_cast<unsigned char>(w.english[0])), alphabetLetter(k, false)[0]) << k;
        bool capital = std::isupper(static_cast<unsigned char>(w.english[0])) != 0;
        EXPECT_EQ(capital, k == 10) << w.english;
        EXPECT_EQ(w.properNoun, k == 10) << w.english;
        EXPECT_FALSE(w.japanese.empty());
        // Two bools that must differ: a row with both an emoji and a drawing fails just as a row
        // with neither does.
        EXPECT_NE(w.emoji.empty(), w.drawing.empty()) << "an emoji or a drawing, one of them";
    }
}

// Items 1 and 2 keep their number, and from item 3 on the control number is one higher, so item 26
// is Image27. Both directions are checked, since clicks go from name to item.
TEST(AlphabetTiles, TheLargePictureSplitsTheNumbering) {
    struct Row {
        int item;
        const char* tile;
    };
    for (const Row& row : {Row{1, "Image1"}, Row{2, "Image2"}, Row{3, "Image4"}, Row{9, "Image10"},
                           Row{10, "Image11"}, Row{26, "Image27"}}) {
        EXPECT_EQ(alphabetTile(row.item).name, row.tile);
        EXPECT_EQ(alphabetItem(row.tile), row.item);
    }
    for (int k = 1; k <= 26; ++k)
        EXPECT_EQ(alphabetItem(alphabetTile(k).name), k);
    // Zero means "no item": the large picture, numbers out of range, a leading zero, missing
    // digits, another prefix and trailing text.
    for (const char* none : {"Image3", "Image28", "Image0", "Image04", "Image", "Label1", "Image1x"})
        EXPECT_EQ(alphabetItem(none), 0) << none;
}

TEST(NumberWords, SampleEntries) {
    struct Row {
        int n;
        const char* word;
    };
    for (const Row& row :
         {Row{0, "zero"}, Row{4, "four"}, Row{8, "eight"}, Row{13, "thirteen"}, Row{14, "fourteen"},
          Row{18, "eighteen"}, Row{20, "twenty"}, Row{21, "twenty-one"}, Row{30, "thirty"}, Row{40, "forty"},
          Row{44, "forty-four"}, Row{73, "seventy-three"}, Row{80, "eighty"}, Row{90, "ninety"},
          Row{99, "ninety-nine"}, Row{100, "one hundred"}})
        EXPECT_EQ(numberWord(row.n), row.word) << row.n;
}

TEST(NumberWords, CompoundsJoinTheTensAndTheUnitWithOneHyphen) {
    for (int n = 21; n <= 99; ++n) {
        const std::string& w = numberWord(n);
        // Whole tens have no unit to join, so for them only the absence of a hyphen is checked.
        if (n % 10 == 0) {
            EXPECT_EQ(w.find('-'), std::string::npos) << w;
            continue;
        }
        // For 73 this builds numberWord(70) + "-" + numberWord(3), "seventy-three", so the
        // compounds must agree with the table's own simple words.
        EXPECT_EQ(w, numberWord(n - n % 10) + "-" + numberWord(n % 10));
        EXPECT_EQ(std::count(w.begin(), w.end(), '-'), 1) << w;
    }
    // The start values lie outside the range of word lengths, so the first word replaces both.
    size_t shortest = 100, longest = 0;
    for (int n = 0; n <= 100; ++n) {
        const std::string& w = numberWord(n);
        for (char c : w)
            EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '-' || (c == ' ' && n == 100)) << w;
        shortest = std::min(shortest, w.size());
        longest = std::max(longest, w.size());
    }
    // Three letters as in "six"; thirteen characters as in "seventy-three", 7 + 1 + 5.
    EXPECT_EQ(shortest, 3u);
    EXPECT_EQ(longest, 13u);
}

} // namespace
} // namespace zarnavel
