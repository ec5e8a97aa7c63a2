// かいわ3: the lines of the wh-question conversation, each with its speaker, its mouth frames and its picture
// steps. Every text stands as the screen shows it: its spaces place the break of the two-line English label.
#pragma once

#include "lessons/dialogue/conversation_script.h"

namespace zarnavel::kaiwa3 {

// clang-format off
inline constexpr std::array<ScriptLine, 50> kLines{{
    /* 1 */ {"Hi,Lisa.", "やあ、リサ。", kLeft, 4},
    /* 2 */ {"Hi,Hana.", "やあ、はな。", kRight, 4},
    /* 3 */ {"You are from Australia.", "あなたは、オーストラリアしゅっしんです。", kLeft, 8, {shows("Image7", "\\kaiwa3\\1.jpg ")}},
    /* 4 */ {"Yes.", "ええ。", kRight, 2},
    /* 5 */ {"Where are you from in Australia?", "オーストラリアの、どこしゅっしんですか。", kLeft, 10},
    /* 6 */ {"I am from Cairns.", "わたしは、ケアンズしゅっしんです。", kRight, 6, {shows("Image7", "\\kaiwa3\\2.jpg ")}},
    /* 7 */ {"I don't know it. What city is it?", "わたしは、それをしりません。それは、どんなまちですか。", kLeft, 16},
    /* 8 */ {"There are many mountains and sea.", "たくさんのやまと、うみがあります。", kRight, 12, {shows("Image7", "\\kaiwa3\\3.jpg ")}},
    /* 9 */ {"That's good.", "それは、いいですね。", kLeft, 4},
    /* 10 */ {"When do you go to sea?", "あなたは、いつうみにいきますか。", kLeft, 8, {cleared("Image7")}},
    /* 11 */ {"I go in February and I swim.", "わたしは、２がつにいって、およぎます。", kRight, 12, {shows("Image7", "\\kaiwa3\\4.jpg ")}},
    /* 12 */ {"Why do you swim?                 February is winter.", "なぜあなたは、およぐのですか。　２がつは、ふゆです。", kLeft, 16, {shows("Image7", "\\kaiwa3\\5.jpg ")}},
    /* 13 */ {"Yes. In Japan,February is winter.", "ええ。にっぽんでは、２がつはふゆです。", kRight, 16, {shows("Image7", "\\kaiwa3\\6.jpg ")}},
    /* 14 */ {"But in Australia,February is summer.", "しかし、オーストラリアでは、２がつはなつです。", kRight, 18},
    /* 15 */ {"Hi,Bob.", "やあ、ボブ。", kLeft, 4},
    /* 16 */ {"Hi,Mail.", "やあ、メール。", kRight, 4},
    /* 17 */ {"Where do you go on Sundays?", "あなたは、にちようびにどこへいきますか。", kLeft, 10, {shows("Image7", "\\kaiwa3\\101.jpg ")}},
    /* 18 */ {"I go to Hiroshi's house.", "わたしは、ひろしのいえへいきます。", kRight, 10, {shows("Image7", "\\kaiwa3\\102.jpg ")}},
    /* 19 */ {"Why?", "なぜ。", kLeft, 2},
    /* 20 */ {"I don't like math.", "わたしは、さんすうがすきではありません。", kRight, 6, {shows("Image7", "\\kaiwa3\\103.jpg ")}},
    /* 21 */ {"So,he teaches me it.", "だから、かれは、わたしにそれをおしえます。", kRight, 10, {shows("Image7", "\\kaiwa3\\104.jpg ")}},
    /* 22 */ {"You don't like sports,either.", "あなたは、スポーツもすきではありません。", kLeft, 10, {shows("Image7", "\\kaiwa3\\105.jpg ")}},
    /* 23 */ {"Hiroshi doesn't like it,either.", "ひろしも、それがすきではありません。", kRight, 10, {shows("Image7", "\\kaiwa3\\106.jpg ")}},
    /* 24 */ {"Who is Hiroshi?", "ひろしって、だれですか。", kLeft, 6},
    /* 25 */ {"He is Hana's sister's friend and       he is a junior high school student.", "かれは、はなのおねえさんのともだちで、ちゅうがくせいです。", kRight, 22},
    /* 26 */ {"      What do you do                        after you study math?", "あなたは、さんすうをべんきょうしたあと、なにをしますか。", kLeft, 16, {cleared("Image7")}},
    /* 27 */ {"      We play video games                        and eat some foods.       ", "わたしたちは、テレビゲームをして、いくらかのたべものをたべます。", kRight, 16, {shows("Image7", "\\kaiwa3\\107.jpg ")}},
    /* 28 */ {"      That's too bad.                       Do you play soccer or baseball?", "ひどすぎる。あなたたちは、サッカーかやきゅうをしますか。", kLeft, 18},
    /* 29 */ {"No,we don't. We don't like sports.", "いいえ、しません。わたしたちは、スポーツがすきではありません。", kRight, 16, {shows("Image7", "\\kaiwa3\\108.jpg ")}},
    /* 30 */ {"Hi,Mail.", "やあ、メール。", kLeft, 4},
    /* 31 */ {"Hi,Hana.", "やあ、はな。", kRight, 4},
    /* 32 */ {"      Mail...,do you know...                        what date is it today?     ", "メ－ル…、きょうは、なんがつなんにちか…あなたは、しっていますか。", kLeft, 18, {shows("Image7", "\\kaiwa3\\201.jpg ")}},
    /* 33 */ {"Sure. Today is February 10.", "もちろん。きょうは、２がつとおかです。", kRight, 12, {shows("Image7", "\\kaiwa3\\202.jpg ")}},
    /* 34 */ {"Happy birthday,Hana!", "たんじょうび、おめでとう、はな。", kRight, 8},
    /* 35 */ {"This is a present. Here you are.", "これは、プレゼントです。はい、どうぞ。", kRight, 16, {shows("Image7", "\\kaiwa3\\203.jpg ")}},
    /* 36 */ {"Thank you very much,Mail.", "とっても、ありがとう、メール。", kLeft, 8},
    /* 37 */ {"Open it.", "それを、あけてみて。", kRight, 4},
    /* 38 */ {"Yes. Oh,it is a big cake!", "ええ。まあ、それは、おおきなケーキです。", kLeft, 16, {shows("Image7", "\\kaiwa3\\204.jpg ")}},
    /* 39 */ {"Yes. I like cooking.", "ええ。わたしは、りょうりがすきです。", kRight, 8},
    /* 40 */ {"How do you make it?", "あなたは、それをどうやってつくりますか。", kLeft, 6},
    /* 41 */ {"      It is easy.                                Let's make cake together. ", "それは、かんたんです。いっしょに、ケーキをつくりましょう。", kRight, 12},
    /* 42 */ {"Sure.", "もちろん。", kLeft, 2},
    /* 43 */ {"How old are you?", "あなたは、なんさいですか。", kRight, 6, {cleared("Image7")}},
    /* 44 */ {"I am eleven today.", "わたしは、きょう１１さいです。", kLeft, 8, {shows("Image7", "\\kaiwa3\\205.jpg ")}},
    /* 45 */ {"Let's have a party.", "パーティーをしましょう。", kRight, 6, {cleared("Image7")}},
    /* 46 */ {"What time do you have a party?", "あなたは、なんじにパーティーをしますか。", kLeft, 10, {shows("Image7", "\\kaiwa3\\206.jpg ")}},
    /* 47 */ {"At two o'clock.", "２じ。", kRight, 6, {shows("Image7", "\\kaiwa3\\207.jpg ")}},
    /* 48 */ {"   I go to your house                         with Lisa and Bob and Daniel.", "わたしは、リサと、ボブと、ダニエルといっしょに、あなたのいえにいきます。", kRight, 22, {shows("Image7", "\\kaiwa3\\208.jpg ")}},
    /* 49 */ {"We put eleven candles on that cake.", "わたしたちは、あのケーキのうえに、１１ぽんのろうそくをのせます。", kRight, 16, {shows("Image7", "\\kaiwa3\\209.jpg "), shows("Image5", "\\kaiwa3\\cry.jpg ")}},
    /* 50 */ {"Oh,thank you very very much!", "まあ、とっても、とっても、ありがとう。", kLeft, 12, {shows("Image7", "\\kaiwa3\\210.jpg ")}},
}};
// clang-format on

} // namespace zarnavel::kaiwa3
