// be1トライ: the be-verb sentences of I, you, he, she and named subjects, each as a statement, a question
// and a negative (the Japanese choice, then the English prompt). Every character counts.
#pragma once

#include "lessons/hill_race/race_kinds.h"

namespace zarnavel::race {

// clang-format off
inline constexpr SentenceRaceRows kBe1{{
    {{{"わたしは、はなです。", "I am Hana."}, {"わたしは、はなですか。", "Am I Hana?"}, {"わたしは、はなではありません。", "I am not Hana."}}},
    {{{"わたしは、ボブです。", "I am Bob."}, {"わたしは、ボブですか。", "Am I Bob?"}, {"わたしは、ボブではありません。", "I am not Bob."}}},
    {{{"わたしは、せいとです。", "I am a student."}, {"わたしは、せいとですか。", "Am I a student?"}, {"わたしは、せいとではありません。", "I am not a student."}}},
    {{{"わたしは、コックです。", "I am a cook."}, {"わたしは、コックですか。", "Am I a cook?"}, {"わたしは、コックではありません。", "I am not a cook."}}},
    {{{"わたしは、あなたのせんせいです。", "I am your teacher."}, {"わたしは、あなたのせんせいですか。", "Am I your teacher?"}, {"わたしは、あなたのせんせいではありません。", "I am not your teacher."}}},
    {{{"わたしは、はなのおかあさんです。", "I am Hana's mother."}, {"わたしは、はなのおかあさんですか。", "Am I Hana's mother?"}, {"わたしは、はなのおかあさんではありません。", "I am not Hana's mother."}}},
    {{{"あなたは、ダニエルです。", "You are Daniel."}, {"あなたは、ダニエルですか。", "Are you Daniel?"}, {"あなたは、ダニエルではありません。", "You are not Daniel."}}},
    {{{"あなたは、リサです。", "You are Lisa."}, {"あなたは、リサですか。", "Are you Lisa?"}, {"あなたは、リサではありません。", "You are not Lisa."}}},
    {{{"あなたは、けいさつかんです。", "You are a police."}, {"あなたは、けいさつかんですか。", "Are you a police?"}, {"あなたは、けいさつかんではありません。", "You are not a police."}}},
    {{{"あなたは、かしゅです。", "You are a singer."}, {"あなたは、かしゅですか。", "Are you a singer?"}, {"あなたは、かしゅではありません。", "You are not a singer."}}},
    {{{"あなたは、わたしのともだちです。", "You are my friend."}, {"あなたは、わたしのともだちですか。", "Are you my friend?"}, {"あなたは、わたしのともだちではありません。", "You are not my friend."}}},
    {{{"あなたは、わたしのいもうとです。", "You are my young sister."}, {"あなたは、わたしのいもうとですか。", "Are you my young sister?"}, {"あなたは、わたしのいもうとではありません。", "You are not my young sister."}}},
    {{{"あなたは、ボブのともだちです。", "You are Bob's friend."}, {"あなたは、ボブのともだちですか。", "Are you Bob's friend?"}, {"あなたは、ボブのともだちではありません。", "You are not Bob's friend."}}},
    {{{"かれは、ボブです。", "He is Bob."}, {"かれは、ボブですか。", "Is he Bob?"}, {"かれは、ボブではありません。", "He is not Bob."}}},
    {{{"かれは、せいとです。", "He is a student."}, {"かれは、せいとですか。", "Is he a student?"}, {"かれは、せいとではありません。", "He is not a student."}}},
    {{{"かれは、わたしのともだちです。", "He is my friend."}, {"かれは、わたしのともだちですか。", "Is he my friend?"}, {"かれは、わたしのともだちではありません。", "He is not my friend."}}},
    {{{"かのじょは、メールです。", "She is Mail."}, {"かのじょは、メールですか。", "Is she Mail?"}, {"かのじょは、メールではありません。", "She is not Mail."}}},
    {{{"かのじょは、わたしのおかあさんです。", "She is my mother."}, {"かのじょは、わたしのおかあさんですか。", "Is she my mother?"}, {"かのじょは、わたしのおかあさんではありません。", "She is not my mother."}}},
    {{{"かのじょは、おねえさんです。", "She is an old sister."}, {"かのじょは、おねえさんですか。", "Is she an old sister?"}, {"かのじょは、おねえさんではありません。", "She is not an old sister."}}},
    {{{"そのねこは、しろいです。", "The cat is white."}, {"そのねこは、しろいですか。", "Is the cat white?"}, {"そのねこは、しろいくありません。", "The cat is not white."}}},
    {{{"そのりんごは、あかいです。", "The apple is red."}, {"そのりんごは、あかいですか。", "Is the apple red?"}, {"そのりんごは、あかいくありません。", "The apple is not red."}}},
    {{{"はなは、おんなのこです。", "Hana is a girl."}, {"はなは、おんなのこですか。", "Is Hana a girl?"}, {"はなは、おんなのこではありません。", "Hana is not a girl."}}},
    {{{"ダニエルは、やきゅうせんしゅです。", "Daniel is a baseball player."}, {"ダニエルは、やきゅうせんしゅですか。", "Is Daniel a baseball player?"}, {"ダニエルは、やきゅうせんしゅではありません。", "Daniel is not a baseball player."}}},
    {{{"リサは、オーストラリアしゅっしんです。", "Lisa is from Australia."}, {"リサは、オーストラリアしゅっしんですか。", "Is Lisa from Australia?"}, {"リサは、オーストラリアしゅっしんではありません。", "Lisa is not from Australia."}}},
    {{{"わたしのおじいさんは、やさしいです。", "My grandfather is kind."}, {"わたしのおじいさんは、やさしいですか。", "Is my grandfather kind?"}, {"わたしのおじいさんは、やさしくありません。", "My grandfather is not kind."}}},
    {{{"わたしのおにいさんは、こうこうせいです。", "My old brother is a high school student."}, {"わたしのおにいさんは、こうこうせいですか。", "Is my old brother a high school student?"}, {"わたしのおにいさんは、こうこうせいではありません。", "My old brother is not a high school student."}}},
    {{{"わたしのなまえは、はなです。", "My name is Hana."}, {"わたしのなまえは、はなですか。", "Is my name Hana?"}, {"わたしのなまえは、はなではありません。", "My name is not Hana."}}},
}};
// clang-format on

} // namespace zarnavel::race
