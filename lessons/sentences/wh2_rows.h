// The 26 questions of wh2 and their answers, as its labels show them: row k is question k, and
// answer k follows it. Questions 2 and 4 ask alike, and answers 12 and 16 say alike.
#pragma once

#include "lessons/sentences/wh_rows.h"

namespace zarnavel::wh2 {

// clang-format off
inline constexpr WhLines kQuestions{{
    {"Who are you?", "だれ　  ですか　　あなたは", "あなたは、だれですか。"},
    {"Who is he?", "だれ　ですか　かれは。", "かれは、だれですか。"},
    {"Who is she?", "だれ　ですか　かのじょは", "かのじょは、だれですか。"},
    {"Who is he?", "だれ　ですか　かれは", "かれは、だれですか。"},
    {"Who plays the violin?", "だれ　　　ひく　　　　　　バイオリンを　　　　", "だれが、バイオリンをひきますか。"},
    {"Who plays baseball?", "だれ　　　　　する　　　　　やきゅうを　　", "だれが、やきゅうをしますか。"},
    {"Who studies English?", "だれ　　　　べんきょうする　　　　えいごを　　", "だれが、えいごをべんきょうしますか。"},
    {"Who swims at swimming school?", "だれ　　　　およぐ　　　　で　　　　　　　　　スイミングスクール　　　　　　", "だれが、スイミングスクールでおよぎますか。"},
    {"Whose bag is this?", "だれの　かばん　ですか　これは", "これは、だれのかばんですか。"},
    {"Whose car is that?", "だれの　くるま　ですか　あれは", "あれは、だれのくるまですか。"},
    {"Whose candies are they?", "だれの　　　キャンディー　　　ですか　　　それらは", "それらは、だれのキャンディーですか。"},
    {"Whose umbrella is it?", "　　　　だれの　　　　　かさ　　　　　　　ですか　それは", "それは、だれのかさですか。"},
    {"Whose pen is this?", "　　だれの　　　ペン　　　ですか　これは", "これは、だれのペンですか。"},
    {"Which is a dog?", "どっち　ですか　いっぴきの　いぬは", "いぬは、どっちですか。"},
    {"Which is a boy?", "どっち　ですか　ひとりの　おとこのこは", "おとこのこは、どっちですか。"},
    {"Which is your pen?", "どっち　ですか　あなたの　ペンは", "あなたのペンは、どっちですか。"},
    {"Which do you like,soccer or baseball?", "どっち　ですか　あなたは　すき　　　　　サッカー　　　または　　　やきゅう", "あなたは、サッカ－かやきゅう、どっちがすきですか。"},
    {"Which do you play,soccer or tennis?", "どっち　ですか　あなたは　する　　　　　サッカー　　　または　　　　テニス", "あなたは、サッカ－かテニス、どっちをしますか。"},
    {"Which does Bob like,cooking or eating?", "どっち　　　ですか　　　　ボブは　　すき　　　　　りょうり　　　　　または　　たべること", "ボブは、りょうりかたべること、どっちがすきですか"},
    {"Which does Mail go,park or school?", "どっち　　　ですか　　　メールは　いく　　こうえん　　または　　　がっこう", "メールは、こうえんかがっこう、どっちへいきますか。"},
    {"How do you go to school?", "どのように　ですか　あなたは　いく　　へ　　　　　がっこう　　", "あなたは、どのようにがっこうへいきますか。"},
    {"How do you go to the park?", "どのように　ですか　あなたは　いく　　へ　　その　　　こうえん", "あなたは、どのようにこうえんへいきますか。"},
    {"How does Hana's father go to America?", "どのように　ですか　　はなの　　　　　おとうさんは　　　　いく　　へ　　　　　　　アメリカ　　", "はなのおとうさんは、どのようにアメリカへいきますか。"},
    {"How many candies?", "どのくらい　　　たくさん　　　キャンディー", "キャンディーは、いくつですか。"},
    {"How many balls does Lisa have?", "どのくらい　　たくさん　　ボール　　ですか　　リサは　　　もっている", "リサは、いくつのボールをもっていますか。"},
    {"How much is this book?", "どのくらい　　たくさん　　ですか　　　この　　　ほんは", "このほんは、いくらですか。"},
}};

// Row k answers row k of kQuestions, and the match is by position alone, so a row moved in one
// table must move in the other. Row 26, for instance, sits at index 25 in both: "How much is this
// book?" and "It is six hundred yen." The array has a fixed length of 26: one row too many does
// not compile, but one too few does, leaving the last row with empty texts. The wide spaces in a
// gloss push each Japanese word under its English word, so trimming them breaks the alignment. The
// english text also gives the words of the recording.
inline constexpr WhLines kAnswers{{
    {"I am Mail.", "わたしは　です　　　メール　　　", "わたしは、メールです。"},
    {"He is our teacher.", "かれは　です　わたしたちの　　　せんせい　　　", "かれは、わたしたちのせんせいです。"},
    {"She is Hana's young sister.", "かのじょは　　です　　　はなの　　　　　　　　　　いもうと　　　　　　　　", "かのじょは、はなのいもうとです。"},
    {"He is our friend Bob.", "かれは　　です　　わたしたちの　　ともだちの　　ボブ　", "かれは、わたしたちのともだちのボブです。"},
    {"Lisa does.", "リサ　　　する", "リサが、ひきます。"},
    {"Daniel does.", "ダニエル　　　する", "ダニエルが、します。"},
    {"Hana does.", "はな　　　する", "はなが、します。"},
    {"Hana's old sister does.", "はなの　　　　　　おねえさんが　　　　　　する　　", "はなのおねえさんが、およぎます。"},
    {"It is Mail's.", "それは　です　メールのもの", "それは、メールのものです。"},
    {"It is Hana's father's.", "それは　です　　　はなの　　　おとうさんのもの　　　", "それは、はなのおとうさんのものです。"},
    {"They are Bob's.", "それらは　　です　　ボブのもの", "それらは、ボブのものです。"},
    {"It is mine.", "それは　です　　わたしのもの　　", "それは、わたしのものです。"},
    {"It is yours.", "それは　です　　あなたのもの　　", "それは、あなたのものです。"},
    {"It is a dog.", "それは　です　いっぴきの　いぬ", "それは、いっぴきのいぬです。"},
    {"He is a boy.", "かれは　です　ひとりの　おとこのこ", "かれは、おとこのこです。"},
    {"It is mine.", "それは　です　わたしのもの", "それは、わたしのものです。"},
    {"I like baseball.", "わたしは　すきです　　　やきゅうが　　　　　　", "わたしは、やきゅうがすきです。"},
    {"I play tennis.", "わたしは　する　　　　　テニスを　　　　　", "わたしは、テニスをします。"},
    {"He likes eating.", "かれは　　すきです　　たべることが", "かれは、たべることがすきです。"},
    {"She goes to the park.", "かのじょは　　いく　　　　へ　　　その　　　　こうえん　　　", "かのじょは、こうえんへいきます。"},
    {"I go to school by walk.", "わたしは　いく　　へ　　　がっこう　　　　で　　　　あるく　　　　", "わたしは、がっこうへあるいていきます。"},
    {"I go to the park by bike.", "わたしは　いく　　へ　　　その　　　　こうえん　　で　　　じてんしゃ　　", "わたしは、こうえんへじてんしゃでいきます。"},
    {"He goes to America by plane.", "かれは　　　いく　　　へ　　　　　　アメリカ　　　　　で　　　　ひこうき　　", "かれは、アメリカへひこうきでいきます。"},
    {"They are nine candies.", "それらは　　です　　ここのつの　　キャンディー", "それらは、ここのつのキャンディーです。"},
    {"She has thirty balls.", "かのじょは　　もっている　　３０この　　ボールを", "かのじょは、３０このボールをもっています。"},
    {"It is six hundred yen.", "それは　です　　　　　　　　　６００　　　　　　　　えん　　", "それは、６００えんです。"},
}};
// clang-format on

} // namespace zarnavel::wh2
