// The verbs word list: verb k is "\dousuru\k.jpg" and "\dousuru\k.wav"; its example e (1 or 2) is file
// k + kExampleOffsets[e - 1].
#pragma once

#include "lessons/picture/word_item.h"

namespace zarnavel {

inline constexpr std::string_view kVerbFolder = "\\dousuru\\";
inline constexpr std::array<int, 2> kExampleOffsets{15, 30};

struct VerbWord {
    WordItem verb;
    std::array<WordItem, 2> examples;
};

/// "Come": someone walks up to the speaker, who waits at the end of the walk; "come to" a place: the place
/// stands behind the one waiting. The sentence pictures draw the same, turned to read left to right.
namespace coming {
inline constexpr std::string_view kWalk = "🧒 30 70 38;🚶 62 50 74;arrow 94 92 52 92 #e03030";
inline constexpr std::string_view kPlace = " 28 30 50;"; // the place's middle and size, after its glyph
inline constexpr std::string_view kHouse = "🏠", kSchool = "🏫";
} // namespace coming

/// Verb k is kVerbWords[k - 1].
inline constexpr std::array<VerbWord, 15> kVerbWords{{
    {{"play", "する", "🧒 28 56 42;⚽ 52 78 16;👦 76 56 42 flip"},
     {{{"play baseball", "やきゅうをする",
        "🧒 30 44 48;line 40 66 58 74 #f5c28a 7;line 60 72 80 30 #b5651d 6;✊ 60 74 16;⚾ 88 16 14"},
       {"play the piano", "ピアノをひく", "🎹 50 72 56;🧒 50 36 40;🎵 84 24 16;🎶 16 28 16"}}}},
    {{"study", "べんきょうする", "🧒 34 42 46;📖 62 68 34;✏️ 84 56 20"},
     {{{"study English", "えいごをべんきょうする", "🧒 28 50 44;📖 66 66 34;🇬🇧 72 26 26"},
       {"study math", "さんすうをべんきょうする", "🧒 28 50 44;🧮 68 66 36;➕ 70 26 18"}}}},
    {{"like", "すき", "🥰"},
     {{{"like cooking", "りょうりがすきです", "🥰 30 44 44;❤️ 54 22 16;🍳 72 68 40"},
       {"like soccer", "サッカーがすきです", "🥰 30 44 44;❤️ 54 22 16;⚽ 72 68 36"}}}},
    {{"go", "いく", "🧒 14 66 26;🚶 54 54 56 flip;arrow 70 80 94 80 #e03030"},
     {{{"go to the park", "そのこうえんへいく",
        "🧒 16 70 24;🚶 36 56 38 flip;arrow 50 78 64 78 #e03030;🛝 80 56 32;"
        "🌳 86 28 24"},
       {"go to school", "がっこうへいく",
        "🧒 16 70 24;🚶 36 56 38 flip;arrow 50 78 64 78 #e03030;🏫 80 50 36"}}}},
    {{"come", "くる", coming::kWalk},
     {{{"come to my house", "わたしのいえにくる", joined<coming::kHouse, coming::kPlace, coming::kWalk>},
       {"come to school", "がっこうにくる", joined<coming::kSchool, coming::kPlace, coming::kWalk>}}}},
    {{"speak", "はなす", "🗣️"},
     {{{"speak English", "えいごをはなす", "🗣️ 36 56 50;🇬🇧 76 30 28"},
       {"speak Japanese", "にっぽんごをはなす", "🗣️ 36 56 50;🇯🇵 76 30 28"}}}},
    {{"eat", "たべる", "😋 36 48 50;🍙 74 66 32"},
     {{{"eat a hamburger", "ハンバーガーをたべる", "😋 34 48 50;🍔 74 66 36"},
       {"eat an apple", "りんごをたべる", "😋 34 48 50;🍎 74 66 34"}}}},
    {{"have", "もっている",
      "🧒 30 40 48;line 40 64 58 70 #f5c28a 7;✊ 62 70 16;line 62 64 64 46 #8d6e63 2;🎈 66 28 30"},
     {{{"have a piano", "ピアノをもっている", "🧒 18 50 32;🤲 42 60 22;🎹 72 62 48"},
       {"have a question", "しつもんがある", "🙋 38 56 60;❓ 76 24 28"}}}},
    {{"make", "つくる", "🧒 30 50 46;🔨 64 34 28;box 54 62 36 20 #d2a86a 2"},
     {{{"make a robot", "ロボットをつくる",
        "🧒 22 38 40;line 32 60 44 62 #f5c28a 7;🔧 50 60 22;🤖 74 50 48;🔩 90 86 12"},
       {"make a hamburger", "ハンバーガーをつくる",
        "🧒 26 34 44;🍞 14 82 22;🥬 36 84 22;🥩 56 82 22;arrow 62 70 70 70 #e03030;🍔 82 66 28"}}}},
    {{"watch", "みる", "👀"},
     {{{"watch TV", "テレビをみる", "👀 24 40 30;📺 66 56 52"},
       {"watch a bird", "とりをみる", "👀 24 62 30;🐦 66 34 36;🌳 82 72 30"}}}},
    // A driver at the wheel; in the examples, a car with its driver in it.
    {{"drive", "うんてんする",
      "🧒 50 38 58;ring 50 74 22 #455a64 6;line 30 74 70 74 #455a64 5;line 50 74 50 96 #455a64 5;"
      "dot 50 74 6 #455a64;✊ 27 70 18;✊ 73 70 18 flip"},
     {{{"drive a car", "くるまをうんてんする",
        "💨 8 64 16;box 24 28 44 28 #2e7dd1 8;box 28 32 36 20 #cfeaff 4;🧒 40 40 22;ring 56 44 7 #37474f "
        "3;"
        "line 56 44 60 56 #37474f 3;box 10 50 82 24 #2e7dd1 8;dot 89 58 3 #ffd54f;dot 28 76 9 #333333;"
        "dot 28 76 4 #bbbbbb;dot 72 76 9 #333333;dot 72 76 4 #bbbbbb"},
       {"drive the car", "そのくるまをうんてんする",
        "👉 14 30 20;🚘 60 60 58;🧒 60 50 15;ring 60 60 36 #e03030"}}}},
    // Teach: the teacher before a board of sums, an arrow to the child who learns; a teacher alone is the
    // noun.
    {{"teach", "おしえる",
      "box 6 6 48 34 #2f6b3a 2;➕ 18 18 12 #ffffff;➖ 42 18 12 #ffffff;✖️ 18 32 10 #ffffff;"
      "➗ 42 32 11 #ffffff;🧑‍🏫 28 68 46;arrow 52 72 68 72 #e03030;🧒 84 70 30"},
     {{{"teach math", "さんすうをおしえる",
        "box 56 16 40 46 #2f6b3a 2;➕ 68 30 14;➗ 84 30 14;✖️ 68 48 12;➖ 84 48 12;"
        "🧑‍🏫 28 58 54"},
       {"teach me English", "わたしにえいごをおしえる",
        "🧑‍🏫 26 54 48;🇬🇧 54 22 18;arrow 46 66 64 66 #e03030;🙋 82 60 32"}}}},
    {{"swim", "およぐ", "🏊"},
     {{{"I swim.", "わたしは、およぐ。", "🙋 22 34 34;🏊 62 66 52"},
       {"swim at swimming school", "スイミングスクールでおよぐ",
        "box 4 56 92 40 #5ec8f0 4;🏫 50 28 44;🏊 50 76 38"}}}},
    {{"run", "はしる", "🏃"},
     {{{"I run.", "わたしは、はしる。", "🙋 22 34 34;🏃 64 62 56"},
       {"run slowly", "ゆっくりはしる", "🏃 40 54 52;🐢 80 76 24"}}}},
    {{"cook", "りょうりする", "🧑‍🍳 40 50 64;🍳 80 72 28"},
     {{{"cook dinner", "ゆうしょくをりょうりする", "🧑‍🍳 32 56 50;🍲 74 72 30;🌙 80 20 24"},
       {"cook lunch", "ひるごはんをりょうりする", "🧑‍🍳 32 56 50;🍱 74 72 30;☀️ 80 20 24"}}}},
}};

} // namespace zarnavel
