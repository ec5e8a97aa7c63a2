/*
 * Turns a constant table of bilingual questions and a slightly changed copy of the conversation
 * layout into the config of one choice quiz. Nothing here shows a question or counts a score; the
 * function only fills in values and keeps no state between calls. What it does not set follows the
 * defaults of ChoiceQuizConfig, so a change to those defaults reaches this quiz too.
 */
#include "lessons/dialogue/wh_question_quiz.h"

namespace zarnavel {

namespace {

// The texts exactly as the screen shows them; answer 1 of each question is the right one.
// clang-format off
constexpr ChoiceQuestion kQuestions[] = {
    {{"Where is Lisa from?", "リサは、どこしゅっしんですか。"},
     {{{"She is from Cairns. There are many mountains.", "かのじょは、ケアンズしゅっしんです。たくさんのやまがあります。"},
       {"She is from Sydney. There are many kangaroos.", "かのじょは、シドニーしゅっしんです。たくさんのカンガルーがいます。"},
       {"She is from Cairns. There are many kangaroos.", "かのじょは、ケアンズしゅっしんです。たくさんのカンガルーがいます。"},
       {"She is from New York. There are many buildings.", "かのじょは、ニューヨークしゅっしんです。たくさんのビルがあります。"}}}},
    {{"When does Lisa swim in Australia?", "リサは、オーストラリアでいつおよぎますか。"},
     {{{"She swims in February.", "かのじょは、２がつにおよぎます。"},
       {"She swims in April.", "かのじょは、４がつにおよぎます。"},
       {"She swims in August.", "かのじょは、８がつにおよぎます。"},
       {"She swims in October.", "かのじょは、１０がつにおよぎます。"}}}},
    {{"What season is August in Australia?", "オーストラリアでは、８がつは、なんのきせつですか。"},
     {{{"It is winter.", "ふゆです。"},
       {"It is summer.", "なつです。"},
       {"It is autumn.", "あきです。"},
       {"It is spring.", "はるです。"}}}},
    {{"Who is he?", "かれは、だれですか。"},
     {{{"He is Hana's sister's friend.", "かれは、はなのおねえさんの、ともだちです。"},
       {"He is Daniel's brother.", "かれは、ダニエルのおにいさんです。"},
       {"He is from Japan.", "かれは、にっぽんしゅっしんです。"},
       {"He studies math.", "かれは、さんすうをべんきょうします。"}}}},
    {{"What do they do on Sundays?", "かれらは、にちようびになにをしますか。"},
     {{{"They study math and play video games.", "かれらは、さんすうをべんきょうして、テレビゲームをします。"},
       {"They speak English.", "かれらは、えいごをはなします。"},
       {"They play soccer and baseball.", "かれらは、サッカーとやきゅうをします。"},
       {"They go to Hana's house.", "かれらは、はなのいえへいきます。"}}}},
    {{"Where does Bob go on Sundays?", "ボブは、にちようびにどこへいきますか。"},
     {{{"He goes to Hiroshi's house.", "かれは、ひろしのいえへいきます。"},
       {"He goes to Hana's house.", "かれは、はなのいえへいきます。"},
       {"He plays baseball with Hiroshi.", "かれは、ひろしとやきゅうをします。"},
       {"He doesn't like sports.", "かれは、スポーツがすきではありません。"}}}},
    {{"When is Hana's birthday?", "はなのたんじょうびは、いつですか。"},
     {{{"It is February 10.", "２がつとおかです。"},
       {"It is August 10.", "８がつとおかです。"},
       {"It is November 11.", "１１がつ１１にちです。"},
       {"It is September 17.", "９がつ１７にちです。"}}}},
    {{"How many candles is Hana's birthday cake?", "はなのたんじょうケーキは、いくつろうそくがありますか。"},
     {{{"They are eleven candles.", "１１ぽんの、ろうそくです。"},
       {"They are nine candles.", "９ほんの、ろうそくです。"},
       {"They are thirteen candles.", "１３ぼんの、ろうそくです。"},
       {"They are seven candles.", "７ほんの、ろうそくです。"}}}},
    {{"Who makes Hana's birthday cake?", "だれが、はなのたんじょうケーキをつくりますか。"},
     {{{"Mail does.", "メールです。"},
       {"Lisa does.", "リサです。"},
       {"Bob does.", "ボブです。"},
       {"Daniel does.", "ダニエルです。"}}}},
};
// clang-format on

} // namespace

// Sets no closeWord, choices, readerInterval, points or fullMarks, unlike whAnswerQuiz. Those keep
// the config's defaults, which have to suit rows of four answers and a total of nine questions.
// The 3 by 3 grid gives each question a cell, so a tenth question needs a larger grid.
ChoiceQuizConfig whQuestionQuiz() {
    // A copy, so the change below stays with this quiz and kConversationLayout keeps its values
    // for its other users.
    ChoiceLayout look = kConversationLayout;
    // Left 16 plus width 977 puts the right edge at 993; top 328 plus height 57 puts the bottom
    // edge at 385.
    look.question = {16, 328, 977, 57};
    return {
        .id = "しつもん3",
        .parent = "なにどこ",
        .folder = "\\situmon3\\",
        .questionPiece = "\\situmon3\\q",
        .layout = look,
        .cells = progressGrid(3, 3, 720, 80, 72),
        .questions = kQuestions,
    };
}

} // namespace zarnavel
