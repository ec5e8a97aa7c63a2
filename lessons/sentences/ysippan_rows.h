// The content of yesnoいっぱんトライ: its short answers, its 28 items (item n at n - 1) and the Japanese
// answers shown while the dictionary is open.
#pragma once

#include "lessons/sentences/drill_rows.h"

namespace zarnavel::ysippan {

// clang-format off
inline constexpr std::array<DrillAnswer, 8> kAnswers{{
    {1, "Label3", "Yes,I do.", "\\ippan-2\\84.wav"},
    {2, "Label11", "Yes,they do.", "\\ippan-2\\86.wav"},
    {3, "Label12", "Yes,he does.", "\\ippan-2\\88.wav"},
    {4, "Label13", "Yes,she does.", "\\ippan-2\\90.wav"},
    {5, "Label15", "No,I don't.", "\\ippan-2\\85.wav"},
    {6, "Label16", "No,they don't.", "\\ippan-2\\87.wav"},
    {7, "Label17", "No,he doesn't.", "\\ippan-2\\89.wav"},
    {8, "Label18", "No,she doesn't.", "\\ippan-2\\91.wav"},
}};

// A row holds the question, the part the learner plays (empty if none), the number of the right
// answer in kAnswers, the question in Japanese, and the true statement in both languages. Items 1
// to 14 have a Yes answer, 1 to 4, and no statement; items 15 to 28 have a No answer, 5 to 8, and
// a statement. Item 19 asks about Hana, so its answer is 8, "No,she doesn't.", and its statement
// says what she does like. A row's position also numbers its picture and recordings and is listed
// in kJapaneseAnswers, so moving a row affects all of these.
inline constexpr DrillItems kItems{{
    {"Do you play baseball after school?", "あなたが、ダニエルになったつもりで　こたえましょう。", 1, "あなたは、ほうかご　やきゅうをしますか。", "", ""},
    {"Do you like cooking?", "あなたが、メールになったつもりで　こたえましょう。", 1, "あなたは、りょうりがすきですか。", "", ""},
    {"Do they go to junior high school?", "", 2, "かれらは、ちゅうがっこうへいきますか。", "", ""},
    {"Do my father and mother like watching TV?", "あなたが、はなになったつもりで　こたえましょう。", 2, "わたしのおとうさんと　おかあさんは、テレビをみることがすきですか。", "", ""},
    {"Do you like walking on Fridays?", "あなたが、ボブになったつもりで　こたえましょう。", 1, "あなたは、きんようびに　あるくことがすきですか。", "", ""},
    {"Do you eat bread and rice every day?", "あなたが、ボブになったつもりで　こたえましょう。", 1, "あなたは、まいにち　パンとごはんをたべますか。", "", ""},
    {"Does Hana play the piano after school?", "", 4, "はなは、ほうかご　ピアノをひきますか。", "", ""},
    {"Does Daniel speak English?", "", 3, "ダニエルは、えいごをはなしますか。", "", ""},
    {"Does Lisa like music?", "", 4, "リサは、おんがくがすきですか。", "", ""},
    {"Does your father drive the car?", "あなたが、はなになったつもりで　こたえましょう。", 3, "あなたのおとうさんは、そのくるまをうんてんしますか。", "", ""},
    {"Does Bob like foods?", "", 3, "ボブは、たべものがすきですか。", "", ""},
    {"Do you like candies?", "あなたが、ボブになったつもりで　こたえましょう。", 1, "あなたは、キャンディーがすきですか。", "", ""},
    {"Do you eat a hamburger?", "あなたが、ボブになったつもりで　こたえましょう。", 1, "あなたは、ハンバーガーをたべますか。", "", ""},
    {"Do you study English?", "あなたが、はなになったつもりで　こたえましょう。", 1, "あまたは、えいごをべんきょうしますか。", "", ""},
    {"Do you have a violin?", "あなたが、はなになったつもりで　こたえましょう。", 5, "あなたは、バイオリンをもっていますか。", "I have a piano.", "わたしは、ピアノをもっています。"},
    {"Do they like dogs?", "", 6, "あなたは、いぬがすきですか。", "They like cats.", "かれらは、ねこがすきです。"},
    {"Do you have many bats?", "あなたが、リサになったつもりで　こたえましょう。", 5, "あなたは、たくさんのバットをもっていますか。", "I have many balls.", "わたしは、たくさんのボールをもっています。"},
    {"Do you eat a carrot?", "あなたが、ボブになったつもりで　こたえましょう。", 5, "あなたは、にんじんをたべますか。", "I eat a hamburger.", "わたしは、ハンバーガーをたべます。"},
    {"Does Hana like playing the violin?", "", 8, "はなは、バイオリンをひくことがすきですか。", "She likes playing the piano.", "かのじょは、ピアノをひくことがすきです。"},
    {"Does Daniel play soccer?", "", 7, "ダニエルは、サッカーをしますか。", "He plays baseball.", "かれは、やきゅうをします。"},
    {"Does Mail like playing the piano?", "", 8, "メールは、ピアノをひくことがすきですか。", "She likes cooking.", "かのじょは、りょうりがすきです。"},
    {"Does Bob play tennis?", "", 7, "ボブは、テニスをしますか。", "He plays soccer.", "かれは、サッカーをします。"},
    {"Does Bob eat a carrot?", "", 7, "ボブは、にんじんをたべますか。", "He eats an apple.", "かれは、りんごをたべます。"},
    {"Does Hana's sister go to tennis school?", "", 8, "はなのおねえさんは、テニススクールへいきますか。", "She goes to swimming school.", "かのじょは、スイミングスクールへいきます。"},
    {"Does our teacher speak Chinese at school?", "", 7, "わたしたちのせんせいは、がっこうで　ちゅうごくごをはなしますか。", "He speaks English at school.", "かれは、がっこうで　えいごをはなします。"},
    {"Do you go to school?", "あなたが、メールになったつもりで　こたえましょう。", 5, "あなたは、がっこうへいきますか。", "I go to the park.", "わたしは、こうえんへいきます。"},
    {"Does he play the violin?", "", 7, "かれは、バイオリンをひきますか。", "He plays the guitar.", "かれは、ギターをひきます。"},
    {"Does Lisa listen to radio every day?", "", 8, "リサは、まいにち　ラジオをききますか。", "She listens to CDs every day.", "かのじょは、まいにち　ＣＤをききます。"},
}};

// A row lists the items, counted from 1, that share one pair of Japanese answers, the Yes text
// first. Together the rows name each number from 1 to 28 exactly once, so a question given a new
// verb may have to change rows. The Japanese verb decides, not the English one: "play" is します for
// the sports in 1, 20 and 22 but ひきます for the instruments in 7 and 27, and item 19, about liking
// to play, stands with すきです. A row can mix Yes and No items, as 1 is Yes and 20 is No, so it
// carries both texts.
inline constexpr std::array<JapaneseAnswers, 10> kJapaneseAnswers{{
    {{1, 20, 22}, "はい、します。", "いいえ、しません。"},
    {{2, 4, 5, 9, 11, 12, 16, 19, 21}, "はい、すきです。", "いいえ、すきではありません。"},
    {{3, 24, 26}, "はい、いきます。", "いいえ、いきません。"},
    {{6, 13, 18, 23}, "はい、たべます。", "いいえ、たべません。"},
    {{7, 27}, "はい、ひきます。", "いいえ、ひきません。"},
    {{8, 25}, "はい、はなします。", "いいえ、はなしません。"},
    {{10}, "はい、うんてんします。", "いいえ、うんてんしません。"},
    {{14}, "はい、べんきょうします。", "いいえ、べんきょうしません。"},
    {{15, 17}, "はい、もっています。", "いいえ、もっていません。"},
    {{28}, "はい、ききます。", "いいえ、ききません。"},
}};
// clang-format on

} // namespace zarnavel::ysippan
