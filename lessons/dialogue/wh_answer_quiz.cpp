/*
 * Supplies one choice quiz as plain data: a constant table of questions and answers in English and
 * Japanese, a constant layout, and a function that joins both with scoring and timing values into
 * a config. No quiz logic runs here. The table, the answer count, the progress grid and the marks
 * depend on one another, so adding or removing a question means changing the grid and the full
 * marks as well. The function keeps no state, and each call returns a fresh config.
 */
#include "lessons/dialogue/wh_answer_quiz.h"

namespace zarnavel {

namespace {

// The texts exactly as the screen shows them; answer 1 of each question is the right one.
// clang-format off
constexpr ChoiceQuestion kQuestions[] = {
    {{"What is this?", "これは、なんですか。"},
     {{{"It is a squid.", "それは、いかです。"},
       {"It is an octopus.", "それは、たこです。"},
       {"It is an umbrella.", "それは、かさです。"}}}},
    {{"What color is this?", "これは、なにいろですか。"},
     {{{"It is yellow.", "それは、きいろです。"},
       {"It is red.", "それは、あかいです。"},
       {"It is a lemon.", "それは、レモンです。"}}}},
    {{"Where do you go?", "あなたは、どこへいきますか。"},
     {{{"I go to swimming school.", "わたしは、スイミングスクールへいきます。"},
       {"I am Yuki.", "わたしは、ゆきです。"},
       {"I swim.", "わたしは、およぎます。"}}}},
    {{"When is your birthday?", "あなたのたんじょうびは、いつですか。"},
     {{{"It is August 22.", "８がつ２２にちです。"},
       {"It is September 22.", "９がつ２２にちです。"},
       {"It is April 22.", "４がつ２２にちです。"}}}},
    {{"Who are you?", "あなたは、だれですか。"},
     {{{"I am Hiroshi.", "わたしは、ひろしです。"},
       {"He is a junior high school student.", "かれは、ちゅうがくせいです。"},
       {"I am a teacher.", "わたしは、せんせいです。"}}}},
    {{"Whose piano is this?", "これは、だれのピアノですか。"},
     {{{"It is Hana's piano.", "それは、はなのピアノです。"},
       {"It is Bob's piano.", "それは、ボブのピアノです。"},
       {"It is Yuki's piano.", "それは、ゆきのピアノです。"}}}},
    {{"Which does Daniel like?", "ダニエルは、どちらがすきですか。"},
     {{{"He likes baseball.", "かれは、やきゅうがすきです。"},
       {"He likes soccer.", "かれは、サッカーがすきです。"},
       {"He doesn't like baseball.", "かれは、やきゅうがすきではありません。"}}}},
    {{"What time is it?", "なんじですか。"},
     {{{"It is eight forty-five.", "８じ４５ふんです。"},
       {"It is eight thirty-five.", "８じ３５ふんです。"},
       {"It is eight fifteen.", "８じ１５ふんです。"}}}},
    {{"What does Hana study?", "はなは、なにをべんきょうしますか。"},
     {{{"She studies English.", "かのじょは、えいごをべんきょうします。"},
       {"She studies math.", "かのじょは、さんすうをべんきょうします。"},
       {"She studies Japanese.", "かのじょは、こくごをべんきょうします。"}}}},
    {{"Whose violin is this?", "これは、だれのバイオリンですか。"},
     {{{"It is Lisa's.", "それは、リサのものです。"},
       {"It is Bob's.", "それは、ボブのものです。"},
       {"It is Hana's.", "それは、はなのものです。"}}}},
    {{"How does Bob go to school?", "ボブは、どのようにがっこうへいきますか。"},
     {{{"He goes to school by walk.", "かれは、あるいてがっこうにいきます。"},
       {"He goes to school by car.", "かれは、くるまでがっこうにいきます。"},
       {"He goes to school by plane.", "かれは、ひこうきでがっこうにいきます。"}}}},
    {{"How much is this pen?", "このペンは、いくらですか。"},
     {{{"It is three hundred fifty yen.", "それは、３５０えんです。"},
       {"It is three hundred fifteen yen.", "それは、３１５えんです。"},
       {"It is five hundred yen.", "それは、５００えんです。"}}}},
    {{"Who is he?", "かれは、だれですか。"},
     {{{"He is Hana's grandfather.", "かれは、はなのおじいさんです。"},
       {"He is Bob.", "かれは、ボブです。"},
       {"He is Hana's father.", "かれは、はなのおとうさんです。"}}}},
    {{"Who plays baseball?", "だれが、やきゅうをしますか。"},
     {{{"Daniel does.", "ダニエル、がします。"},
       {"Bob does.", "ボブが、します。"},
       {"Mail does.", "メールが、します。"}}}},
    {{"How many candies do you have?", "あなたは、いくつのキャンディーをもっていますか。"},
     {{{"I have three candies.", "わたしは、３つのキャンディーをもっています。"},
       {"I have seven candies.", "わたしは、７つのキャンディーをもっています。"},
       {"I have eleven candies.", "わたしは、１１このキャンディーをもっています。"}}}},
};
// clang-format on

constexpr ChoiceLayout kLook{.picture = {320, 32, 297, 297},
                             .question = {72, 352, 929, 65},
                             .questionPoints = 48,
                             .dictionary = {40, 424, 57, 57},
                             .japanese = {120, 432, 833, 33},
                             .firstChoice = {120, 504, 833, 57},
                             .choiceStep = 80,
                             .choicePoints = 36,
                             .choicesCentred = true,
                             .score = {232, 32, 617, 369}};

} // namespace

// The numbers fit together: fifteen questions at 7 points make the 105 of fullMarks, and the 5 by
// 3 grid has one cell for each question. A sixteenth question would need 112 marks and another
// cell. choices is 3 because every row of kQuestions fills three answers, and kLook goes with it:
// from 504 in steps of 80 the choices come to 504, 584 and 664, and the last, 57 high, ends at
// 721.
ChoiceQuizConfig whAnswerQuiz() {
    // The initialisers must stay in the order in which ChoiceQuizConfig declares its members; a
    // member not named here takes its default. kQuestions has static storage, so it remains valid
    // after this call returns.
    return {
        .id = "whこたえる",
        .parent = "なにどこ",
        .closeWord = "Close",
        .folder = "\\whkotaeru\\",
        .questionPiece = "\\whkotaeru\\q",
        .choices = 3,
        .readerInterval = 3500,
        .points = 7,
        .fullMarks = 105,
        .layout = kLook,
        .cells = progressGrid(5, 3, 640, 56, 80),
        .questions = kQuestions,
    };
}

} // namespace zarnavel
