/*
 * Supplies one choice quiz as data: a fixed table of question and answer texts, English before
 * Japanese, and a function that joins it with a layout and file locations. The right answer is
 * known only by its place, so reordering the answers of a question changes which one counts. "Does
 * Bob like soccer?" shows why the order matters: "No,he doesn't." comes first and is right, while
 * "No,he isn't." comes second and is wrong. The table has static storage, so it is still there
 * after the function has returned.
 */
#include "lessons/dialogue/general_verb_quiz.h"

namespace zarnavel {

namespace {

// The texts exactly as the screen shows them; answer 1 of each question is the right one.
// clang-format off
constexpr ChoiceQuestion kQuestions[] = {
    {{"What is this?", "これは、なんですか。"},
     {{{"It is Bob's dog. She likes candies.", "それは、ボブのいぬです。かのじょは、キャンディーがすきです。"},
       {"It is Bob's dog. She likes hamburgers.", "それは、ボブのいぬです。かのじょは、ハンバーガーがすきです。"},
       {"It is Bob's dog. She likes swimming.", "それは、ボブのいぬです。かのじょは、およぐことがすきです。"},
       {"It is Hana's dog. She likes soccer.", "それは、はなのいぬです。かのじょは、サッカーがすきです。"}}}},
    {{"Does Bob's dog eat Hana's candy?", "ボブのいぬは、はなのキャンディーをたべますか。"},
     {{{"Yes,she does.", "はい、（かのじょは）たべます。"},
       {"No,she doesn't.", "いいえ、（かのじょは）たべません。"},
       {"Yes,I do.", "はい、（わたしは）たべます。"},
       {"Yes,she is.", "はい、（かのじょは）そうです。"}}}},
    {{"Does Hana have a hamster?", "はなは、ハムスターをかっていますか。"},
     {{{"No,she doesn't. Hana's sister has it.", "いいえ、かっていません。はなのいもうとは、それをかっています。"},
       {"No,she doesn't. Hana's mother has it.", "いいえ、かっていません。はなのおかあさんは、それをかっています。"},
       {"Yes,she does. She likes hamsters.", "はい、かっています。かのじょは、ハムスターがすきです。"},
       {"Yes,she does. Hana's sister likes hamsters.", "はい、かっています。はなのいもうとは、ハムスターがすきです。"}}}},
    {{"Does Lisa like tennis?", "リサは、テニスがすきですか。"},
     {{{"Yes,she does. She likes music,too.", "はい、すきです。かのじょは、おんがくもすきです。"},
       {"No,she doesn't. She likes music.", "いいえ、すきではありません。かのじょは、おんがくがすきです。"},
       {"Yes,she does. She likes cooking,too.", "はい、すきです。かのじょは、りょうりもすきです。"},
       {"Yes,she does. Mail likes it,too.", "はい、すきです。メールも、それがすきです。"}}}},
    {{"Does Mail play tennis?", "メールは、テニスをしますか。"},
     {{{"No,she doesn't. But she cooks every day.", "いいえ、しません。しかしかのじょは、りょうりをまいにちします。"},
       {"No,she doesn't. She listens to music every day.", "いいえ、しません。かのじょは、おんがくをまいにちききます。"},
       {"Yes,she does. She likes it very much.", "はい、します。かのじょは、それがとてもすきです。"},
       {"Yes,she does. She cooks every day.", "はい、します。かのじょは、りょうりをまいにちします。"}}}},
    {{"Does Lisa have a violin?", "リサは、バイオリンをもっていますか。"},
     {{{"Yes,she does. She plays it on Sundays.", "はい、もっています。かのじょは、それをにちようびにひきます。"},
       {"No,she doesn't. She has many balls.", "いいえ、もっていません。かのじょは、たくさんのボールをもっています。"},
       {"Yes,she does. She plays it every day.", "はい、もっています。かのじょは、それをまいにちひきます。"},
       {"No,she doesn't. She has a piano.", "いいえ、もっていません。かのじょは、ピアノをもっています。"}}}},
    {{"Does Bob like soccer?", "ボブは、サッカーがすきですか。"},
     {{{"No,he doesn't.", "いいえ、すきではありません。"},
       {"No,he isn't.", "いいえ、ちがいます。"},
       {"Yes,he does.", "はい、すきです。"},
       {"Yes,he is.", "はい、そうです。"}}}},
    {{"Does Hana's sister swim?", "はなのおねえさんは、およぎますか。"},
     {{{"Yes,she does. She goes to swimming school.", "はい、およぎます。かのじょは、スイミングスクールへいきます。"},
       {"Yes,she does. She goes to tennis school.", "はい、およぎます。かのじょは、テニススクールへいきます。"},
       {"No,she doesn't. She plays baseball.", "いいえ、およぎません。かのじょは、やきゅうをします。"},
       {"No,she doesn't. She eats a hamburger.", "いいえ、およぎません。かのじょは、ハンバーガーをたべます。"}}}},
    {{"Does Bob swim with Hana's sister?", "ボブは、はなのおねえさんといっっしょにおよぎますか。"},
     {{{"No,he doesn't. He doesn't like sports.", "いいえ、およぎません。かれは、スポーツがすきではありません。"},
       {"No,he doesn't. Hana swims.", "いいえ、およぎません。はなは、およぎます。"},
       {"Yes,he does. He swims with Daniel.", "はい、およぎます。かれは、ダニエルとおよぎます。"},
       {"Yes,he does. Daniel swims.", "はい、およぎます。ダニエルは、およぎます。"}}}},
};
// clang-format on

} // namespace

ChoiceQuizConfig generalVerbQuiz() {
    // A copy of the shared conversation look, so the change below stays within this quiz and
    // leaves kConversationLayout as it is.
    ChoiceLayout look = kConversationLayout;
    // Only the width of the score differs; its position and height, and the rest of the layout,
    // follow the shared look when that changes.
    look.score.width = 617;
    // The grid of 3 by 3 cells matches the nine questions, so adding or removing a question means
    // changing the grid too. The question piece repeats the folder at its start, and both must
    // change together if the folder is renamed. The parent is the same one かいわ2 names. Designated
    // initialisers must keep the order in which the config declares its members, or the code does
    // not compile.
    return {
        .id = "しつもん2",
        .parent = "いっぱんどうし",
        .folder = "\\situmon2\\",
        .questionPiece = "\\situmon2\\q",
        .layout = look,
        .cells = progressGrid(3, 3, 720, 80, 72),
        .questions = kQuestions,
    };
}

} // namespace zarnavel
