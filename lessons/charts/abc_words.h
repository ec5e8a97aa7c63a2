// AbcWords: one English word for each letter, with its Japanese meaning, shared by every screen that
// shows or asks these items under the same numbers.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zarnavel {

struct AbcWord {
    std::string_view english;  ///< as shown: "apple", "Japan"
    std::string_view japanese; ///< its meaning: "りんご"
    std::string_view emoji;    ///< what its picture shows
    bool properNoun = false;   ///< written with a capital first letter, so the board notes why
    /// Where no emoji shows the word, its picture drawn as an art::arrangement in place of the emoji.
    std::string_view drawing = {};
};

namespace abc_drawings {
// A school desk with books on it.
inline constexpr std::string_view desk =
    "sky #ffffff; box 14 46 72 8 #a1887f 2; box 19 54 6 36 #795548 1; box 75 54 6 36 #795548 1; "
    "box 42 54 30 14 #bcaaa4 2; dot 57 61 2 #5d4037; 📚 36 36 20; ✏️ 64 40 14";
// A cooker with a pan and a pot, a sink and a fridge.
inline constexpr std::string_view kitchen =
    "sky #fff8e1; ground #d7ccc8 88; box 8 52 58 36 #eceff1 2; box 8 46 58 8 #90a4ae 1; "
    "dot 22 50 5 #455a64; dot 48 50 5 #455a64; 🍳 22 40 16; 🍲 48 38 16; box 70 18 24 70 #e0e0e0 3; "
    "line 72 44 92 44 #9e9e9e 1; line 88 26 88 38 #757575 2; line 88 50 88 64 #757575 2";
// A bottle of dark blue ink with a pen dipped in, and a blot.
inline constexpr std::string_view ink =
    "sky #ffffff; box 28 46 40 42 #283593 8; box 38 34 20 14 #37474f 2; box 34 60 28 14 #e8eaf6 2; "
    "dot 80 84 6 #1a237e; dot 72 88 3 #1a237e; line 62 8 50 40 #212121 4; dot 50 40 3 #90caf9";
// A xylophone: bars from long to short on two rails, and two mallets.
inline constexpr std::string_view xylophone =
    "sky #ffffff; box 10 50 80 4 #8d6e63 1; box 10 76 80 4 #8d6e63 1; box 12 36 11 50 #e53935 2; "
    "box 25 39 11 44 #fb8c00 2; box 38 42 11 38 #fdd835 2; box 51 45 11 32 #43a047 2; "
    "box 64 48 11 26 #1e88e5 2; box 77 51 11 20 #8e24aa 2; line 24 8 40 30 #795548 3; dot 41 31 4 #c62828; "
    "line 76 8 60 30 #795548 3; dot 59 31 4 #c62828";
} // namespace abc_drawings

/// Item k (1 to 26) is AbcWords[k - 1], the word for the k-th letter.
inline constexpr std::array<AbcWord, 26> AbcWords{{
    {"apple", "りんご", "🍎"},
    {"boy", "おとこのこ", "👦"},
    {"car", "じどうしゃ", "🚗"},
    {"desk", "つくえ", "", false, abc_drawings::desk},
    {"egg", "たまご", "🥚"},
    {"fish", "さかな", "🐟"},
    {"girl", "おんなのこ", "👧"},
    {"house", "いえ", "🏠"},
    {"ink", "インク", "", false, abc_drawings::ink},
    {"Japan", "にっぽん", "🗾", true},
    {"kitchen", "だいどころ", "", false, abc_drawings::kitchen},
    {"lemon", "レモン", "🍋"},
    {"milk", "ぎゅうにゅう", "🥛"},
    {"notebook", "ノート", "📓"},
    {"octopus", "たこ", "🐙"},
    {"piano", "ピアノ", "🎹"},
    {"question", "しつもん", "❓"},
    {"rose", "ばら", "🌹"},
    {"sun", "たいよう", "☀️"},
    {"tiger", "とら", "🐯"},
    {"umbrella", "かさ", "☂️"},
    {"violin", "バイオリン", "🎻"},
    {"watch", "うでどけい", "⌚"},
    {"xylophone", "もっきん", "", false, abc_drawings::xylophone},
    {"yacht", "ヨット", "⛵"},
    {"zebra", "しまうま", "🦓"},
}};

/// Item k of AbcWords, k from 1 to 26.
const AbcWord& abcWord(int k);

/// The k-th letter of the alphabet (1 to 26) as a one-letter string: "A" or "a".
std::string alphabetLetter(int k, bool capital);

} // namespace zarnavel
