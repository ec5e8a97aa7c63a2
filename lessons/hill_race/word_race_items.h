// The word races: word k as its Japanese choice and its English prompt, たんご1トライ on pronouns, be and
// everyday verbs, たんご2トライ on the words of the boards こと and そのた. Every character is part of a
// text.
#pragma once

#include "lessons/hill_race/hill_race_quiz.h"

#include <array>

namespace zarnavel::race {

// clang-format off
inline constexpr std::array<RaceItem, 35> kTango1{{
    {"わたしは", "I"},
    {"あなたは", "you"},
    {"かれは", "he"},
    {"かのじょは", "she"},
    {"わたしたちは", "we"},
    {"かれらは", "they"},
    {"これは", "this"},
    {"あれは", "that"},
    {"それは", "it"},
    {"わたしの", "my"},
    {"あなたの", "your"},
    {"わたしたちの", "our"},
    {"わたしに", "me"},
    {"わたしのもの", "mine"},
    {"あなたのもの", "yours"},
    {"はなの", "Hana's ～"},
    {"はなのもの", "Hana's"},
    {"です", "am"},
    {"です", "is"},
    {"です", "are"},
    {"する", "play"},
    {"べんきょうする", "study"},
    {"すきです", "like"},
    {"いく", "go"},
    {"くる", "come"},
    {"はなす", "speak"},
    {"たべる", "eat"},
    {"もっている", "have"},
    {"つくる", "make"},
    {"みる", "watch"},
    {"うんてんする", "drive"},
    {"おしえる", "teach"},
    {"およぐ", "swim"},
    {"はしる", "run"},
    {"りょうりする", "cook"},
}};

inline constexpr std::array<RaceItem, 47> kTango2{{
    {"せんしゅ", "player"},
    {"やさしい", "kind"},
    {"にっぽんご", "Japanese"},
    {"えいご", "English"},
    {"ちゅうごくご", "Chinese"},
    {"ろうそく", "candle"},
    {"かぞく", "family"},
    {"りょうりをすること", "cooking"},
    {"みること", "watching"},
    {"すること", "playing"},
    {"たべること", "eating"},
    {"ちゅうがっこう", "junior high school"},
    {"パーティー", "party"},
    {"おんがく", "music"},
    {"ひるごはん", "lunch"},
    {"ばんごはん", "dinner"},
    {"さんすう", "math"},
    {"えいが", "movie"},
    {"ハムスター", "hamster"},
    {"スポーツ", "sports"},
    {"ＣＤ", "CD"},
    {"ポケット", "pocket"},
    {"スイミングスクール", "swimming school"},
    {"テレビゲーム", "video game"},
    {"プレゼント", "present"},
    {"たんじょうび", "birthday"},
    {"～のあとで", "after"},
    {"ほうかご", "after school"},
    {"まいにち", "every day"},
    {"とても", "very"},
    {"とても（さいごにつくとき）", "very much"},
    {"いくつかの", "some"},
    {"いくつかの（きくぶん）", "any"},
    {"たのしい", "happy"},
    {"～も", "too"},
    {"だから", "so"},
    {"～で", "at"},
    {"～のなかに", "in"},
    {"～のうえに", "on"},
    {"いっしょに", "with"},
    {"たんじょうび、おめでとう。", "Happy birthday."},
    {"～しゅっしん", "from"},
    {"おく", "put"},
    {"あける", "open"},
    {"よい", "good"},
    {"すてき", "nice"},
    {"かのじょの・かのじょに", "her"},
}};
// clang-format on

} // namespace zarnavel::race
