#include "lessons/phrases/introductions.h"

#include "art/arrangement_keys.h"
#include "art/cast_keys.h"
#include "art/conversation_keys.h"

#include <sstream>
#include <stdexcept>

namespace zarnavel {
namespace {

// Cast member n is kIntroductions[n - 1]; each row's timers and texts as its introduction runs them.
constexpr std::array<Introduction, kIntroductions> kRows{{
    {"Mail",
     'm',
     2,
     3,
     4,
     5,
     6,
     13000,
     "I'm from Canada.",
     "",
     "I like cooking.",
     "",
     {"こんにちは。わたしのなまえは、メールです。", "はじめまして。", "わたしは、カナダしゅっしんです。",
      "わたしは、りょうりがすきです。"},
     {"Hello. My name is Mail.", "Nice to meet you.", "I'm from Canada.", "I like cooking."},
     IntroductionExtra::None},
    {"Bob",
     'b',
     22,
     23,
     24,
     25,
     26,
     17000,
     "I'm from America.",
     "",
     "I like hamburgers,chicken,beef and",
     "candies.",
     {"こんにちは。わたしのなまえは、ボブです。", "はじめまして。", "わたしは、アメリカしゅっしんです。",
      "わたしは、ハンバーガー、とりにく、ぎゅうにくそれとキャンディーがすきです。"},
     {"Hello. My name is Bob.", "Nice to meet you.", "I'm from America.",
      "I like hamburgers, chicken, beef and candies."},
     IntroductionExtra::Foods},
    {"Lisa",
     'l',
     7,
     8,
     9,
     10,
     11,
     13000,
     "I'm from Australia.",
     "",
     "I like music.",
     "",
     {"こんにちは。わたしのなまえは、リサです。", "はじめまして。",
      "わたしは、オーストラリアしゅっしんです。", "わたしは、おんがくがすきです。"},
     {"Hello. My name is Lisa.", "Nice to meet you.", "I'm from Australia.", "I like music."},
     IntroductionExtra::None},
    {"Daniel",
     'd',
     12,
     13,
     14,
     15,
     16,
     13000,
     "I'm from America.",
     "",
     "I like baseball.",
     "",
     {"こんにちは。わたしのなまえは、ダニエルです。", "はじめまして。", "わたしは、アメリカしゅっしんです。",
      "わたしは、やきゅうがすきです。"},
     {"Hello. My name is Daniel.", "Nice to meet you.", "I'm from America.", "I like baseball."},
     IntroductionExtra::None},
    {"Hana",
     'h',
     17,
     18,
     19,
     20,
     21,
     13000,
     "I'm from Nagoya",
     "Japan.",
     "Japan.  I like playing the piano.",
     "",
     {"こんにちは。わたしのなまえは、はなです。", "はじめまして。",
      "わたしは、にっぽんのなごやしゅっしんです。", "わたしは、ピアノをひくことがすきです。"},
     {"Hello. My name is Hana.", "Nice to meet you.", "I'm from Nagoya, Japan.", "I like playing the piano."},
     IntroductionExtra::Piano},
}};

// Pictures 2 and 3 of each member: where it stands and what is drawn round it. Bob stands small in the
// middle, so that his six foods fit above and below him; Hana's hands play a piano that stands before her,
// clear of the ABC chart's piano that the screen lays over the top left corner; Daniel plays baseball in his
// kit.
struct IntroductionLook {
    art::Spot fromSpot;
    const char* from;
    art::Spot likesSpot;
    const char* likes;
    const char* likesBefore = nullptr; ///< drawn over the member, as a thing it stands behind
};

constexpr std::array<IntroductionLook, kIntroductions> kLooks{{
    {{28, 50, 54},
     "🇨🇦 77 40 36;text カナダ 50 89 14 #d02020",
     {30, 52, 56},
     "🍳 78 32 30;🥕 68 74 18;🍅 88 72 16"},
    {{28, 50, 54}, "🇺🇸 77 40 36;text アメリカ 50 89 14 #2040b0", {50, 52, 40}, "🍴 16 52 20;😋 84 52 18"},
    {{28, 50, 54},
     "🇦🇺 77 40 36;text オーストラリア 50 89 14 #2040b0",
     {30, 52, 56},
     "🎸 78 58 34;🎵 70 20 16;🎶 90 26 14"},
    {{28, 50, 54}, "🇺🇸 77 40 36;text アメリカ 50 89 14 #2040b0", {30, 52, 56}, nullptr},
    {{28, 50, 54},
     "🇯🇵 77 30 30;🏯 77 62 28;text なごや 50 89 14 #d02020",
     {46, 42, 60},
     "🎵 86 24 14;🎶 88 52 16",
     // A keyboard of white and black keys in its brown case, her hands on the keys.
     "box 6 66 80 34 #4a2c14 3;box 10 72 72 26 #ffffff 1;line 19 72 19 98 #9e9e9e 1;"
     "line 28 72 28 98 #9e9e9e 1;line 37 72 37 98 #9e9e9e 1;line 46 72 46 98 #9e9e9e 1;"
     "line 55 72 55 98 #9e9e9e 1;line 64 72 64 98 #9e9e9e 1;line 73 72 73 98 #9e9e9e 1;"
     "box 16 72 6 14 #222222 1;box 25 72 6 14 #222222 1;box 43 72 6 14 #222222 1;"
     "box 52 72 6 14 #222222 1;box 61 72 6 14 #222222 1;🤚 32 78 16;🤚 60 78 16 flip"},
}};

// Picture 3 as one arrangement with the member among its parts, so that what stands before it covers it.
std::string withMemberBefore(int n, const IntroductionLook& look) {
    std::ostringstream parts;
    const art::Spot& at = look.likesSpot;
    parts << look.likes << ";cast " << n << ' ' << at.x << ' ' << at.y << ' ' << at.side << ';'
          << look.likesBefore;
    return parts.str();
}

size_t row(int n) {
    if (n < 1 || n > kIntroductions) throw std::out_of_range("no introduction " + std::to_string(n));
    return static_cast<size_t>(n - 1);
}

std::string syoukaiFile(int n, int k, const char* extension) {
    return "\\syoukai\\" + std::string(1, kRows[row(n)].letter) + std::to_string(k) + extension;
}

} // namespace

const Introduction& introduction(int n) {
    return kRows[row(n)];
}

std::string nameSentence(const Introduction& intro) {
    return "My name is " + std::string(intro.name) + ".";
}

std::string introductionPicture(int n, int k) {
    return syoukaiFile(n, k, ".jpg");
}

std::string introductionRecording(int n, int k) {
    return syoukaiFile(n, k, ".wav");
}

std::string introductionArt(int n, int k) {
    const IntroductionLook& look = kLooks[row(n)];
    switch (k) {
    case 2:
        return art::castAmong(n, art::Mood::Closed, look.fromSpot, look.from);
    case 3:
        // Without things of its own, the member is dressed for it as the conversations dress Daniel.
        if (!look.likes) return art::baseballKit(n, 10);
        if (look.likesBefore) return art::arrangement(withMemberBefore(n, look));
        return art::castAmong(n, art::Mood::Closed, look.likesSpot, look.likes);
    default:
        // Saying hello with a wave.
        return art::castAmong(n, art::Mood::Closed, {42, 54, 80}, "👋 91 60 16");
    }
}

} // namespace zarnavel
