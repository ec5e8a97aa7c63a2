// かいわ: the lines of the be-verb conversation, each with its speaker, its mouth frames and its picture
// steps. Every text stands as the screen shows it: its spaces place the break of the two-line English label.
#pragma once

#include "lessons/dialogue/conversation_script.h"

namespace zarnavel::kaiwa {

// clang-format off
inline constexpr std::array<ScriptLine, 46> kLines{{
    /* 1 */ {"Hello,Hana.", "こんにちは、はな。", kRight, 4},
    /* 2 */ {"Hello,Mail.", "こんにちは、メール。", kLeft, 4},
    /* 3 */ {"How are you?", "げんきですか。", kRight, 6},
    /* 4 */ {"Fine,thank you. And you?", "ありがとう、げんきです。　あなたは。", kLeft, 8},
    /* 5 */ {"I'm fine,too. Thank you.", "わたしも、げんきです。　ありがとう。", kRight, 8},
    /* 6 */ {"Oh,your bag is nice.", "まあ。　あなたのかばんは、すてきです。", kRight, 8, {shows("Image7", "\\kaiwa\\bag.jpg ")}},
    /* 7 */ {"Thank you.", "ありがとう。", kLeft, 4},
    /* 8 */ {"But this is not my bag.", "でもこれは、わたしのかばんではありません。", kLeft, 10},
    /* 9 */ {"It is my old sister's bag.", "それは、わたしのおねえさんの　かばんです。", kLeft, 10, {shows("Image7", "\\kaiwa\\sisterbag.jpg ")}},
    /* 10 */ {"My bag is pink and small.", "わたしのかばんは、ももいろで　ちいさいです。", kLeft, 12, {shows("Image7", "\\kaiwa\\pinkbag.jpg ")}},
    /* 11 */ {"Is your bag pink,too?", "あなたのかばんも、ももいろですか。", kLeft, 8},
    /* 12 */ {"No,it is not. It is green.", "いいえ、ちがいます。　それは、みどりいろです。", kRight, 10, {shows("Image7", "\\kaiwa\\greenbag.jpg ")}},
    /* 13 */ {"That is nice.", "それは、すてきです。", kLeft, 6},
    /* 14 */ {"Goodbye,Hana.", "さようなら、はな。", kRight, 6, {cleared("Image7")}},
    /* 15 */ {"See you.", "またね。", kLeft, 4},
    /* 16 */ {"Hello. My name is Daniel.", "こんにちは。　わたしのなまえは、ダニエルです。", kRight, 8},
    /* 17 */ {"Nice to meet you.", "はじめまして。", kRight, 8},
    /* 18 */ {"Hello.", "こんにちは。", kLeft, 2},
    /* 19 */ {"My name is Hiroshi.", "わたしのなまえは、ひろしです。", kLeft, 8},
    /* 20 */ {"Nice to meet you,too.", "こちらこそ、はじめまして。", kLeft, 8},
    /* 21 */ {"Are you from America?", "あなたは、アメリカしゅっしんですか？", kLeft, 8},
    /* 22 */ {"Yes,I am.", "はい、そうです。", kRight, 6, {shows("Image7", "\\kaiwa\\america.jpg ")}},
    /* 23 */ {"I am from Chicago.", "わたしは、シカゴしゅっしんです。", kRight, 8},
    /* 24 */ {"Is this your bat?", "これは、あなたのバットですか。", kLeft, 8, {shows("Image7", "\\kaiwa\\bad.jpg ")}},
    /* 25 */ {"Yes,it is.", "はい、そうです。", kRight, 6},
    /* 26 */ {"I am a baseball player. And you?", "わたしは、やきゅうのせんしゅです。　あなたは。", kRight, 12, {shows("Image7", "\\kaiwa\\d10.jpg ")}},
    /* 27 */ {"No. I am not a baseball player.", "いいえ。　わたしは、やきゅうのせんしゅでは　ありません。", kLeft, 12, {cleared("Image7")}},
    /* 28 */ {"Let's play baseball.", "やきゅうをしよう。", kRight, 8},
    /* 29 */ {"Um... O.K. Let's go.", "うぅん。　いいですよ。　いきましょう。", kLeft, 8},
    /* 30 */ {"Hi,Bob.", "やあ、ボブ。", kLeft, 4},
    /* 31 */ {"They are my family.", "かれらは、わたしのかぞくです。", kLeft, 8, {shows("Image7", "\\kaiwa\\family.jpg ")}},
    /* 32 */ {"Are they your father and mother?", "かれらは、あなたの　おとうさんとおかあさんですか。", kRight, 10, {shows("Image7", "\\kaiwa\\parents.jpg ")}},
    /* 33 */ {"Yes,they are.", "はい、そうです。", kLeft, 6},
    /* 34 */ {"My father is an English teacher.", "わたしのおとうさんは、えいごのせんせいです。", kLeft, 10, {shows("Image7", "\\kaiwa\\teacher.jpg ")}},
    /* 35 */ {"How many sisters?", "なんにんしまいですか。", kRight, 6, {shows("Image7", "\\kaiwa\\family.jpg ")}},
    /* 36 */ {"Three sisters.", "さんにんしまいです。", kLeft, 4, {shows("Image7", "\\kaiwa\\sisters.jpg ")}},
    /* 37 */ {"My old sister,young sister and me.", "わたしのおねえさん、いもうと、それにわたしです。", kLeft, 16},
    /* 38 */ {"Is she your old sister?", "かのじょは、あなたのおねえさんですか。", kRight, 8, {shows("Image7", "\\kaiwa\\oldsister.jpg ")}},
    /* 39 */ {"Yes,she is.", "はい、そうです。", kLeft, 6},
    /* 40 */ {"She is Yuki.", "かのじょは、ゆきです。", kLeft, 6},
    /* 41 */ {"She is a junior high school student.", "かのじょは、ちゅうがくせいです。", kLeft, 10},
    /* 42 */ {"Is your grandfather kind?", "あなたのおじいさんは、やさしいですか。", kRight, 8, {shows("Image7", "\\doubutu\\20.jpg ")}},
    /* 43 */ {"Yes,he is.", "はい、そうです。", kLeft, 6},
    /* 44 */ {"He is very kind.", "かれは、とてもやさしいです。", kLeft, 8},
    /* 45 */ {"Thank you,Hana.", "ありがとう、はな。", kRight, 4, {cleared("Image7")}},
    /* 46 */ {"Thank you.", "ありがとう。", kLeft, 2},
}};
// clang-format on

} // namespace zarnavel::kaiwa
