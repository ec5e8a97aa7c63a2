// The things word list: item k is "\mono\k.jpg" and "\mono\k.wav" on every screen that shows or asks it.
#pragma once

#include "lessons/picture/word_item.h"

namespace zarnavel {

inline constexpr std::string_view kThingFolder = "\\mono\\";

/// Item k is kThingWords[k - 1]. The bag, ball, bus, chair and pencil are drawn in the colours the
/// what-colour scene answers for them: pink, white, green, red and green.
inline constexpr std::array<WordItem, 24> kThingWords{{
    {"pen", "ペン", "🖊️"},
    {"box", "はこ", "📦"},
    {"eraser", "けしごむ", "box 20 40 60 28 #ffb0c8 6;box 46 38 22 32 #3a7bd5 2"},
    {"pencil case", "ふでばこ",
     "✏️ 34 30 30;box 12 40 76 36 #4a90e2 10;line 18 47 82 47 #dde8f5 2.5;"
     "dot 80 47 3.5 #c8c8c8"},
    {"book", "ほん", "📕"},
    {"table", "テーブル",
     "box 12 40 76 9 #b5651d 2;box 18 49 6 36 #8b4513 1;"
     "box 76 49 6 36 #8b4513 1"},
    {"bag", "かばん", "🎒 #ff8fc0"},
    {"ball", "ボール", "⚾"},
    {"cup", "カップ", "ring 70 54 13 #e8892b 7;box 22 30 46 54 #f39c3c 9;line 30 42 30 70 #f9cf9e 4"},
    {"cap", "ぼうし", "🧢"},
    {"ruler", "じょうぎ", "📏"},
    {"water", "みず", "💧"},
    // One doll, not a pair nor one inside the open halves of others: the sentence "It is my doll." draws it.
    {"doll", "にんぎょう",
     "dot 50 64 30 #d8342a;dot 50 36 21 #1f9e8a;dot 50 33 11 #4a2c1a;dot 50 39 12 #f9d3a8;"
     "dot 45 39 1.6 #333333;dot 55 39 1.6 #333333;dot 43 44 2.4 #ff9aa8;dot 57 44 2.4 #ff9aa8;"
     "dot 50 56 4 #1f9e8a;dot 50 72 18 #fffaf0;🌼 50 72 22"},
    {"TV", "テレビ", "📺"},
    {"bed", "ベッド", "🛏️"},
    {"window", "まど", "🪟"},
    {"school", "がっこう", "🏫"},
    {"room", "へや", "sky #f7ead2;ground #c89a66 70;🛋️ 40 62 44;🪟 76 30 26;🪴 86 64 22"},
    {"bus", "バス", "🚌 #2fa844 #6c9ca3 #dbddde"},
    {"guitar", "ギター", "🎸"},
    {"bike", "じてんしゃ", "🚲"},
    {"chair", "いす", "🪑 #d32f2f"},
    {"computer", "コンピュータ", "💻"},
    {"pencil", "えんぴつ", "✏️ #2fa844"},
}};

} // namespace zarnavel
