// AbcWords: one English word for each letter, with its Japanese meaning, shared by every screen that
// shows or asks these items under the same numbers.
#pragma once

#include "art/keys.h"

#include <array>
#include <string>
#include <string_view>

namespace zarnavel {

struct AbcWord {
    std::string_view english;  ///< as shown: "apple", "Japan"
    std::string_view japanese; ///< its meaning: "りんご"
    std::string_view emoji;    ///< what its picture shows
    bool properNoun = false;   ///< written with a capital first letter, so the board notes why
    /// Where no emoji shows the word (or not in the colour the what-colour scene names for it), its picture
    /// drawn as an art::arrangement in place of the emoji.
    std::string_view drawing = {};
};

namespace abc_drawings {
// A green car.
inline constexpr std::string_view car = "🚗 #2fa844";
// A brown school desk with books on it.
inline constexpr std::string_view desk =
    "sky #ffffff; box 14 46 72 8 #9c6233 2; box 19 54 6 36 #7a4a26 1; box 75 54 6 36 #7a4a26 1; "
    "box 42 54 30 14 #b07a4a 2; dot 57 61 2 #4e2f16; 📚 36 36 20; ✏️ 64 40 14";
// A cooker with a pan and a pot, a sink and a fridge; the pan and the pot large enough to be told at the
// size of a tile.
inline constexpr std::string_view kitchen =
    "sky #fff8e1; ground #d7ccc8 88; box 8 52 58 36 #eceff1 2; box 8 46 58 8 #90a4ae 1; "
    "dot 22 50 6 #455a64; dot 50 50 6 #455a64; 🍳 22 34 30; 🍲 50 33 30; box 70 18 24 70 #e0e0e0 3; "
    "line 72 44 92 44 #9e9e9e 1; line 88 26 88 38 #757575 2; line 88 50 88 64 #757575 2";
// An open glass bottle of dark blue ink with a fountain pen's nib dipped in, and blots: a glue pot has
// no pen and no ink to be seen through it.
inline constexpr std::string_view ink =
    "sky #ffffff; box 30 48 50 42 #cfd8dc 10; box 33 60 44 27 #1a237e 8; box 44 36 22 14 #cfd8dc 3; "
    "box 42 34 26 5 #90a4ae 2; 🖋️ 40 22 44 flip; dot 18 86 7 #1a237e; dot 10 78 3 #1a237e; "
    "dot 26 94 2.5 #1a237e";
// White milk in a glass, on a pale sky so that the white shows.
inline constexpr std::string_view milk = "sky #dcecf8; 🥛 50 52 92 #ffffff #f0e8ba #f9f6e6";
// A xylophone: bars from long to short on two rails, and two mallets.
inline constexpr std::string_view xylophone =
    "sky #ffffff; box 10 50 80 4 #8d6e63 1; box 10 76 80 4 #8d6e63 1; box 12 36 11 50 #e53935 2; "
    "box 25 39 11 44 #fb8c00 2; box 38 42 11 38 #fdd835 2; box 51 45 11 32 #43a047 2; "
    "box 64 48 11 26 #1e88e5 2; box 77 51 11 20 #8e24aa 2; line 24 8 40 30 #795548 3; dot 41 31 4 #c62828; "
    "line 76 8 60 30 #795548 3; dot 59 31 4 #c62828";
// A black upright piano, its keyboard across the middle and three pedals at its foot.
inline constexpr std::string_view piano =
    "box 14 14 72 40 #2b2b2b 4; box 24 20 52 14 #3d3d3d 2; box 10 50 80 16 #1f1f1f 2; "
    "box 12 51 76 13 #ffffff 1; "
    "line 19.6 51.5 19.6 63.5 #6e6e6e 0.7; line 27.2 51.5 27.2 63.5 #6e6e6e 0.7; "
    "line 34.8 51.5 34.8 63.5 #6e6e6e 0.7; line 42.4 51.5 42.4 63.5 #6e6e6e 0.7; "
    "line 50 51.5 50 63.5 #6e6e6e 0.7; line 57.6 51.5 57.6 63.5 #6e6e6e 0.7; "
    "line 65.2 51.5 65.2 63.5 #6e6e6e 0.7; line 72.8 51.5 72.8 63.5 #6e6e6e 0.7; "
    "line 80.4 51.5 80.4 63.5 #6e6e6e 0.7; box 17.4 51 4.4 8 #111111 0.8; box 25 51 4.4 8 #111111 0.8; "
    "box 40.2 51 4.4 8 #111111 0.8; box 47.8 51 4.4 8 #111111 0.8; box 55.4 51 4.4 8 #111111 0.8; "
    "box 70.6 51 4.4 8 #111111 0.8; box 78.2 51 4.4 8 #111111 0.8; box 14 66 72 20 #2b2b2b 3; "
    "box 16 86 7 6 #1f1f1f 1; box 77 86 7 6 #1f1f1f 1; dot 44 82 2 #d4a53c; dot 50 82 2 #d4a53c; "
    "dot 56 82 2 #d4a53c";
} // namespace abc_drawings

/// Item k (1 to 26) is AbcWords[k - 1], the word for the k-th letter.
inline constexpr std::array<AbcWord, 26> AbcWords{{
    {"apple", "りんご", "🍎"},
    {"boy", "おとこのこ", "👦"},
    {"car", "じどうしゃ", "", false, abc_drawings::car},
    {"desk", "つくえ", "", false, abc_drawings::desk},
    {"egg", "たまご", "🥚"},
    {"fish", "さかな", "🐟"},
    {"girl", "おんなのこ", "👧"},
    {"house", "いえ", "🏠"},
    {"ink", "インク", "", false, abc_drawings::ink},
    {"Japan", "にっぽん", "🗾", true},
    {"kitchen", "だいどころ", "", false, abc_drawings::kitchen},
    {"lemon", "レモン", "🍋"},
    {"milk", "ぎゅうにゅう", "", false, abc_drawings::milk},
    {"notebook", "ノート", "🗒️"}, // ruled pages on a spiral: a bound cover would read as a book
    {"octopus", "たこ", "🐙"},
    {"piano", "ピアノ", "", false, abc_drawings::piano},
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
/// Letter k as the charts and the writing pad draw it: the small g in the single-storey form a child learns
/// to write, and the small l a straight stroke standing on the base line (on the lined paper that tells it
/// from the capital I).
std::string writtenLetter(int k, bool capital);
/// What a letter drawn alone stands on: the small letters on handwriting lines, so that their size shows (a
/// lone o, s or x looks like its capital).
art::Paper letterPaper(bool capital);

} // namespace zarnavel
