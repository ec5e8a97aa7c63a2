// The animals and people word list: item k is "\doubutu\k.jpg" and "\doubutu\k.wav" on every screen that
// shows or asks it.
#pragma once

#include "lessons/picture/word_item.h"

namespace zarnavel {

inline constexpr std::string_view kAnimalFolder = "\\doubutu\\";

/// Item k is kAnimalWords[k - 1].
inline constexpr std::array<WordItem, 26> kAnimalWords{{
    {"rabbit", "うさぎ", "🐰"},
    {"squid", "いか", "🦑"},
    {"lion", "ライオン", "🦁"},
    {"cat", "ねこ", "🐱"},
    {"dog", "いぬ", "🐶"},
    {"bird", "とり", "🐦"},
    {"beetle", "かぶとむし", "🪲"},
    {"cow", "うし", "🐮"},
    {"pig", "ぶた", "🐷"},
    {"horse", "うま", "🐴"},
    {"duck", "あひる", "🦆"},
    {"mouse", "ねずみ", "🐭"},
    {"bear", "くま", "🐻"},
    {"father", "おとうさん", "👨"},
    {"mother", "おかあさん", "👩"},
    {"old brother", "おにいさん", "👦 38 50 66;🧒 78 66 36"},
    {"young brother", "おとうと", "👦 30 68 34;🧒 66 52 60"},
    {"old sister", "おねえさん", "👧 38 50 66;🧒 78 66 36"},
    {"young sister", "いもうと", "👧 30 68 34;🧒 66 52 60"},
    {"grand father", "おじいさん", "👴"},
    {"grand mother", "おばあさん", "👵"},
    {"student", "せいと", "🧑‍🎓"},
    {"teacher", "せんせい", "🧑‍🏫"},
    {"cook", "コック", "🧑‍🍳"},
    {"police", "けいさつかん", "👮"},
    {"singer", "かしゅ", "🧑‍🎤"},
}};

} // namespace zarnavel
