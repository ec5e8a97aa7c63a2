// The two word lists of "\sonota\": files 1 to 26 are the nouns (item k is file k), files 27 to 47 the other
// words (item k is file k + kOtherWordsOffset).
#pragma once

#include "lessons/picture/verb_words.h"
#include "lessons/picture/word_item.h"

namespace zarnavel {

inline constexpr std::string_view kSonotaFolder = "\\sonota\\";
inline constexpr int kOtherWordsOffset = 26;

/// Noun k is kNounWords[k - 1].
inline constexpr std::array<WordItem, 26> kNounWords{{
    {"player", "せんしゅ", "⛹️ 46 54 72;🏅 82 22 22"},
    {"kind", "やさしい", "👵 68 54 52;🧒 30 62 40;❤️ 48 22 16"},
    {"Japanese", "にっぽんご", "🇯🇵 28 34 32;box 46 50 46 34 #ffffff 8;text あ 69 67 24 #e03030"},
    {"English", "えいご", "🇬🇧 30 40 36;🇺🇸 70 40 36;💬 50 76 26"},
    {"Chinese", "ちゅうごくご", "🇨🇳 28 34 32;box 46 50 46 34 #ffffff 8;text 中 69 67 24 #e03030"},
    {"candle", "ろうそく", "🕯️"},
    {"family", "かぞく", "👨 28 42 46 moustache;👩 72 42 46;👧 38 76 30;👦 62 76 30"},
    {"cooking", "りょうりすること", "🍳 40 60 56;🧂 80 34 22;🥕 80 72 22"},
    {"watching", "みること", "👀"},
    {"playing", "すること", kVerbWords[0].verb.picture}, // children at play, as the verb draws it
    {"eating", "たべること", "😋 50 34 44;🍽️ 50 74 40"},
    {"junior high school", "ちゅうがっこう", "🏫 50 34 58;uniform boy 22 74 40;uniform girl 78 74 40"},
    {"party", "パーティー", "🎉 40 56 56;🎈 78 34 30"},
    {"music", "おんがく", "🎶"},
    {"lunch", "ひるごはん", "🍱 50 60 60;☀️ 82 18 22"},
    {"dinner", "ばんごはん", "🍛 50 60 60;🌙 82 18 22"},
    {"math", "さんすう", "➕ 30 30 30;➖ 70 30 30;✖️ 30 70 28;➗ 70 70 30"},
    {"movie", "えいが", "🎬 44 54 56;🍿 78 72 28"},
    {"hamster", "ハムスター", "🐹"},
    {"sports", "スポーツ", "⚽ 30 30 30;🏀 70 30 30;🎾 30 70 28;⚾ 70 70 28"},
    {"CD", "CD", "💿"},
    // A stitched shirt pocket seen close, a pen and a candy peeping out (a whole shirt reads as a T-shirt).
    {"pocket", "ポケット",
     "sky #8fb4e3;line 12 0 12 100 #6d93c9 2;dot 6 20 3 #f5f5f5;dot 6 60 3 #f5f5f5;🖊️ 44 30 34;"
     "🍬 64 36 22;box 24 40 56 50 #6d93c9 8;box 24 40 56 9 #5a80bd 3;line 29 54 29 59 #eaf1fb 1.2;"
     "line 75 54 75 59 #eaf1fb 1.2;line 29 64 29 69 #eaf1fb 1.2;line 75 64 75 69 #eaf1fb 1.2;"
     "line 29 74 29 79 #eaf1fb 1.2;line 75 74 75 79 #eaf1fb 1.2;line 33 85 38 85 #eaf1fb 1.2;"
     "line 43 85 48 85 #eaf1fb 1.2;line 53 85 58 85 #eaf1fb 1.2;line 63 85 68 85 #eaf1fb 1.2"},
    {"swimming school", "スイミングスクール",
     "🏫 30 34 44;box 4 60 92 36 #5ec8f0 4;🏊 64 76 32;🩱 82 30 22"},
    {"video game", "テレビゲーム", "🎮"},
    {"present", "プレゼント", "🎁"},
    {"birthday", "たんじょうび", "🎂"},
}};

/// Other word k is kOtherWords[k - 1].
inline constexpr std::array<WordItem, 21> kOtherWords{{
    {"after", "～のあとで", "🍽️ 22 50 34;arrow 40 50 60 50 #e03030;📺 80 50 34"},
    {"after school", "ほうかご", "sky #ffe0b0;ground #a8d88a 76;🏫 30 52 44;🧒 70 60 34;⚽ 86 80 14"},
    {"every day", "まいにち", "☀️ 26 30 50;🌙 76 30 46;🔁 50 74 50"},
    // Rising bars, the last one red: "very" apart from any one feeling, such as "very hot".
    {"very", "とても",
     "sky #ffffff;ground #e0e0e0 90;box 10 66 20 24 #ffd54f 3;box 40 44 20 46 #ffa726 3;"
     "box 70 20 20 70 #e53935 3;‼️ 28 22 30"},
    {"very much", "とても", "🥰 40 54 56;❤️ 78 24 18;❤️ 86 48 16;❤️ 74 76 14"},
    {"some", "いくつかの", "🍎 30 60 28;🍎 50 52 28;🍎 70 60 28;box 12 70 76 10 #c8a070 5"},
    {"any", "いくつかの", "🤔 22 36 30;❓ 58 26 28;🧺 60 70 44"},
    {"happy", "たのしい", "😄 40 54 56;🎈 80 36 30;🎶 82 76 18"},
    {"too", "～も", "🙋 30 56 50;🙋‍♂️ 70 56 50"},
    {"so", "だから", "🌧️ 18 44 30;arrow 36 50 58 50 #e03030;☂️ 78 54 40"},
    {"at", "～で", "ground #e6f5d8 72;📍 50 30 30;🧒 50 62 36"},
    {"in", "～のなかで", "box 22 52 56 12 #8a6a3a 3;🐱 50 56 40;box 22 62 56 28 #d2a86a 3"},
    {"on", "～のうえに", "box 22 54 56 34 #d2a86a 3;🐱 50 36 36"},
    {"with", "いっしょに", "🧑‍🤝‍🧑"},
    {"Happy birthday.", "たんじょうびおめでとう。", "🎂 40 60 52;🎉 78 32 30;🎁 80 78 22"},
    {"from", "～しゅっしん", "🗾 24 40 40;arrow 42 50 60 60 #e03030;🧒 78 64 40"},
    {"put", "おく",
     "✋ 44 20 22;🍎 44 40 18;arrow 70 26 70 48 #e03030;box 14 56 72 8 #b5651d 2;"
     "box 20 64 6 24 #8b4513 1;box 74 64 6 24 #8b4513 1"},
    {"open", "ひらく", "📕 22 56 34;arrow 40 56 58 56 #e03030;📖 78 56 40"},
    {"good", "よい", "👍"},
    {"nice", "すてき", "😍 40 56 50;💐 76 62 36;✨ 80 20 18"},
    {"her", "かのじょのかのじょに", "👧 34 52 56;arrow 56 60 68 60 #e03030;🎀 84 60 24"},
}};

/// The word of file n (1 to 47) of the folder.
const WordItem& sonotaWord(int n);

} // namespace zarnavel
