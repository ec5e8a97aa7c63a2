// The animals and people word list: item k is "\doubutu\k.jpg" and "\doubutu\k.wav" on every screen that
// shows or asks it.
#pragma once

#include "lessons/picture/word_item.h"

namespace zarnavel {

inline constexpr std::string_view kAnimalFolder = "\\doubutu\\";

/// Item k is kAnimalWords[k - 1]. The rabbit, cat and horse are drawn in the colours the what-colour scene
/// answers for them: white, white and brown.
inline constexpr std::array<WordItem, 26> kAnimalWords{{
    {"rabbit", "うさぎ", "🐰 #ffffff"},
    {"squid", "いか", "🦑"},
    {"lion", "ライオン", "🦁"},
    {"cat", "ねこ", "🐱 #ffffff"},
    {"dog", "いぬ", "🐶"},
    {"bird", "とり", "🐦"},
    {"beetle", "かぶとむし", "🪲"},
    {"cow", "うし", "🐮"},
    {"pig", "ぶた", "🐷"},
    {"horse", "うま", "🐴 #8b4f24"},
    {"duck", "あひる", "🦆"},
    {"mouse", "ねずみ", "🐭"},
    {"bear", "くま", "🐻"},
    {"father", "おとうさん", "👨"},
    {"mother", "おかあさん", "👩"},
    {"old brother", "おにいさん", "👦 40 48 58;ring 40 48 34 #e03030;🙋 82 68 30"},
    {"young brother", "おとうと", "🙋 32 48 58;👦 78 68 30;ring 78 68 18 #e03030"},
    {"old sister", "おねえさん", "👧 40 48 58;ring 40 48 34 #e03030;🙋 82 68 30"},
    {"young sister", "いもうと", "🙋 32 48 58;👧 78 68 30;ring 78 68 18 #e03030"},
    {"grand father", "おじいさん", "👴"},
    {"grand mother", "おばあさん", "👵"},
    {"student", "せいと", "🧑‍🎓"},
    {"teacher", "せんせい", "🧑‍🏫"},
    {"cook", "コック", "🧑‍🍳"},
    {"police", "けいさつかん", "👮"},
    {"singer", "かしゅ", "🧑‍🎤"},
}};

} // namespace zarnavel
