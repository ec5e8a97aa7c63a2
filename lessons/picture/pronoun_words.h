// The pronouns and be-forms word list: word k is "\naniga\k.jpg" and "\naniga\k.wav"; the words of
// kUsageItems have a usage, whose number (21 to 28, in that order) names its files.
#pragma once

#include "lessons/picture/word_item.h"

namespace zarnavel {

inline constexpr std::string_view kPronounFolder = "\\naniga\\";
inline constexpr std::array<int, 8> kUsageItems{10, 11, 12, 13, 16, 18, 19, 20};
/// The be-forms am, is and are: the word itself is their picture, in large coloured letters. Where the word
/// is written beside the picture already (a quiz asking for it), their usage's picture stands for them: its
/// subject tells the three apart.
inline constexpr std::array<int, 3> kBeForms{18, 19, 20};

struct PronounWord {
    WordItem word;
    WordItem usage{}; ///< empty for a word without one; "～" stands for the word the child fills in
};

/// Word k is kPronounWords[k - 1].
inline constexpr std::array<PronounWord, 20> kPronounWords{{
    {{"I", "わたしは", "🙋 50 54 66;ring 50 54 40 #e03030"}},
    {{"you", "あなたは", "🙋 20 60 38;💬 46 28 20;👦 72 60 38;ring 72 60 24 #e03030"}},
    {{"he", "かれは", "🙋 14 68 24;👧 34 68 24;👦 70 46 42;ring 70 46 26 #e03030"}},
    {{"she", "かのじょは", "🙋 14 68 24;👦 34 68 24;👧 70 46 42;ring 70 46 26 #e03030"}},
    {{"we", "わたしたちは", "🙋 28 54 30;👦 50 54 30;👧 72 54 30;ring 50 54 38 #e03030"}},
    {{"they", "かれらは", "🙋 14 70 24;👦 48 46 24;👧 66 46 24;🧒 84 46 24;ring 66 46 30 #e03030"}},
    {{"this", "これは", "🙋 32 54 54;👇 70 40 18;🍎 70 66 26"}},
    // The apple over there on the field, the finger's line to it, still big enough to see on a race's slot.
    {{"that", "あれは",
      "sky #eaf6ff;ground #cdeebb 56;🙋 22 64 44;👉 46 60 18;dot 58 58 1.5 #8a94a6;dot 64 56.5 1.5 #8a94a6;"
      "dot 70 55 1.5 #8a94a6;🍎 83 49 24"}},
    {{"it", "それは", "🍎 62 64 40;ring 62 64 26 #e03030;💬 24 24 28"}},
    {{"my", "わたしの", "🙋 28 54 48;arrow 50 60 64 60 #e03030;🧸 80 60 26"},
     {"my book", "わたしのほん", "🙋 28 54 48;arrow 50 60 64 60 #e03030;📖 80 60 26"}},
    {{"your", "あなたの", "👉 10 40 16;👦 32 54 44;arrow 52 60 64 60 #e03030;🧸 80 60 26"},
     {"your sister", "あなたのおねえさん",
      "👉 10 48 16;👦 28 62 32;uniform girl 74 50 50;arrow 44 66 55 66 #e03030"}},
    {{"our", "わたしたちの", "🙋 16 60 24;👦 34 60 24;👧 52 60 24;arrow 62 60 72 60 #e03030;⚽ 86 60 20"},
     {"our school", "わたしたちのがっこう",
      "🙋 14 74 22;👦 30 74 22;👧 46 74 22;arrow 56 66 66 56 #e03030;🏫 80 38 40"}},
    {{"me", "わたしに", "👩 22 52 42;🎁 48 38 16;arrow 38 66 62 66 #e03030;🙋 80 58 36"},
     {"teach me", "わたしにおしえる", "🧑‍🏫 26 54 50;arrow 46 64 64 64 #e03030;🙋 82 58 36"}},
    {{"mine", "わたしのもの", "🙋 36 50 56;🧸 66 74 28;ring 66 74 18 #e03030"}},
    {{"yours", "あなたのもの", "👉 10 36 16;👦 36 50 54;🧸 68 74 28;ring 68 74 18 #e03030"}},
    {{"Hana's", "はなの", "cast 5 28 56 46;arrow 52 62 64 62 #e03030;🐱 82 62 26"},
     {"Hana's sister", "はなのおねえさん",
      "cast 5 24 62 34;uniform girl 74 50 50;arrow 43 66 55 66 #e03030"}},
    {{"Hana's", "はなのもの", "cast 5 36 48 56;🐱 68 74 28;ring 68 74 18 #e03030"}},
    {{"am", "です", "text am 50 50 64 #e53935"},
     {"I am ～.", "わたしは、～です。",
      "🙋 38 60 52;ring 38 60 31 #e03030;box 60 8 36 24 #ffffff 8;text ～ 78 20 16 #e03030", "I am ..."}},
    {{"is", "です", "text is 50 50 64 #1e7be0"},
     {"This is ～.", "これは、～です。",
      "👇 36 30 18;🎁 36 64 40;box 58 10 36 24 #ffffff 8;text ～ 76 22 16 #e03030", "This is ..."}},
    {{"are", "です", "text are 50 50 64 #2e9e3e"},
     {"You are ～.", "あなたは、～です。",
      "🙋 18 64 34;💬 40 40 18;👦 68 64 42;ring 68 64 27 #e03030;box 60 8 36 24 #ffffff 8;"
      "text ～ 78 20 16 #e03030",
      "You are ..."}},
}};

/// The usage number of word k, 0 for a word without a usage.
int usageNumber(int k);

} // namespace zarnavel
