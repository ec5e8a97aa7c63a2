// The days, months and seasons word list: item k is "\day\k.jpg" and "\day\k.wav", and its time phrase
// ("on Sunday", "in spring") the recording of file k + kDayPhraseOffset.
#pragma once

#include "lessons/picture/word_item.h"

namespace zarnavel {

// Words and phrases share this folder and one run of numbers, with the words at 1 to 23 and the
// phrases at 24 to 46.
inline constexpr std::string_view kDayFolder = "\\day\\";
// Equal to the number of entries in kDayWords, which is what keeps the two ranges apart: item 1
// has its phrase in file 24, item 23 in file 46. A word added to the table needs this raised with
// it, or the new word's file number would be that of the first phrase; raising it renumbers every
// phrase recording.
inline constexpr int kDayPhraseOffset = 23;

// Keeping both in one entry lets a single item number find the word and its phrase, so the two
// cannot fall out of step when entries move.
struct DayWord {
    WordItem word;
    // Its picture text is empty in each entry for that reason.
    WordItem phrase; ///< a recording only: the board keeps the word's picture
};

/// Item k is kDayWords[k - 1].
inline constexpr std::array<DayWord, 23> kDayWords{{
    {{"Sunday", "にちようび", "leaf 日 #e03c3c"}, {"on Sunday", "にちようびに", ""}},
    {{"Monday", "げつようび", "leaf 月 #d9a400"}, {"on Monday", "げつようびに", ""}},
    {{"Tuesday", "かようび", "leaf 火 #ff6a00"}, {"on Tuesday", "かようびに", ""}},
    {{"Wednesday", "すいようび", "leaf 水 #1e88e5"}, {"on Wednesday", "すいようびに", ""}},
    {{"Thursday", "もくようび", "leaf 木 #2e9d44"}, {"on Thursday", "もくようびに", ""}},
    {{"Friday", "きんようび", "leaf 金 #b8860b"}, {"on Friday", "きんようびに", ""}},
    {{"Saturday", "どようび", "leaf 土 #2050d0"}, {"on Saturday", "どようびに", ""}},
    {{"January", "１がつ", "🎍"}, {"in January", "１がつに", ""}},
    {{"February", "２がつ", "👹 44 44 64;🫘 80 80 24"}, {"in February", "２がつに", ""}},
    {{"March", "３がつ", "🎎"}, {"in March", "３がつに", ""}},
    {{"April", "４がつ", "🌸 40 44 60;🎒 78 76 28"}, {"in April", "４がつに", ""}},
    {{"May", "５がつ", "🎏"}, {"in May", "５がつに", ""}},
    {{"June", "６がつ", "☔ 46 50 70;🐌 80 84 20"}, {"in June", "６がつに", ""}},
    {{"July", "７がつ", "🎋"}, {"in July", "７がつに", ""}},
    {{"August", "８がつ", "🎆"}, {"in August", "８がつに", ""}},
    {{"September", "９がつ", "🎑"}, {"in September", "９がつに", ""}},
    {{"October", "１０がつ", "🎃"}, {"in October", "１０がつに", ""}},
    {{"November", "１１がつ", "🍁"}, {"in November", "１１がつに", ""}},
    {{"December", "１２がつ", "🎄"}, {"in December", "１２がつに", ""}},
    {{"spring", "はる",
      "sky #cfeaff;ground #86d36a 68;box 32 42 7 28 #8b5a2b 1;"
      "dot 35 36 20 #ffc0dc;dot 24 44 10 #ffb0d0;dot 46 42 10 #ffb0d0;"
      "🌷 70 78 16;🌷 84 82 14;🦋 76 30 16"},
     {"in spring", "はるに", ""}},
    {{"summer", "なつ", "sky #5bbcff;ground #2f86d9 56;ground #f3d58a 76;☀️ 80 18 26;⛱️ 30 66 34"},
     {"in summer", "なつに", ""}},
    {{"autumn", "あき",
      "sky #ffe2b8;ground #c98b3a 70;box 46 44 8 30 #7a4a20 1;"
      "dot 50 38 20 #f08a24;dot 38 44 11 #d94b1f;dot 62 42 11 #f2b33d;"
      "🍂 24 80 14;🍂 80 78 12"},
     {"in autumn", "あきに", ""}},
    {{"winter", "ふゆ",
      "sky #cfdff0;ground #fbfdff 66;line 24 68 24 34 #6b4a2b 3;"
      "line 24 46 15 36 #6b4a2b 2;line 24 42 33 32 #6b4a2b 2;☃️ 64 58 44;"
      "❄️ 18 16 10;❄️ 50 12 9;❄️ 86 20 10"},
     {"in winter", "ふゆに", ""}},
}};

} // namespace zarnavel
