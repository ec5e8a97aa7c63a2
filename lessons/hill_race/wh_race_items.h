// The wh-question races: question k as its Japanese choice and its English prompt, wh1トライ on what, where
// and when, wh2トライ on who, whose, which and how. Every character is part of a text.
#pragma once

#include "lessons/hill_race/hill_race_quiz.h"

#include <array>

namespace zarnavel::race {

// clang-format off
inline constexpr std::array<RaceItem, 26> kWh1{{
    {"これは、なんですか。", "What is this?"},
    {"あれは、なんですか", "What is that?"},
    {"それは、なんですか", "What is it?"},
    {"これは、なんですか。", "What is this?"},
    {"これは、なにいろですか。", "What color is this?"},
    {"なんじですか。", "What time is it?"},
    {"あなたは、なにをしますか。", "What do you play?"},
    {"あなたは、なにをかっていますか。", "What do you have?"},
    {"あなたは、なにをべんきょうしますか。", "What do you study?"},
    {"ボブは、なにをしますか。", "What does Bob play?"},
    {"リサは、なにをもっていますか。", "What does Lisa have?"},
    {"はなは、なにをべんきょうしますか。", "What does Hana study?"},
    {"ボブは、なにがすきですか。", "What does Bob like?"},
    {"メールは、どこですか。", "Where is Mail?"},
    {"リサは、どこですか。", "Where is Lisa?"},
    {"りんごは、どこですか。", "Where is an apple?"},
    {"キャンディーは、どこですか。", "Where are any candies?"},
    {"あなたは、どこでサッカーをしますか。", "Where do you play soccer?"},
    {"あなたは、どこへいきますか。", "Where do you go?"},
    {"ダニエルは、どこでやきゅうをしますか。", "Where does Daniel play baseball?"},
    {"リサは、どこにいきますか。", "Where does Lisa go?"},
    {"あなたのたんじょうびは、いつですか。", "When is your birthday?"},
    {"あなたは、いつやきゅうをしますか。", "When do you play baseball?"},
    {"あなたは、いつおよぎますか。", "When do you swim?"},
    {"ダニエルは、いつはしりますか。", "When does Daniel run?"},
    {"メールは、いつりょうりをしますか。", "When does Mail cook?"},
}};

// The kinds of question lie in blocks: indexes 0 to 7 ask who, 8 to 12 whose, 13 to 19 which and
// 20 to 25 how, the last three of these being how many or how much. The pair at index 1 stands
// again at index 3, so a text does not identify a row, and two different indexes can show the same
// choice. The size is written out and must change with the rows: a 27th row does not compile,
// while a row taken out with the 26 left standing can leave a default item at the end.
inline constexpr std::array<RaceItem, 26> kWh2{{
    {"あなたは、だれですか。", "Who are you?"},
    {"かれは、だれですか。", "Who is he?"},
    {"かのじょは、だれですか。", "Who is she?"},
    {"かれは、だれですか。", "Who is he?"},
    {"だれが、バイオリンをひきますか。", "Who plays the violin?"},
    {"だれが、やきゅうをしますか。", "Who plays baseball?"},
    {"だれが、えいごをべんきょうしますか。", "Who studies English?"},
    {"だれが、スイミングスクールでおよぎますか。", "Who swims at swimming school?"},
    {"これは、だれのかばんですか。", "Whose bag is this?"},
    {"あれは、だれのくるまですか。", "Whose car is that?"},
    {"それらは、だれのキャンディーですか。", "Whose candies are they?"},
    {"それは、だれのかさですか。", "Whose umbrella is it?"},
    {"これは、だれのペンですか。", "Whose pen is this?"},
    {"いぬは、どっちですか。", "Which is a dog?"},
    {"おとこのこは、どっちですか。", "Which is a boy?"},
    {"あなたのペンは、どっちですか。", "Which is your pen?"},
    {"あなたは、サッカ－かやきゅう、どっちがすきですか。", "Which do you like,soccer or baseball?"},
    {"あなたは、サッカ－かテニス、どっちをしますか。", "Which do you play,soccer or tennis?"},
    {"ボブは、りょうりかたべること、どっちがすきですか。", "Which does Bob like,cooking or eating?"},
    {"メールは、こうえんかがっこう、どっちへいきますか。", "Which does Mail go,park or school?"},
    {"あなたは、どのようにがっこうへいきますか。", "How do you go to school?"},
    {"あなたは、どのようにこうえんへいきますか。", "How do you go to the park?"},
    {"はなのおとうさんは、どのようにアメリカへいきますか。", "How does Hana's father go to America?"},
    {"キャンディーは、いくつですか。", "How many candies?"},
    {"リサは、いくつのボールをもっていますか。", "How many balls does Lisa have?"},
    {"このほんは、いくらですか。", "How much is this book?"},
}};
// clang-format on

} // namespace zarnavel::race
