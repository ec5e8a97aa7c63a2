// be2トライ: the be-verb sentences of this, that, it, they and two people, each as a statement, a question
// and a negative (the Japanese choice, then the English prompt). Every character counts.
#pragma once

#include "lessons/hill_race/race_kinds.h"

namespace zarnavel::race {

// clang-format off
inline constexpr SentenceRaceRows kBe2{{
    {{{"これは、ペンです。", "This is a pen."}, {"これは、ペンですか。", "Is this a pen?"}, {"これは、ペンではありません。", "This is not a pen."}}},
    {{{"これは、ボールです。", "This is a ball."}, {"これは、ボールですか。", "Is this a ball?"}, {"これは、ボールではありません。", "This is not a ball."}}},
    {{{"これは、うさぎです。", "This is a rabbit."}, {"これは、うさぎですか。", "Is this a rabbit?"}, {"これは、うさぎではありません。", "This is not a rabbit."}}},
    {{{"これは、りんごです。", "This is an apple."}, {"これは、りんごですか。", "Is this an apple?"}, {"これは、りんごではありません。", "This is not an apple."}}},
    {{{"これは、わたしのいぬです。", "This is my dog."}, {"これは、わたしのいぬですか。", "Is this my dog?"}, {"これは、わたしのいぬではありません。", "This is not my dog."}}},
    {{{"これは、あなたのねこです。", "This is your cat."}, {"これは、あなたのねこですか。", "Is this your cat?"}, {"これは、あなたのねこではありません。", "This is not your cat."}}},
    {{{"これは、はなのかばんです。", "This is Hana's bag."}, {"これは、はなのかばんですか。", "Is this Hana's bag?"}, {"これは、はなのかばんではありません。", "This is not Hana's bag."}}},
    {{{"あれは、ノートです。", "That is a notebook."}, {"あれは、ノートですか。", "Is that a notebook?"}, {"あれは、ノートではありません。", "That is not a notebook."}}},
    {{{"あれは、みかんです。", "That is an orange."}, {"あれは、みかんですか。", "Is that an orange?"}, {"あれは、みかんではありません。", "That is not an orange."}}},
    {{{"あれは、わたしのアイスクリームです。", "That is my ice cream."}, {"あれは、わたしのアイスクリームですか。", "Is that my ice cream?"}, {"あれは、わたしのアイスクリームではありません。", "That is not my ice cream."}}},
    {{{"あれは、あなたのとりです。", "That is your bird ."}, {"あれは、あなたのとりですか。", "Is that your bird?"}, {"あれは、あなたのとりではありません。", "That is not your bird ."}}},
    {{{"あれは、わたしのおかあさんのコンピュータです。", "That is my mother's computer."}, {"あれは、わたしのおかあさんのコンピュータですか。", "Is that my mother's computer?"}, {"あれは、わたしのおかあさんのコンピュータではありません。", "That is not my mother's computer."}}},
    {{{"あれは、わたしのおとうさんのくるまです。", "That is my father's car."}, {"あれは、わたしのおとうさんのくるまですか。", "Is that my father's car?"}, {"あれは、わたしのおとうさんのくるまではありません。", "That is not my father's car."}}},
    {{{"あれは、あなたのおねえさんのバッグです。", "That is your sister's bag."}, {"あれは、あなたのおねえさんのバッグですか。", "Is that your sister's bag?"}, {"あれは、あなたのおねえさんのバッグではありません。", "That is not your sister's bag."}}},
    {{{"それは、ほんです。", "It is a book."}, {"それは、ほんですか。", "Is it a book?"}, {"それは、ほんではありません。", "It is not a book."}}},
    {{{"それは、かさです。", "It is an umbrella."}, {"それは、かさですか。", "Is it an umbrella?"}, {"それは、かさではありません。", "It is not an umbrella."}}},
    {{{"それは、わたしのにんぎょうです。", "It is my doll."}, {"それは、わたしのにんぎょうですか。", "Is it my doll?"}, {"それは、わたしのにんぎょうではありません。", "It is not my doll."}}},
    {{{"それは、わたしたちのがっこうです。", "It is our school."}, {"それは、わたしたちのがっこうですか。", "Is it our school?"}, {"それは、わたしたちのがっこうではありません。", "It is not our school."}}},
    {{{"９じ３０ぷんです。", "It is nine thirty."}, {"９じ３０ぷんですか。", "Is it nine thirty?"}, {"９じ３０ぷんではありません。", "It is not nine thirty."}}},
    {{{"それは、あかいです。", "It is red."}, {"それは、あかいですか。", "Is it red?"}, {"それは、あかくありません。", "It is not red."}}},
    {{{"それは、おおきいです。", "It is big."}, {"それは、おおきいですか。", "Is it big?"}, {"それは、おおきくありません。", "It is not big."}}},
    {{{"それらは、２ほんのえんぴつです。", "They are two pencils."}, {"それらは、２ほんのえんぴつですか。", "Are they two pencils?"}, {"それらは、２ほんのえんぴつではありません。", "They are not two pencils."}}},
    {{{"それらは、５このキャンディーです。", "They are five candies."}, {"それらは、５このキャンディーですか。", "Are they five candies?"}, {"それらは、５このキャンディーではありません。", "They are not five candies."}}},
    {{{"それらは、たくさんのうさぎです。", "They are many rabbits."}, {"それらは、たくさんのうさぎですか。", "Are they many rabbits?"}, {"それらは、たくさんのうさぎではありません。", "They are not many rabbits."}}},
    {{{"かれらは、わたしの　おとうさんと　おかあさんです。", "They are my father and mother."}, {"かれらは、わたしの　おとうさんと　おかあさんですか。", "Are they my father and mother?"}, {"かれらは、わたしの　おとうさんと　おかあさんではありません。", "They are not my father and mother."}}},
    {{{"わたしとあなたは、せいとです。", "I and you are students."}, {"わたしとあなたは、せいとですか。", "Are I and you students?"}, {"わたしとあなたは、せいとではありません。", "I and you are not students."}}},
    {{{"ボブとダニエルは、ともだちです。", "Bob and Daniel are friends."}, {"ボブとダニエルは、ともだちですか。", "Are Bob and Daniel friends?"}, {"ボブとダニエルは、ともだちではありません。", "Bob and Daniel are not friends."}}},
}};
// clang-format on

} // namespace zarnavel::race
