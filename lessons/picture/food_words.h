// The food word list: item k is "\tabemono\k.jpg" and "\tabemono\k.wav" on every screen that shows or asks
// it.
#pragma once

#include "lessons/picture/word_item.h"

namespace zarnavel {

inline constexpr std::string_view kFoodFolder = "\\tabemono\\";

/// Item k is kFoodWords[k - 1]. The peach and the carrot are drawn in the colours the what-colour scene
/// answers for them: pink and red, the carrot the deep red of a red carrot, as red as the tomato and the jam
/// beside it (its shape and leaves keep it a carrot).
inline constexpr std::array<WordItem, 26> kFoodWords{{
    {"orange", "みかん", "🍊"},
    {"melon", "メロン", "🍈"},
    {"watermelon", "すいか", "🍉"},
    {"banana", "バナナ", "🍌"},
    {"tomato", "トマト", "🍅"},
    {"ice cream", "アイスクリーム", "🍦"},
    {"bread", "パン", "🥐"},
    {"rice", "ごはん", "🍚"},
    {"juice", "ジュース", "🧃"},
    {"chicken", "とりにく", "🍗"},
    {"beef", "ぎゅうにく", "🥩"},
    {"pizza", "ピザ", "🍕"},
    {"peach", "もも", "🍑 #ff8fc0"},
    {"chocolate", "チョコレート", "🍫"},
    {"cake", "ケーキ", "🍰"},
    {"candy", "あめ", "🍬"},
    {"Chinese noodles", "ラーメン", "🍜"},
    {"potato", "じゃがいも", "🥔"},
    {"hamburger", "ハンバーガー", "🍔"},
    {"hot dog", "ホットドッグ", "🌭"},
    {"jam", "ジャム",
     "box 28 34 44 54 #c81e3a 9;box 26 24 48 12 #e0b040 3;"
     "box 36 50 28 24 #ffffff 6;🍓 50 62 18"},
    {"toast", "しょくぱん", "🍞"},
    {"tea", "おちゃ", "🍵"},
    {"coffee", "コーヒー", "☕"},
    {"grape", "ぶどう", "🍇"},
    {"carrot", "にんじん", "🥕 #d42a1c"},
}};

} // namespace zarnavel
