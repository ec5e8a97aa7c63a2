// The word lists: sample rows as the course writes them, what the recordings say, one picture per file, and
// pictures that show their words apart from their neighbours'.
#include "art/keys.h"
#include "art/render.h"
#include "art/tests/pixels.h"
#include "lessons/charts/abc_words.h"
#include "lessons/charts/chart_pictures.h"
#include "lessons/picture/animal_words.h"
#include "lessons/picture/day_words.h"
#include "lessons/picture/food_words.h"
#include "lessons/picture/pronoun_words.h"
#include "lessons/picture/sonota_words.h"
#include "lessons/picture/thing_words.h"
#include "lessons/picture/verb_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <span>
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
             Row{item(kThingWords, 4), "pencil case", "ふでばこ"},
             Row{item(kThingWords, 14), "TV", "テレビ"},
             Row{item(kThingWords, 24), "pencil", "えんぴつ"},
             Row{item(kFoodWords, 3), "watermelon", "すいか"},
             Row{item(kFoodWords, 17), "Chinese noodles", "ラーメン"},
             Row{item(kFoodWords, 20), "hot dog", "ホットドッグ"},
             Row{item(kFoodWords, 24), "coffee", "コーヒー"},
             Row{item(kAnimalWords, 16), "old brother", "おにいさん"},
             Row{item(kAnimalWords, 20), "grandfather", "おじいさん"},
             Row{item(kAnimalWords, 26), "singer", "かしゅ"},
             Row{item(kDayWords, 6).word, "Friday", "きんようび"},
             Row{item(kDayWords, 17).word, "October", "１０がつ"},
             Row{item(kDayWords, 17).phrase, "in October", "１０がつに"},
             Row{item(kDayWords, 22).phrase, "in autumn", "あきに"},
             Row{item(kVerbWords, 2).verb, "study", "べんきょうする"},
             Row{item(kVerbWords, 12).examples[1], "teach me English", "わたしにえいごをおしえる"},
             Row{item(kVerbWords, 14).examples[0], "I run.", "わたしは、はしる。"},
             Row{item(kVerbWords, 15).examples[0], "cook dinner", "ゆうしょくをりょうりする"},
             Row{item(kPronounWords, 17).word, "Hana's", "はなのもの"},
             Row{item(kPronounWords, 18).usage, "I am ～.", "わたしは、～です。"},
             Row{item(kPronounWords, 11).usage, "your sister", "あなたのおねえさん"},
             Row{item(kNounWords, 12), "junior high school", "ちゅうがっこう"},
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

TEST(WordLists, AUsageRecordingPausesWhereTheChildFillsInTheWord) {
    // The voice never says the mark.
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
    // A picture's own lettering is Japanese only: its "text" parts never hold a Latin letter. The be-forms'
    // tiles are the exception, the word itself their picture.
    for (const auto& [folder, pictures] : picturesByFolder())
        for (const auto& [n, word] : pictures) {
            if (folder == kPronounFolder && std::ranges::count(kBeForms, n) > 0) continue;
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

// Three pointing children, all glossed です, cannot be told apart: am, is and are each show the word in
// large letters of its own colour, and nothing else.
TEST(WordLists, TheBeFormsAreTheirOwnWordsInColours) {
    std::set<std::string> colours;
    for (int k : kBeForms) {
        const WordItem& w = item(kPronounWords, k).word;
        EXPECT_EQ(art::writtenTexts(wordPicture(w)), std::vector<std::string>{std::string(w.english)}) << k;
        EXPECT_EQ(w.picture.find(';'), std::string_view::npos) << k << ": the word alone";
        colours.insert(std::string(w.picture.substr(w.picture.rfind(' ') + 1)));
    }
    EXPECT_EQ(colours.size(), kBeForms.size());
}

// The big pupils' school is told from the little pupils' one by its uniforms: junior high school and the
// older brother and sister wear them, and carry no randoseru.
TEST(WordLists, JuniorHighAndTheOlderSiblingsWearTheUniform) {
    for (const WordItem* w : {&item(kNounWords, 12), &item(kAnimalWords, 16), &item(kAnimalWords, 18)}) {
        EXPECT_NE(w->picture.find("uniform "), std::string_view::npos) << w->english;
        EXPECT_EQ(w->picture.find("🎒"), std::string_view::npos) << w->english;
    }
    for (const WordItem* w : {&item(kAnimalWords, 17), &item(kAnimalWords, 19)})
        EXPECT_EQ(w->picture.find("uniform "), std::string_view::npos) << w->english << " is a little child";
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

/// The parts of a picture, each as its words ("🧒 30 40 48" gives {"🧒", "30", "40", "48"}).
std::vector<std::vector<std::string>> partsOf(std::string_view picture) {
    std::vector<std::vector<std::string>> parts;
    std::istringstream in{std::string(picture)};
    for (std::string part; std::getline(in, part, ';');) {
        std::istringstream words(part);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (!w.empty()) parts.push_back(std::move(w));
    }
    return parts;
}

bool isEmoji(const std::string& word) {
    return !word.empty() && (word.front() & 0x80);
}

/// The first code point of a UTF-8 word.
char32_t firstCodePoint(const std::string& word) {
    auto byte = [&](size_t i) {
        return i < word.size() ? static_cast<char32_t>(static_cast<unsigned char>(word[i])) : U'\0';
    };
    if (word.empty()) return 0;
    if (byte(0) < 0x80) return byte(0);
    if (byte(0) < 0xE0) return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    if (byte(0) < 0xF0) return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
}

/// A person, a face or a body part that can do something; the pointing hands are the course's marks for
/// you, this and that, and do nothing themselves.
bool isDoer(const std::vector<std::string>& part) {
    if (part[0] == "cast") return true;
    if (!isEmoji(part[0])) return false;
    static constexpr std::array<std::pair<char32_t, char32_t>, 20> kPeople{{
        {0x270A, 0x270D},   // ✊ ✋ ✌ ✍
        {0x1F3C3, 0x1F3C4}, // 🏃 🏄
        {0x1F3CA, 0x1F3CC}, // 🏊 🏋 🏌
        {0x1F440, 0x1F445}, // 👀 👁 👂 👃 👄 👅
        {0x1F44A, 0x1F450}, // 👊 to 👐, after the pointing hands 👆 👇 👈 👉
        {0x1F466, 0x1F487}, // 👦 👧 👨 👩 ... 💇
        {0x1F57A, 0x1F57A}, // 🕺
        {0x1F5E3, 0x1F5E3}, // 🗣
        {0x1F600, 0x1F64F}, // the faces, 🙆 🙋
        {0x1F6B4, 0x1F6B6}, // 🚴 🚵 🚶
        {0x1F910, 0x1F915}, // 🤐 to 🤕, before the robot 🤖
        {0x1F917, 0x1F93A}, // 🤗 to 🤺
        {0x1F93C, 0x1F93E}, // 🤼 🤽 🤾
        {0x1F970, 0x1F97A}, // 🥰 to 🥺
        {0x1F9CD, 0x1F9CF}, // 🧍 🧎 🧏
        {0x1F9D1, 0x1F9DD}, // 🧑 🧒 🧓 ... and the people made from them, 🧑‍🍳 🧑‍🏫
        {0x1FAE0, 0x1FAE8}, // 🫠 to 🫨
        {0x1FAF0, 0x1FAF8}, // 🫰 to 🫸
        {0x1F9B5, 0x1F9B6}, // 🦵 🦶
        {0x1F4AA, 0x1F4AA}, // 💪
    }};
    char32_t c = firstCodePoint(part[0]);
    return std::ranges::any_of(kPeople, [c](auto range) { return c >= range.first && c <= range.second; });
}

TEST(WordLists, EveryVerbPictureShowsSomeoneDoingIt) {
    // A verb drawn as its thing alone reads as the thing: "drive" as a car, "make a robot" as a robot.
    for (int k = 1; k <= 15; ++k) {
        const VerbWord& verb = item(kVerbWords, k);
        for (const WordItem* word : {&verb.verb, &verb.examples[0], &verb.examples[1]}) {
            auto parts = partsOf(word->picture);
            EXPECT_TRUE(std::ranges::any_of(parts, isDoer)) << word->english << ": " << word->picture;
        }
    }
}

/// A part's middle and size, where it gives them after its first word ("🧒 30 70 38").
struct Placed {
    double x = 0, y = 0, size = 0;
};
std::optional<Placed> placeOf(const std::vector<std::string>& part) {
    if (part.size() < 4) return std::nullopt;
    Placed p;
    if (!(std::istringstream(part[1]) >> p.x) || !(std::istringstream(part[2]) >> p.y) ||
        !(std::istringstream(part[3]) >> p.size))
        return std::nullopt;
    return p;
}

TEST(WordLists, ComingEndsTheWalkAtSomeoneWaitingAtThePlace) {
    // "Come" is a walk up to the speaker: someone other than the walker stands past the arrow's head, and in
    // "come to" the place stands there with them. A walk up to an empty place reads as "go to".
    const VerbWord& come = item(kVerbWords, 5);
    for (const WordItem* word : {&come.verb, &come.examples[0], &come.examples[1]}) {
        SCOPED_TRACE(std::string(word->english) + ": " + std::string(word->picture));
        auto parts = partsOf(word->picture);
        auto arrow =
            std::ranges::find_if(parts, [](const auto& p) { return p[0] == "arrow" && p.size() >= 5; });
        ASSERT_NE(arrow, parts.end());
        const double tailX = std::stod((*arrow)[1]), tailY = std::stod((*arrow)[2]);
        const double headX = std::stod((*arrow)[3]), headY = std::stod((*arrow)[4]);
        std::optional<Placed> waiting;
        for (const auto& part : parts) {
            auto at = placeOf(part);
            if (!at || !isDoer(part) || part[0] == "🚶") continue;
            if ((at->x - headX) * (headX - tailX) + (at->y - headY) * (headY - tailY) > 0) waiting = at;
        }
        ASSERT_TRUE(waiting) << "nobody waits where the walk ends";
        if (!word->english.starts_with("come to")) continue;
        EXPECT_TRUE(std::ranges::any_of(parts, [&](const auto& part) {
            auto at = placeOf(part);
            return at && isEmoji(part[0]) && !isDoer(part) &&
                   std::hypot(at->x - waiting->x, at->y - waiting->y) < (at->size + waiting->size) / 2;
        })) << "the place is not where they wait";
    }
}

TEST(WordLists, HavingAThingShowsItHeld) {
    // "Have" (もっている) beside its thing alone reads as playing it: the open hands or a fist hold it.
    for (int k = 1; k <= 15; ++k) {
        const VerbWord& verb = item(kVerbWords, k);
        for (const WordItem* word : {&verb.verb, &verb.examples[0], &verb.examples[1]}) {
            if (word->japanese.find("もって") == std::string_view::npos) continue;
            EXPECT_TRUE(std::ranges::any_of(
                partsOf(word->picture), [](const auto& part) { return part[0] == "🤲" || part[0] == "✊"; }))
                << word->english << ": " << word->picture;
        }
    }
}

TEST(WordLists, OnTheBoardOfPronounsOnlyAWordForYouPointsAtAPerson) {
    // The pointing hand is the course's mark for "you" when it points at someone ("this" and "that" point at
    // a thing): "is" drawn as a child pointing at a boy reads as "you are".
    const std::set<std::string_view> forYou{"your", "yours", "are", "You are ～.", "your sister"};
    for (int k = 1; k <= 20; ++k)
        for (const WordItem* word : {&item(kPronounWords, k).word, &item(kPronounWords, k).usage}) {
            auto parts = partsOf(word->picture);
            auto pointer = std::ranges::find_if(parts, [](const auto& part) { return part[0] == "👉"; });
            if (pointer == parts.end()) continue;
            auto pointedAt =
                std::find_if(pointer + 1, parts.end(), [](const auto& p) { return isEmoji(p[0]); });
            bool atAPerson = pointedAt != parts.end() && isDoer(*pointedAt);
            EXPECT_TRUE(!atAPerson || forYou.contains(word->english))
                << word->english << ": " << word->picture;
        }
}

/// The emoji that a picture is drawn around: one that fills it (no place given) or stands at least 60 of
/// its 100 units high; empty where shapes or several smaller emoji make the picture.
std::string mainEmoji(std::string_view picture) {
    for (const auto& part : partsOf(picture)) {
        if (!isEmoji(part[0])) continue;
        // Its place and height, where it has them, come before a mirroring or a colour.
        double height = 0;
        bool placed = part.size() >= 4 && std::istringstream(part[3]) >> height && height > 0;
        if (!placed || height >= 60) return part[0];
    }
    return "";
}

TEST(WordLists, NoTwoThingsOfTheNounBoardsAreDrawnAroundTheSameEmoji) {
    // The ABC words, things, foods, animals and people: a child who meets the same cup on two boards takes
    // it for the same word ("cup" and "coffee" were one coffee cup).
    std::map<std::string, std::string> drawnFor; // emoji, the word first drawn around it
    auto check = [&](std::string_view english, std::string_view picture) {
        std::string glyph = mainEmoji(picture);
        if (glyph.empty()) return;
        auto [at, fresh] = drawnFor.emplace(glyph, std::string(english));
        EXPECT_TRUE(fresh) << english << " is drawn around the " << glyph << " of " << at->second;
    };
    for (int k = 1; k <= 26; ++k)
        check(abcWord(k).english, abcWord(k).drawing.empty() ? abcWord(k).emoji : abcWord(k).drawing);
    for (const auto& list : {std::span<const WordItem>(kThingWords), std::span<const WordItem>(kFoodWords),
                             std::span<const WordItem>(kAnimalWords)})
        for (const WordItem& word : list)
            check(word.english, word.picture);
}

/// How much of the two pictures' ink is of the same colours: 1 for the same colours in the same shares,
/// 0 for none in common, wherever they lie and however large they are drawn.
double sharedColour(const std::string& key1, const std::string& key2) {
    auto histogram = [](const std::string& key) {
        art::Bitmap b = art::render(key, 97, 97);
        std::array<double, 64> bins{};
        double ink = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (art::testing::inked(b, x, y)) {
                    art::testing::Pixel p = art::testing::at(b, x, y);
                    bins[static_cast<size_t>((p.r >> 6) * 16 + (p.g >> 6) * 4 + (p.b >> 6))] += 1;
                    ++ink;
                }
        for (double& bin : bins)
            bin /= std::max(ink, 1.0);
        return bins;
    };
    auto a = histogram(key1), b = histogram(key2);
    double shared = 0;
    for (size_t i = 0; i < a.size(); ++i)
        shared += std::min(a[i], b[i]);
    return shared;
}

TEST(WordLists, LookAlikeWordsAreDrawnInColoursOfTheirOwn) {
    // Words a child might take for one another differ in what the picture is made of, not only in where it
    // stands: the cup is not the coffee's cup, and driving is not the car.
    struct Pair {
        const WordItem& one;
        std::string other;
        const char* otherWord;
    };
    const std::string car = abcWordPicture(3);
    for (const Pair& pair :
         {Pair{item(kThingWords, 9), wordPicture(item(kFoodWords, 24)), "coffee"},
          Pair{item(kVerbWords, 11).verb, car, "car"}, Pair{item(kVerbWords, 11).examples[0], car, "car"}}) {
        double shared = sharedColour(wordPicture(pair.one), pair.other);
        EXPECT_LT(shared, 0.5) << pair.one.english << " and " << pair.otherWord << " share " << shared;
    }
}

} // namespace
} // namespace zarnavel
