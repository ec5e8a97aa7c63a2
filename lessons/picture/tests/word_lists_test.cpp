// The word lists: sample rows as the course writes them, what the recordings say, and one picture per file.
#include "art/keys.h"
#include "lessons/picture/animal_words.h"
#include "lessons/picture/day_words.h"
#include "lessons/picture/food_words.h"
#include "lessons/picture/pronoun_words.h"
#include "lessons/picture/sonota_words.h"
#include "lessons/picture/thing_words.h"
#include "lessons/picture/verb_words.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zarnavel {
namespace {

struct Row {
    const WordItem& word;
    const char* english;
    const char* japanese;
};

TEST(WordLists, SampleRowsAsTheCourseWritesThem) {
    for (const Row& row : {
             Row{item(kThingWords, 1), "pen", "ペン"},
             Row{item(kThingWords, 4), "pencilcase", "ふでばこ"},
             Row{item(kThingWords, 14), "TV", "テレビ"},
             Row{item(kThingWords, 24), "pencil", "えんぴつ"},
             Row{item(kFoodWords, 3), "water melon", "すいか"},
             Row{item(kFoodWords, 17), "Chinese noodles", "ラーメン"},
             Row{item(kFoodWords, 20), "hotdog", "ホットドッグ"},
             Row{item(kFoodWords, 24), "coffe", "コーヒー"},
             Row{item(kAnimalWords, 16), "old brother", "おにいさん"},
             Row{item(kAnimalWords, 20), "grand father", "おじいさん"},
             Row{item(kAnimalWords, 26), "singer", "かしゅ"},
             Row{item(kDayWords, 6).word, "Friday", "きんようび"},
             Row{item(kDayWords, 17).word, "October", "１０がつ"},
             Row{item(kDayWords, 17).phrase, "in October", "１０がつに"},
             Row{item(kDayWords, 22).phrase, "in autumn", "あきに"},
             Row{item(kVerbWords, 2).verb, "study", "べんきょうする"},
             Row{item(kVerbWords, 12).examples[1], "teach me English", "わたしにえいごえをおしえる"},
             Row{item(kVerbWords, 14).examples[0], "I run.", "わたしは、はしる。"},
             Row{item(kVerbWords, 15).examples[0], "cook dinner", "ゆうしょくをりょうりする"},
             Row{item(kPronounWords, 17).word, "Hana's", "はなのもの"},
             Row{item(kPronounWords, 18).usage, "I am ～.", "わたしは、～です。"},
             Row{item(kPronounWords, 11).usage, "your sister", "あなたのおねえさん"},
             Row{item(kNounWords, 12), "jounior high school", "ちゅうがっこう"},
             Row{item(kNounWords, 24), "video game", "テレビゲーム"},
             Row{item(kOtherWords, 5), "very much", "とても"},
             Row{item(kOtherWords, 15), "Happy birthday.", "たんじょうびおめでとう。"},
             Row{item(kOtherWords, 21), "her", "かのじょのかのじょに"},
         }) {
        EXPECT_EQ(row.word.english, row.english);
        EXPECT_EQ(row.word.japanese, row.japanese) << row.english;
    }
}

TEST(WordLists, TheSonotaFilesRunThroughBothLists) {
    EXPECT_EQ(sonotaWord(1).english, "player");
    EXPECT_EQ(sonotaWord(26).english, "birthday");
    EXPECT_EQ(sonotaWord(27).english, "after");
    EXPECT_EQ(sonotaWord(47).english, "her");
}

TEST(WordLists, RecordingsSayTheWordsWithTheSlipsMended) {
    EXPECT_EQ(item(kFoodWords, 24).said(), "coffee");
    EXPECT_EQ(item(kNounWords, 12).said(), "junior high school");
    EXPECT_EQ(item(kThingWords, 4).said(), "pencil case");
    EXPECT_EQ(item(kAnimalWords, 16).said(), "old brother") << "the course's own words stay";
    EXPECT_EQ(item(kFoodWords, 1).said(), "orange");
    // The voice pauses where the child fills in the word and never says the mark.
    for (int k : kUsageItems) {
        const std::string said(item(kPronounWords, k).usage.said());
        EXPECT_EQ(said.find("～"), std::string::npos) << said;
        EXPECT_FALSE(said.empty());
    }
    EXPECT_EQ(item(kPronounWords, 18).usage.said(), "I am ...");
    EXPECT_EQ(item(kPronounWords, 20).usage.said(), "You are ...");
}

/// The pictures of one folder by file number.
using Pictures = std::map<int, const WordItem*>;

std::map<std::string, Pictures> picturesByFolder() {
    std::map<std::string, Pictures> folders;
    auto add = [&](std::string_view folder, int n, const WordItem& w) {
        folders[std::string(folder)][n] = &w;
    };
    for (int k = 1; k <= 24; ++k)
        add(kThingFolder, k, item(kThingWords, k));
    for (int k = 1; k <= 26; ++k) {
        add(kFoodFolder, k, item(kFoodWords, k));
        add(kAnimalFolder, k, item(kAnimalWords, k));
        add(kSonotaFolder, k, item(kNounWords, k));
    }
    for (int k = 1; k <= 21; ++k)
        add(kSonotaFolder, k + kOtherWordsOffset, item(kOtherWords, k));
    for (int k = 1; k <= 23; ++k)
        add(kDayFolder, k, item(kDayWords, k).word);
    for (int k = 1; k <= 15; ++k) {
        add(kVerbFolder, k, item(kVerbWords, k).verb);
        add(kVerbFolder, k + kExampleOffsets[0], item(kVerbWords, k).examples[0]);
        add(kVerbFolder, k + kExampleOffsets[1], item(kVerbWords, k).examples[1]);
    }
    for (int k = 1; k <= 20; ++k) {
        add(kPronounFolder, k, item(kPronounWords, k).word);
        if (int n = usageNumber(k)) add(kPronounFolder, n, item(kPronounWords, k).usage);
    }
    return folders;
}

TEST(WordLists, NoTwoFilesOfAFolderShareAPicture) {
    const auto folders = picturesByFolder();
    std::map<std::string, size_t> expected{{"\\mono\\", 24},  {"\\tabemono\\", 26}, {"\\doubutu\\", 26},
                                           {"\\day\\", 23},   {"\\dousuru\\", 45},  {"\\naniga\\", 28},
                                           {"\\sonota\\", 47}};
    for (const auto& [folder, pictures] : folders) {
        EXPECT_EQ(pictures.size(), expected[folder]) << folder;
        std::map<std::string, int> seen;
        for (const auto& [n, word] : pictures) {
            EXPECT_FALSE(word->picture.empty()) << folder << n;
            auto [at, fresh] = seen.emplace(wordPicture(*word), n);
            EXPECT_TRUE(fresh) << folder << n << " draws the picture of " << at->second;
        }
    }
}

TEST(WordLists, NoPictureWritesEnglish) {
    // A picture's own lettering is Japanese only: its "text" parts never hold a Latin letter.
    for (const auto& [folder, pictures] : picturesByFolder())
        for (const auto& [n, word] : pictures) {
            std::string_view picture = word->picture;
            for (size_t at = picture.find("text "); at != std::string_view::npos;
                 at = picture.find("text ", at + 1)) {
                std::string_view text = picture.substr(at + 5, picture.find(' ', at + 5) - at - 5);
                for (char c : text)
                    EXPECT_FALSE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
                        << folder << n << ": " << text;
            }
        }
}

TEST(WordLists, EveryFigureAndRingStaysInsideTheFrame) {
    // A picture is laid out on a square of 100; a figure's box or a ring (with its line) past it is cut off.
    // A glyph has room round it in its box; a ring drawn up to the frame looks cut off.
    auto numbers = [](std::istringstream& in) {
        std::vector<double> values;
        for (double v; in >> v;)
            values.push_back(v);
        return values;
    };
    for (const auto& [folder, pictures] : picturesByFolder())
        for (const auto& [n, word] : pictures) {
            std::istringstream parts{std::string(word->picture)};
            for (std::string part; std::getline(parts, part, ';');) {
                std::istringstream in(part);
                std::string kind;
                in >> kind;
                std::vector<double> v = numbers(in);
                if (kind == "cast" && !v.empty()) v.erase(v.begin()); // the member, then its place and side
                bool figure =
                    kind == "cast" || (!kind.empty() && kind.front() & 0x80); // a cast member, an emoji
                if (v.size() < 3 || (!figure && kind != "ring")) continue;
                double reach =
                    figure ? v[2] / 2 : v[2] + 1.25; // half the box's side; the radius and the line
                double margin = figure ? 0 : 2;
                EXPECT_TRUE(v[0] - reach >= margin && v[0] + reach <= 100 - margin &&
                            v[1] - reach >= margin && v[1] + reach <= 100 - margin)
                    << folder << n << ": " << part;
            }
        }
}

} // namespace
} // namespace zarnavel
