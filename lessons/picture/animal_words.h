// The animals and people word list: item k is "\doubutu\k.jpg" and "\doubutu\k.wav" on every screen that
// shows or asks it.
#pragma once

#include "lessons/picture/word_item.h"

namespace zarnavel {

inline constexpr std::string_view kAnimalFolder = "\\doubutu\\";

/// A pupil with a school bag, where a graduation cap would say university; a boy pupil is "he".
namespace pupil {
inline constexpr std::string_view kBag = "🎒 66 62 50;", kChild = "🧒", kBoy = "👦", kPlace = " 44 48 70";
} // namespace pupil

/// Item k is kAnimalWords[k - 1]. The rabbit, cat and horse are drawn in the colours the what-colour scene
/// answers for them: white, white and brown. The beetle is the horned one a child catches in summer, which
/// no emoji draws; the squid is white in the blue sea, where a pink one reads as the octopus. The father
/// wears a moustache: the same face alone is as young as a boy's. An older brother or sister wears the
/// uniform of the big pupils' school, a younger one is a little child.
inline constexpr std::array<WordItem, 26> kAnimalWords{{
    {"rabbit", "うさぎ", "🐰 #ffffff"},
    {"squid", "いか", "box 2 2 96 96 #8fd3f4 14;🦑 50 50 88 #fffaf0"},
    {"lion", "ライオン", "🦁"},
    {"cat", "ねこ", "🐱 #ffffff"},
    {"dog", "いぬ", "🐶"},
    {"bird", "とり", "🐦"},
    {"beetle", "かぶとむし",
     "sky #ffffff;line 36 52 22 44 #2b1a0e 3;line 22 44 16 32 #2b1a0e 3;line 64 52 78 44 #2b1a0e 3;"
     "line 78 44 84 32 #2b1a0e 3;line 32 66 16 66 #2b1a0e 3;line 16 66 10 78 #2b1a0e 3;"
     "line 68 66 84 66 #2b1a0e 3;line 84 66 90 78 #2b1a0e 3;line 36 82 24 90 #2b1a0e 3;"
     "line 24 90 22 98 #2b1a0e 3;line 64 82 76 90 #2b1a0e 3;line 76 90 78 98 #2b1a0e 3;"
     "box 29 48 42 46 #6b3a18 20;line 50 50 50 92 #2b1a0e 1.5;box 33 34 34 20 #4a2a12 10;"
     "box 43 24 14 14 #3b2210 6;line 50 30 50 9 #3b2210 5;line 50 11 43 3 #3b2210 4;"
     "line 50 11 57 3 #3b2210 4;line 40 56 37 72 #b07e52 3;line 60 56 63 72 #b07e52 3;"
     "line 41 38 47 37 #8a6040 2"},
    {"cow", "うし", "🐮"},
    {"pig", "ぶた", "🐷"},
    {"horse", "うま", "🐴 #8b4f24"},
    {"duck", "あひる", "🦆"},
    {"mouse", "ねずみ", "🐭"},
    {"bear", "くま", "🐻"},
    {"father", "おとうさん", "👨 moustache"},
    {"mother", "おかあさん", "👩"},
    {"old brother", "おにいさん", "uniform boy 40 50 62;ring 40 50 36 #e03030;🙋 82 70 30"},
    {"young brother", "おとうと", "🙋 32 48 58;👦 78 68 30;ring 78 68 18 #e03030"},
    {"old sister", "おねえさん", "uniform girl 40 50 62;ring 40 50 36 #e03030;🙋 82 70 30"},
    {"young sister", "いもうと", "🙋 32 48 58;👧 78 68 30;ring 78 68 18 #e03030"},
    {"grandfather", "おじいさん", "👴"},
    {"grandmother", "おばあさん", "👵"},
    {"student", "せいと", joined<pupil::kBag, pupil::kChild, pupil::kPlace>},
    {"teacher", "せんせい", "🧑‍🏫"},
    {"cook", "コック", "🧑‍🍳"},
    {"police", "けいさつかん", "👮"},
    {"singer", "かしゅ", "🧑‍🎤"},
}};

} // namespace zarnavel
