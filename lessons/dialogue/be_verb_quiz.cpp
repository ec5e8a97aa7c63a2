/*
 * Supplies the content and settings of a quiz on forms of "to be" and holds no logic of its own. A
 * constant table pairs each question, in English and Japanese, with four answers in both
 * languages, and one function packs that table with the screen's names, picture paths, layout and
 * progress cells into a configuration for the shared quiz code. The position of an answer carries
 * meaning, so reordering the answers changes which one counts as right. Many wrong answers fail
 * only on the pronoun or on a detail, such as "Yes,it is." for a student.
 */
#include "lessons/dialogue/be_verb_quiz.h"

namespace zarnavel {

namespace {

// The texts exactly as the screen shows them; answer 1 of each question is the right one.
// clang-format off
constexpr ChoiceQuestion kQuestions[] = {
    {{"Is this Hana's bag?", "これは、はなのかばんですか。"},
     {{{"No,it is not. It is Hana's sister's bag.", "いいえちがいます。　それは、はなの　おねえさんのかばんです。"},
       {"No,it is not. It is Mail's bag.", "いいえちがいます。　それは、メールのかばんです。"},
       {"Yes,it is.", "はい、そうです。"},
       {"No,it is not. It is Hana's mother's bag.", "いいえちがいます。　それは、はなの　おかあさんのかばんです。"}}}},
    {{"What color is Mail's bag?", "メールのかばんは、なにいろですか。"},
     {{{"It is green.", "それは、みどりいろです。"},
       {"No,she is not. She is Mail.", "いいえ、ちがいます。　かのじょは、メールです。"},
       {"It is pink.", "それは、ももいろです。"},
       {"Yes,she is.", "はい、そうです。"}}}},
    {{"What is this?", "これは、なんですか。"},
     {{{"It is Mail's bag.", "それは、メールのかばんです。"},
       {"It is Daniel's bat.", "それは、ダニエルのバットです。"},
       {"Yes,it is.", "はい、そうです。"},
       {"No,it is not. It is a bag.", "いいえ、ちがいます。　それは、かばんです。"}}}},
    {{"Is this student Hiroshi?", "このせいとは、ひろしですか。"},
     {{{"Yes,he is.", "はい、そうです。"},
       {"No,he is not. He is Takeshi.", "いいえ、ちがいます。　かれは、たけしです。"},
       {"Yes,it is.", "はい、そうです。"},
       {"No,it is not. He is Hiroshi.", "いいえ、ちがいます。　かれは、ひろしです。"}}}},
    {{"Is Daniel from America?", "ダニエルは、アメリカしゅっしんですか。"},
     {{{"Yes,he is. He is from Chicago.", "はい、そうです。　かれは、シカゴしゅっしんです。"},
       {"Yes,he is. He is from New York.", "はい、そうです。　かれは、ニューヨークしゅっしんです。"},
       {"No,he is not. He is from Canada.", "いいえ、ちがいます。　かれは、カナダしゅっしんです。"},
       {"No,he is not. He is from Japan.", "いいえ、ちがいます。　かれは、にっぽんしゅっしんです。"}}}},
    {{"Is Daniel a tennis player?", "ダニエルは、テニスのせんしゅですか。"},
     {{{"No,he is not. He is a baseball player.", "いいえ、ちがいます。　かれは、やきゅうのせんしゅです。"},
       {"Yes,he is.", "はい、そうです。"},
       {"No,he is not. Hiroshi is a baseball player.", "いいえ、ちがいます。　ひろしは、やきゅうのせんしゅです。"},
       {"He is Daniel.", "かれは、ダニエルです。"}}}},
    {{"Is she Hana's sister?", "かのじょは、はなのしまいですか。"},
     {{{"Yes,she is. She is Yuki.", "はい、そうです。　かのじょは、ゆきです。"},
       {"Yes,she is. She is Hana.", "はい、そうです。　かのじょは、はなです。"},
       {"No,she is not. She is a junior high school student.", "いいえ、ちがいます。　かのじょは、ちゅうがくせいです。"},
       {"No,she is not. She is Yuki.", "いいえ、ちがいます。　かのじょは、ゆきです。"}}}},
    {{"Is Hana's father a cook?", "はなのおとうさんは、コックですか。"},
     {{{"No,he is not. He is an English teacher.", "いいえ、ちがいます。　かれは、えいごのせんせいです。"},
       {"Yes,he is.", "はい、そうです。"},
       {"No,he is not. He is a police.", "いいえ、ちがいます。　かれは、けいさつかんです。"},
       {"He is Hana's father.", "かれは、はなのおとうさんです。"}}}},
    {{"Is he Hana's father?", "かれは、はなのおとうさんですか。"},
     {{{"No,he is not. He is Hana's grandfather.", "いいえ、ちがいます。　かれは、はなのおじいさんです。"},
       {"No,he is not. He is Bob's grandfather.", "いいえ、ちがいます。　かれは、ボブのおじいさんです。"},
       {"Yes,he is. He is very kind.", "はい、そうです。　かれは、とてもやさしいです。"},
       {"Yes,he is. He is an English teacher.", "はい、そうです。　かれは、えいごのせんせいです。"}}}},
};
// clang-format on

} // namespace

// The progress grid is 3 by 3, one cell for each of the nine questions. The table's length follows
// from its entries but the grid's does not, so adding or removing a question means changing the
// grid as well. The folder also begins the question piece path, so the two have to be changed
// together. Designated initializers must keep the order in which the fields are declared, and a
// field left out takes its default.
ChoiceQuizConfig beVerbQuiz() {
    return {
        .id = "しつもん",
        .parent = "ビーどうし",
        .folder = "\\situmon\\",
        .questionPiece = "\\situmon\\q",
        .layout = kConversationLayout,
        .cells = progressGrid(3, 3, 720, 80, 72),
        .questions = kQuestions,
    };
}

} // namespace zarnavel
