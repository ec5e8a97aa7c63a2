// The content of yesnoトライ: its short answers, its 28 items (item n at n - 1) and the Japanese answers
// shown while the dictionary is open.
#pragma once

#include "lessons/sentences/drill_rows.h"

namespace zarnavel::betry {

// clang-format off
inline constexpr std::array<DrillAnswer, 10> kAnswers{{
    {1, "Label3", "Yes,I am.", "\\be-2\\84.wav"},
    {2, "Label11", "Yes,it is.", "\\be-2\\90.wav"},
    {3, "Label12", "Yes,he is.", "\\be-2\\86.wav"},
    {4, "Label13", "Yes,she is.", "\\be-2\\88.wav"},
    {5, "Label14", "Yes,they are.", "\\be-2\\92.wav"},
    {6, "Label15", "No,I am not.", "\\be-2\\85.wav"},
    {7, "Label16", "No,it is not.", "\\be-2\\91.wav"},
    {8, "Label17", "No,he is not.", "\\be-2\\87.wav"},
    {9, "Label18", "No,she is not.", "\\be-2\\89.wav"},
    {10, "Label19", "No,they are not.", "\\be-2\\93.wav"},
}};

// A row holds the question, the role instruction, the number of its answer in kAnswers, the
// question in Japanese, and the true statement in English and Japanese. Items 1 to 14 take the yes
// answers 1 to 5 and leave the statement empty; items 15 to 28 take the no answers 6 to 10 and
// fill it, so "Is this apple red?" has answer 7 and then "It is green." Only answers 1 and 6,
// which say "I", need a role. Question text does not identify an item: "Is he Daniel?" is item 9
// with answer 3 and item 23 with answer 8.
inline constexpr DrillItems kItems{{
    {"Are you Bob?", "あなたが、ボブになったつもりで　こたえましょう。", 1, "あなたは、ボブですか。", "", ""},
    {"Are you from Japan?", "あなたが、はなになったつもりで　こたえましょう。", 1, "あなたは、にっぽんしゅっしんですか。", "", ""},
    {"Is this an apple?", "", 2, "これは、りんごですか。", "", ""},
    {"Is that a cat?", "", 2, "あれは、ねこですか。", "", ""},
    {"Is this pencil short?", "", 2, "このえんぴつは、みじかいですか。", "", ""},
    {"Is this Hana's bag?", "", 2, "これは、はなのかばんですか。", "", ""},
    {"Is it eleven o'clock?", "", 2, "１１じですか。", "", ""},
    {"Is this a book?", "", 2, "これは、ほんですか。", "", ""},
    {"Is he Daniel?", "", 3, "かれは、ダニエルですか。", "", ""},
    {"Is Bob from America?", "", 3, "ボブは、アメリカしゅっしんですか。", "", ""},
    {"Is she Hana?", "", 4, "かのじょは、はなですか。", "", ""},
    {"Is she Hana's mother?", "", 4, "かのじょは、はなのおかあさんですか。", "", ""},
    {"Are they six mice?", "", 5, "これらは、６ぴきのねずみですか。", "", ""},
    {"Are Bob and Daniel friends?", "", 5, "ボブとダニエルは、ともだちですか。", "", ""},
    {"Are you from America?", "あなたが、メールになったつもりで　こたえましょう。", 6, "あなたは、アメリカしゅっしんですか。", "I am from Canada.", "わたしは、カナダしゅっしんです。"},
    {"Are you Lisa?", "あなたが、メールになったつもりで　こたえましょう。", 6, "あなたは、リサですか。", "I am Mail.", "わたしは、メールです。"},
    {"Is this a carrot?", "", 7, "これは、にんじんですか。", "It is a tomato.", "それは、トマトです。"},
    {"Is this apple red?", "", 7, "このりんごは、あかいですか。", "It is green.", "それは、みどりです。"},
    {"Is that a pig?", "", 7, "あれは、ぶたですか。", "It is a cow.", "それは、うしです。"},
    {"Is this hamburger small?", "", 7, "このハンバーガーは、ちいさいですか。", "It is big.", "それは、おおきいです。"},
    {"Is this ice cream 50 yen?", "", 7, "このアイスクリームは、５０えんですか。", "It is 100 yen.", "それは、１００えんです。"},
    {"Is that an octopus?", "", 7, "あれは、たこですか。", "It is a squid.", "それは、いかです。"},
    {"Is he Daniel?", "", 8, "かれは、ダニエルですか。", "He is Bob.", "かれは、ボブです。"},
    {"Is Daniel a tennis player?", "", 8, "ダニエルは、テニスのせんしゅですか。", "He is a baseball player.", "かれは、やきゅうのせんしゅです。"},
    {"Is she Hana?", "", 9, "かのじょは、はなですか。", "She is Mail.", "かのじょは、メールです。"},
    {"Is Lisa a boy?", "", 9, "リサは、おとこのこですか。", "She is a girl.", "かのじょは、おんなのこです。"},
    {"Are they four tigers?", "", 10, "これらは、４ひきのとらですか。", "They are three tigers.", "それらは、３びきのとらです。"},
    {"Are they Bob's father and mother?", "", 10, "かれらは、ボブのおとうさんとおかあさんですか。", "They are Hana's father and mother.", "かれらは、はなの　おとうさんとおかあさんです。"},
}};

inline constexpr std::array<JapaneseAnswers, 1> kJapaneseAnswers{{
    {{}, "はい、そうです。", "いいえ、ちがいます。"},
}};
// clang-format on

} // namespace zarnavel::betry
