// The 26 questions of wh1 and their answers, as its labels show them: row k is question k, and
// answer k follows it. Questions 1 and 4 ask alike and differ in their answers.
#pragma once

#include "lessons/sentences/wh_rows.h"

namespace zarnavel::wh1 {

// clang-format off
inline constexpr WhLines kQuestions{{
    {"What is this?", "なに　　　ですか　　　これは", "これは、なんですか。"},
    {"What is that?", "なに　　　ですか　　　あれは", "あれは、なんですか"},
    {"What is it?", "なに　　　ですか　それは", "それは、なんですか"},
    {"What is this?", "なに　　　ですか　　これは", "これは、なんですか。"},
    {"What color is this?", "なに　　　　いろ　　　ですか　　　これは", "これは、なにいろですか。"},
    {"What time is it?", "なに　　　　じかん　ですか　それは", "なんじですか。"},
    {"What do you play?", "なに　　ですか　　あなたは　　する", "あなたは、なにをしますか。"},
    {"What do you have?", "なに　　　ですか　　あなたは　　かっている", "あなたは、なにをかっていますか。"},
    {"What do you study?", "なに　　　　ですか　あなたは　　　べんきょうする", "あなたは、なにをべんきょうしますか。"},
    {"What does Bob play?", "なに　　ですか　　　ボブは　　　する", "ボブは、なにをしますか。"},
    {"What does Lisa have?", "なに　　ですか　　　リサは　　　もっている", "リサは、なにをもっていますか。"},
    {"What does Hana study?", "なに　　　ですか　　　　はなは　　　べんきょうする", "はなは、なにをべんきょうしますか。"},
    {"What does Bob like?", "なに　　ですか　　　ボブは　　　すき", "ボブは、なにがすきですか。"},
    {"Where is Mail?", "どこ　　　　ですか　メールは", "メールは、どこですか。"},
    {"Where is Lisa?", "どこ　　　　ですか　　リサは", "リサは、どこですか。"},
    {"Where is an apple?", "どこ　　ですか　　ひとつの　　りんごは", "りんごは、どこですか。"},
    {"Where are any candies?", "どこ　　　　ですか　いくつかの　　キャンディーは", "キャンディーは、どこですか。"},
    {"Where do you play soccer?", "どこ　　ですか　　あなたは　　する　　サッカーを", "あなたは、どこでサッカーをしますか。"},
    {"Where do you go?", "どこ　　ですか　　あなたは　　いく", "あなたは、どこへいきますか。"},
    {"Where does Daniel play baseball?", "どこ　　　　ですか　　　ダニエルは　　　する　　　やきゅうを", "ダニエルは、どこでやきゅうをしますか。"},
    {"Where does Lisa go?", "どこ　　　　ですか　　　　リサは　　　　いく", "リサは、どこにいきますか。"},
    {"When is your birthday?", "いつ　　ですか　　あなたの　　たんじょうびは", "あなたのたんじょうびは、いつですか。"},
    {"When do you play baseball?", "いつ　　　ですか　　　あなたは　　する　　　　やきゅうを　　", "あなたは、いつやきゅうをしますか。"},
    {"When do you swim?", "いつ　　ですか　　あなたは　　およぐ", "あなたは、いつおよぎますか。"},
    {"When does Daniel run?", "いつ　　ですか　　　　ダニエルは　　はしる　　", "ダニエルは、いつはしりますか。"},
    {"When does Mail cook?", "いつ　　　　　ですか　　メールは　　りょうりする", "メールは、いつりょうりをしますか。"},
}};

// Nothing but position ties an answer to its question, so insert, move or remove rows in both
// tables together. Questions 1 and 4 show why: the same "What is this?" is answered by an apple in
// row 1 and a piano in row 4. The second column sets Japanese words in English order, the third is
// the natural sentence. Wording also decides what a picture must show under expectShowsItsWords:
// "three thirty" asks for a clock at 3:30, "February 10" for that calendar page, "Tuesdays and
// Fridays" for both days, and すき for the liking mark.
inline constexpr WhLines kAnswers{{
    {"It is an apple.", "それは　です　ひとつの　りんご　　", "それは、りんごです。"},
    {"It is a cat.", "それは　です　いっぴきの　ねこ　　", "それは、ねこです。"},
    {"It is an orange.", "それは　です　ひとつの　　　みかん　　　", "それは、みかんです。"},
    {"It is a piano.", "それは　です　ひとつの　　ピアノ　", "それは、ピアノです。"},
    {"It is red.", "それは　です　あかい　　", "それは、あかいです。"},
    {"It is three thirty.", "それは　です　　　　　３じ　　　　３０ぷん　　　", "３じ３０ぷんです。"},
    {"I play baseball.", "わたしは　する　　　　　やきゅうを　　　　", "わたしは、やきゅうをします。"},
    {"I have a hamster.", "わたしは　かっている　いっぴきの　ハムスターを　", "わたしは、ハムスターをかっています。"},
    {"I study English.", "わたしは　べんきょうする　　　えいごを　　", "わたしは、えいごをべんきょうします。"},
    {"He plays soccer.", "かれは　　　　する　　　　サッカーを　　", "かれは、サッカーをします。"},
    {"She has a violin.", "かのじょは　　もっている　ひとつの　バイオリンを　　", "かのじょは、バイオリンをもっています。"},
    {"She studies English.", "かのじょは　　　べんきょうする　　　えいごを　　", "かのじょは、えいごをべんきょうします。"},
    {"He likes foods.", "かれは　　すきです　　たべものが", "かれは、たべものがすきです。"},
    {"She is in the kitchen.", "かのじょは　　いる　なかに　その　　　　　　だいどころ　　", "かのじょは、だいどころにいます。"},
    {"She is in Hana's house.", "かのじょは　いる　なかに　　　　はなの　　　　　いえの　　　　", "かのじょは、はなのいえにいます。"},
    {"It is on the table.", "それは　ある　うえに　その　　テーブルの　　", "それは、テーブルのうえにあります。"},
    {"They are in Bob's pocket.", "それらは　　ある　なかに　　　ボブの　　　ポケットの　　", "それらは、ボブのポケットのなかにあります。"},
    {"I play it at school.", "わたしは　する　それを　　で　　　　　がっこう　　　　", "わたしは、それをがっこうでします。"},
    {"I go to the park.", "わたしは　　いく　　へ　　その　　　　こうえん　　　", "わたしは、こうえんへいきます。"},
    {"He plays it in the park.", "かれは　　する　それを　なかで　その　　こうえん　　", "かれは、こうえんでそれをします。"},
    {"She goes to Hana's house.", "かのじょは　　　いく　　　へ　　　　　はなの　　　　　いえ　　　", "かのじょは、はなのいえへいきます。"},
    {"It is February 10.", "それは　です　　　　　２がつ　　　　　とおか　　", "２がつとおかです。"},
    {"I play it after school.", "わたしは　　する　　それを　　　あとで　　　がっこうの　　　　", "わたしは、それをほうかごにします。"},
    {"I swim on Tuesdays and Fridays.", "わたしは　　　およぐ　　　に　　　　　　かようび　　　　　　と　　　　　　きんようび　　　　　", "わたしは、かようびときんようびに　およぎます。"},
    {"He runs on Sundays.", "かれは　　はしる　　　に　　　　にちようび　　　　", "かれは、にちようびにはしります。"},
    {"She cooks every day.", "かのじょは　　　りょうりをする　　　　まい　　　　にち　　　　", "かのじょは、まいにちりょうりをします。"},
}};
// clang-format on

} // namespace zarnavel::wh1
