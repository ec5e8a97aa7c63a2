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
};

/// Item k (1 to 26) is AbcWords[k - 1], the word for the k-th letter.
inline constexpr std::array<AbcWord, 26> AbcWords{{
    {"apple", "りんご", "🍎"},         {"boy", "おとこのこ", "👦"},     {"car", "じどうしゃ", "🚗"},
    {"desk", "つくえ", "🗄️"},    {"egg", "たまご", "🥚"},      {"fish", "さかな", "🐟"},
    {"girl", "おんなのこ", "👧"},      {"house", "いえ", "🏠"},         {"ink", "インク", "🖋️"},
    {"Japan", "にっぽん", "🗾", true}, {"kitchen", "だいどころ", "🍳"}, {"lemon", "レモン", "🍋"},
    {"milk", "ぎゅうにゅう", "🥛"}, {"notebook", "ノート", "📓"},    {"octopus", "たこ", "🐙"},
    {"piano", "ピアノ", "🎹"},         {"question", "しつもん", "❓"},  {"rose", "ばら", "🌹"},
    {"sun", "たいよう", "☀️"},    {"tiger", "とら", "🐯"},         {"umbrella", "かさ", "☂️"},
    {"violin", "バイオリン", "🎻"},    {"watch", "うでどけい", "⌚"},   {"xylophone", "もっきん", "🎶"},
    {"yacht", "ヨット", "⛵"},         {"zebra", "しまうま", "🦓"},
}};

/// Item k of AbcWords, k from 1 to 26.
const AbcWord& abcWord(int k);

/// The k-th letter of the alphabet (1 to 26) as a one-letter string: "A" or "a".
std::string alphabetLetter(int k, bool capital);

} // namespace zarnavel
