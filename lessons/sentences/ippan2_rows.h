// いっぱん2: the content of the second general-verb sentence lesson (one third person).
#pragma once

#include "lessons/sentences/sentence_rows.h"

namespace zarnavel::ippan2 {

// The values are positions in kAnswers, so the enumerators and the rows there have to keep the
// same order: She is 0 and stands for "she does", He is 1 and stands for "he does". The enum is
// unscoped with int underneath, so its names go into the int array kSubjects without a cast.
// Sentence 5 is about Daniel: kSubjects[4] is He, or 1, and kAnswers[1] holds 88.wav for yes and
// 89.wav for no. Sentence 20 is about a mother: kSubjects[19] is She, which gives 90.wav and
// 91.wav. The notes in kAnswerNotes spell out the same pronoun, so a changed subject has to change
// in both tables.
enum Subject : int { She, He };

// clang-format off
/// The yes and the no answer of each answer subject.
inline constexpr std::array<AnswerSubject, 2> kAnswers{{
    /* She */ {{"\\ippan-2\\90.wav", "Yes,she does.", "はい　　　かのじょは　　　する", ""},
        {"\\ippan-2\\91.wav", "No,she doesn't.", "いいえ　かのじょは　　しない　　　", ""}},
    /* He */ {{"\\ippan-2\\88.wav", "Yes,he does.", "はい　　かれは　　する", ""},
        {"\\ippan-2\\89.wav", "No,he doesn't.", "いいえ　　かれは　　　しない　　　　", ""}},
}};

/// The answer subject of sentence k, at k - 1.
inline constexpr std::array<int, 27> kSubjects{
    She, She, She, She, He, He, He, She, She,
    She, He, He, He, He, He, She, She, She,
    She, She, He, She, She, He, He, He, He,
};

/// The note after each sentence's answers, by the person it asks about.
inline constexpr std::array<SharedTexts, 12> kAnswerNotes{{
    {{1, 2, 3, 4}, {"「はなは～？」ときかれているので「かのじょは～する。」（she does）とこたえる。", "「はなは～？」ときかれているので「かのじょは～しない。」（she doesn't）とこたえる。"}},
    {{5, 6, 7}, {"「ダニエルは～？」ときかれているので「かれは～する。」（he does）とこたえる。", "「ダニエルは～？」ときかれているので「かれは～しない。」（he doesn't）とこたえる。"}},
    {{8, 9, 10}, {"「メールは～？」ときかれているので「かのじょは～する。」（she does）とこたえる。", "「メールは～？」ときかれているので「かのじょは～しない。」（she doesn't）とこたえる。"}},
    {{11, 12, 13, 14, 15}, {"「ボブは～？」ときかれているので「かれは～する。」（he does）とこたえる。", "「ボブは～？」ときかれているので「かれは～しない。」（he doesn't）とこたえる。"}},
    {{16, 17, 18, 19}, {"「リサは～？」ときかれているので「かのじょは～する。」（she does）とこたえる。", "「リサは～？」ときかれているので「かのじょは～しない。」（she doesn't）とこたえる。"}},
    {{20}, {"「わたしのおかあさんはは～？」  ときかれているので「かのじょは～する。」（she does）とこたえる。", "「わたしのおかあさんはは～？」ときかれているので「かのじょは～しない。」（she doesn't）とこたえる。"}},
    {{21}, {"「あなたのおとうさんは～？」ときかれているので「かれは～する。」（he does）とこたえる。", "「あなたのおとうさんは～？」ときかれているので「かれは～しない。」（he doesn't）とこたえる。"}},
    {{22}, {"「はなのおねえさんは～？」ときかれているので「かのじょは～する。」（she does）とこたえる。", "「はなのおねえさんは～？」  ときかれているので「かのじょは～しない。」（she doesn't）とこたえる。"}},
    {{23}, {"「かのじょは～？」ときかれているので「かのじょは～する。」（she does）とこたえる。", "「かのじょは～？」ときかれているので「かのじょは～しない。」（she doesn't）とこたえる。"}},
    {{24}, {"「そのせいと（おとこのこ）は～？」ときかれているので「かれは～する。」（he does）とこたえる。", "「そのせいと（おとこのこ）は～？」ときかれているので「かれは～しない。」（he doesn't）とこたえる。"}},
    {{25, 27}, {"「かれは～？」ときかれているので「かれは～する。」（he does）とこたえる。", "「かれは～？」ときかれているので「かれは～しない。」（he doesn't）とこたえる。"}},
    {{26}, {"「わたしたちの（おとこの）せんせいは～？」ときかれているので「かれは～する。」（he does）とこたえる。", "「わたしたちの（おとこの）せんせいは～？」ときかれているので「かれは～しない。」（he doesn't）とこたえる。"}},
}};

/// The Japanese answer of each sentence.
inline constexpr std::array<SharedTexts, 12> kJapaneseAnswers{{
    {{1}, {"はい、ひきます。", "いいえ、ひきません。"}},
    {{2, 6, 8, 12, 13, 16}, {"はい、すきです。", "いいえ、すきではありません。"}},
    {{3, 24}, {"はい、もっています。", "いいえ、もっていません。"}},
    {{4, 5, 11, 18, 25, 27}, {"はい、します。", "いいえ、しません。"}},
    {{7, 26}, {"はい、はなします。", "いいえ、はなしません。"}},
    {{9, 20}, {"はい、つくります。", "いいえ、つくりません。"}},
    {{10}, {"はい、みます。", "いいえ、みません。"}},
    {{14}, {"はい、たべます。", "いいえ、たべません。"}},
    {{15, 19, 22}, {"はい、いきます。", "いいえ、いきません。"}},
    {{17}, {"はい、ききます。", "いいえ、ききません。"}},
    {{21}, {"はい、うんてんします。", "いいえ、うんてんしません。"}},
    {{23}, {"はい、およぎます。", "いいえ、およぎません。"}},
}};

// Each row holds the English, its gloss, the Japanese translation and a grammar note, which is
// empty where there is none. The gloss follows the English word order and the translation the
// Japanese one; the wide spaces in the gloss are layout, spreading its words out under the
// English. Row k is tied by position to picture k, recording k, kSubjects[k - 1] and row k of
// kQuestions and kNegatives, and by number to the lists in kAnswerNotes and kJapaneseAnswers.
// Moving or inserting a row therefore means changing all of these. Row 9 says "some hamburgers",
// and its picture shows three.
inline constexpr SentenceForms kStatements{{
    /*  1 */ {"Hana plays the piano after school.", "　　はなは　 　　　　ひく　　　　　　ピアノを　　　　　　　あとで　　　　　　がっこうの　　", "はなは、ほうかご　ピアノをひきます。", "「はな」は、I(わたし) ,You（あなた）いがいでひとりなので、「どうする」のplayにsをつけて、playsになる。"},
    /*  2 */ {"Hana likes playing the piano.", "はなは　　　すきです　　　　　ひくことが　　　　ピアノを　　　　", "はなは、ピアノをひくことがすきです。", "play（する）は、ingがつくと、playing（すること）になる。"},
    /*  3 */ {"Hana has two sisters.", "はなは　　もっている　ふたりの　　　しまいたち", "はなは、ふたりのしまいがいます。", "have（もっている）にsをつけるとhavesではなく、hasになる。"},
    /*  4 */ {"Hana studies English every day.", "はなは　　べんきょうする　　　　えいごを　　　　　　　まい　　　　にち", "はなは、まいにち　えいごをべんきょうします。", "study（べんきょうする）にsをつけると、studysではなく、studiesになる。"},
    /*  5 */ {"Daniel plays baseball.", "ダニエルは　　　　　する　　　　　やきゅうを　　　", "ダニエルは、やきゅうをします。", ""},
    /*  6 */ {"Daniel likes playing baseball.", "ダニエルは　　　　すきです　　　　することが　　　　やきゅうを　　　", "ダニエルは、やきゅうをすることがすきです。", "play（する）は、ingがつくと、playing（すること）になる。"},
    /*  7 */ {"Daniel speaks English.", "ダニエルは　　　　はなす　　　　えいごを　　", "ダニエルは、えいごをはなします。", ""},
    /*  8 */ {"Mail likes cooking.", "メールは　　すきです　　　　りょうりが　　　", "メールは、りょうりがすきです。", ""},
    /*  9 */ {"Mail makes some hamburgers.", "メールは　　　つくる　　　　　いくつかの　　　　ハンバーガーを　　　　", "メールは、いくつかのハンバーガーをつくります。", "hamburger（ハンバーガー）は、ふたついじょうあるので、sをつける。"},
    /* 10 */ {"Mail watches the movie.", "メールは　　　　　　みる　　　　　　　その　　　えいがを　　", "メールは、えいがをみます。", "watch（みる）は、sではなく、esをつける。"},
    /* 11 */ {"Bob plays soccer.", "ボブは　　　　する　　　　サッカーを　　　", "ボブは、サッカーをします。", ""},
    /* 12 */ {"Bob likes foods.", "ボブは　　　すきです　　　たべものが", "ボブは、たべものがすきです。", "food（たべもの）は、ひとつだけでないから、foodにs（ふたついじょうある）がつく。"},
    /* 13 */ {"Bob likes candies.", "ボブは　　　すきです　　キャンディーが", "ボブは、キャンディーがすきです。", "candy（キャンディー）は、ひとつだけでないから、candyにs（ふたついじょうある）がつく。"},
    /* 14 */ {"Bob eats an apple.", "ボブは　　　たべる　　ひとつの　りんごを", "ボブは、りんごをたべます。", ""},
    /* 15 */ {"Bob goes to foods shop.", "ボブは　　　　いく　　　～へ　　たべものの　　みせ　　", "ボブは、たべものやへいきます。", "go（いく）は、sではなく、esをつける。"},
    /* 16 */ {"Lisa likes music.", "リサは　　すきです　　おんがくが", "リサは、おんがくがすきです。", ""},
    /* 17 */ {"Lisa listens to CDs every day.", "リサは　　　　　きく　　　　　～を　　　ＣＤ　　　　　まい　　　　にち　　　", "リサは、まいにちＣＤをききます。", "CDは、ひとつだけでないから、CDにs（ふたついじょうある）がつく。"},
    /* 18 */ {"Lisa plays the violin.", "リサは　　　　ひく　　　　　バイオリンを　　　　", "リサは、バイオリンをひきます。", ""},
    /* 19 */ {"Lisa goes to school.", "リサは　　　いく　　　　～へ　　　　がっこう　", "リサは、がっこうへいきます。", "go（いく）は、sではなく、esをつける。"},
    /* 20 */ {"My mother makes lunch.", "わたしの　　おかあさんは　　　　つくる　　　ひるごはんを", "わたしのおかあさんは、ひるごはんをつくります。", ""},
    /* 21 */ {"Your father drives the car.", "あなたの　　おとうさんは　　　うんてんする　　その　　くるまを", "あなたのおとうさんは、くるまをうんてんします。", ""},
    /* 22 */ {"Hana's sister goes to swimming school.", "はなの　　　　　おねえさんは　　　いく　　　～へ　　　　　　　　　スイミングスクール　　　　　", "はなのおねえさんは、スイミングスクールへいきます。", ""},
    /* 23 */ {"She swims.", "かのじょは　　　およぐ　　　　", "かのじょは、およぎます。", ""},
    /* 24 */ {"The student has a ball.", "　　　その　　　　　せいとは　　　もっている　ひとつの　ボールを", "せいとは、ボールをもっています。", "have（もっている）にsをつけるとhavesではなく、hasになる。"},
    /* 25 */ {"He plays baseball with Daniel.", "かれは　　　　する　　　やきゅうを　　　　～といっしょに　　　ダニエル　　", "かれは、ダニエルといっしょに　やきゅうをします。", ""},
    /* 26 */ {"Our teacher speaks English at school.", "わたしたちの　せんせいは　　　　　　はなす　　　　えいごを　　　　～で　　　がっこう　　　", "わたしたちのせんせいは、がっこうで　えいごをはなします。", ""},
    /* 27 */ {"He plays the guitar.", "かれは　　　ひく　　　　　　　ギターを　　　　　　　", "かれは、ギターをひきます。", ""},
}};

// Row k asks about statement k: Does goes in front and the verb returns to its base form, so "Hana
// has two sisters." becomes "Does Hana have two sisters?" and studies becomes study. Row 9 also
// turns some into any, which its note explains. The gloss starts with ますか because it stands under
// Does, while the translation keeps its question ending at the end of the sentence. The recording
// of row k has number k + 27, so question 9 is 36.wav, and its spoken text is made from the
// English here. The picture is the statement's own, so both rows must stay about the same scene.
inline constexpr SentenceForms kQuestions{{
    /*  1 */ {"Does Hana play the piano after school?", "ますか　　　　はなは　 　　　　ひく　　　　　　ピアノを　　　　　　　あとで　　　　　　がっこうの　　", "はなは、ほうかご　ピアノをひきますか。", "Doesがあるから、playsのsはない。"},
    /*  2 */ {"Does Hana like playing the piano?", "ますか　　はなは　　　すきです　　　　　ひくことが　　　　ピアノを　　　　", "はなは、ピアノをひくことがすきですか。", ""},
    /*  3 */ {"Does Hana have two sisters?", "ますか　　はなは　　　　もっている　ふたりの　　　しまいたち", "はなは、ふたりのしまいがいますか。", "Doesがあるからhasのsをとる。とったものは、haveにもどる。"},
    /*  4 */ {"Does Hana study English every day?", "ますか　　はなは　　べんきょうする　　　　えいごを　　　　　　　まい　　　　にち", "はなは、まいにち　えいごをべんきょうしますか。", "Doesがあるから、studiesのsをとる。とったものは、studyにもどる。"},
    /*  5 */ {"Does Daniel play baseball?", "ますか　　　ダニエルは　　　　する　　　　　やきゅうを　　　", "ダニエルは、やきゅうをしますか。", ""},
    /*  6 */ {"Does Daniel like playing baseball?", "ますか　　　ダニエルは　　　すきです　　　　することが　　　　やきゅうを　　　", "ダニエルは、やきゅうをすることがすきですか。", ""},
    /*  7 */ {"Does Daniel speak English?", "ますか　　ダニエルは　　　　はなす　　　　えいごを　　", "ダニエルは、えいごをはなしますか。", ""},
    /*  8 */ {"Does Mail like cooking?", "ますか　　　　メールは　すきです　　　　りょうりが　　　", "メールは、りょうりがすきですか。", ""},
    /*  9 */ {"Does Mail make any hamburgers?", "ますか　　　　メールは　　　つくる　　　いくつかの　　　　ハンバーガーを　　　　", "メールは、いくつかのハンバーガーをつくりますか。", "「～ますか。」ときくぶんのとき、some（いくらかの）は、any（いくらかの）にかわる。"},
    /* 10 */ {"Does Mail watch the movie?", "ますか　　　　メールは　　　みる　　　　　　　その　　　えいがを　　", "メールは、えいがをみますか。", "Doesがあるから、watchesのsをとる。とったものは、watchにもどる。"},
    /* 11 */ {"Does Bob play soccer?", "ますか　　　　ボブは　　　　する　　　　サッカーを　　　", "ボブは、サッカーをしますか。", ""},
    /* 12 */ {"Does Bob like foods?", "ますか　　　　ボブは　　　すきです　　　たべものが", "ボブは、たべものがすきですか。", ""},
    /* 13 */ {"Does Bob like candies?", "ますか　　　　ボブは　　　すきです　　キャンディーが", "ボブは、キャンディーがすきですか。", ""},
    /* 14 */ {"Does Bob eat an apple?", "ますか　　　　ボブは　　　たべる　　ひとつの　りんごを", "ボブは、りんごをたべますか。", ""},
    /* 15 */ {"Does Bob go to foods shop?", "ますか　　　　ボブは　　　　いく　～へ　　　たべものの　　みせ　　　　", "ボブは、たべものやへいきますか。", "Doesがあるから、goesのsをとる。とったものは、goにもどる。"},
    /* 16 */ {"Does Lisa like music?", "ますか　　リサは　　すきです　　おんがくが", "リサは、おんがくがすきですか。", ""},
    /* 17 */ {"Does Lisa listen to CDs every day?", "ますか　　　　リサは　　　　　きく　　　　　～を　　　ＣＤ　　　　　まい　　　　にち　　　", "リサは、まいにちＣＤをききますか。", ""},
    /* 18 */ {"Does Lisa play the violin?", "ますか　　　　リサは　　　　ひく　　　　　バイオリンを　　　　", "リサは、バイオリンをひきますか。", ""},
    /* 19 */ {"Does Lisa go to school?", "ますか　　　　リサは　　　いく　　　　～へ　　　　がっこう　", "リサは、がっこうへいきますか。", "Doesがあるからgoesのsをとる。とったものは、goにもどる。"},
    /* 20 */ {"Does my mother make lunch?", "ますか　　わたしの　　おかあさんは　　　　つくる　　　ひるごはんを", "わたしのおかあさんは、ひるごはんをつくりますか。", ""},
    /* 21 */ {"Does your father drive the car?", "ますか　　　　あなたの　　おとうさんは　　　うんてんする　　その　　くるまを", "あなたのおとうさんは、くるまをうんてんしますか。", ""},
    /* 22 */ {"Does Hana's sister go to swimming school?", "ますか　　　　はなの　　　　　おねえさんは　　　いく　　　～へ　　　　　　　　　スイミングスクール　　　　　", "はなのおねえさんは、スイミングスクールへいきますか。", "Doesがあるからgoesのsをとる。とったものは、goにもどる。"},
    /* 23 */ {"Does she swim?", "　　ますか　　　かのじょは　　　およぐ　　　　", "かのじょは、およぎますか。", ""},
    /* 24 */ {"Does the student have a ball?", "ますか　　　　　その　　　　　せいとは　　　もっている　ひとつの　ボールを", "せいとは、ボールをもっていますか。", "Doesがあるからhasのsをとる。とったものは、haveにもどる。"},
    /* 25 */ {"Does he play baseball with Daniel?", "ますか　　　　かれは　　する　　　やきゅうを　　　　～といっしょに　　　ダニエル　　", "かれは、ダニエルといっしょに　やきゅうをしますか。", ""},
    /* 26 */ {"Does our teacher speak English at school?", "ますか　　わたしたちの　せんせいは　　　　　　はなす　　　　えいごを　　　　～で　　　がっこう　　　", "わたしたちのせんせいは、がっこうで　えいごをはなしますか。", ""},
    /* 27 */ {"Does he play the guitar?", "ますか　　かれは　　　ひく　　　　　　　ギターを　　　　　", "かれは、ギターをひきますか。", ""},
}};

// Row k denies statement k: doesn't follows the whole subject and the verb returns to its base
// form, so row 22 reads "Hana's sister doesn't go" and its gloss puts ではない after both words of the
// subject. Row 9 turns some into any as the question does, and its translation says ひとつも, "not a
// single one". The recording of row k has number k + 54, so the last negative, row 27, is 81.wav,
// just below the numbers of the short answers. The picture is still the statement's, showing the
// thing done and not its denial, so the words alone carry the negation.
inline constexpr SentenceForms kNegatives{{
    /*  1 */ {"Hana doesn't play the piano after school.", "　　はなは　 　　　　　ではない　　　　　ひく　　　　　　ピアノを　　　　　　　あとで　　　　　　がっこうの　　", "はなは、ほうかご　ピアノをひきません。", "doesがあるから、playsのsはない。"},
    /*  2 */ {"Hana doesn't like playing the piano.", "はなは　　　ではない　　　　すきです　　　　　ひくことが　　　　ピアノを　　　　", "はなは、ピアノをひくことがすきではありません。", ""},
    /*  3 */ {"Hana doesn't have two sisters.", "はなは　　ではない　　　　　もっている　ふたりの　　　しまいたち", "はなは、ふたりのしまいがいません。", "doesがあるから、hasのsをとる。とったものはhaveにもどる。"},
    /*  4 */ {"Hana doesn't study English every day.", "はなは　　ではない　　　　　べんきょうする　　　　えいごを　　　　　　　まい　　　　にち", "はなは、まいにち　えいごをべんきょうしません。", "doesがあるからstudiesのsをとる。とったものはstudyにもどる。"},
    /*  5 */ {"Daniel doesn't play baseball.", "ダニエルは　　　ではない　　　　　　　する　　　　　やきゅうを　　　", "ダニエルは、やきゅうをしません。", ""},
    /*  6 */ {"Daniel doesn't like playing baseball.", "ダニエルは　　　ではない　　　　　　すきです　　　　することが　　　　やきゅうを　　　", "ダニエルは、やきゅうをすることがすきではありません。", ""},
    /*  7 */ {"Daniel doesn't speak English.", "ダニエルは　　　ではない　　　　　はなす　　　　えいごを　　", "ダニエルは、えいごをはなしません。", ""},
    /*  8 */ {"Mail doesn't like cooking.", "メールは　　ではない　　　　　　すきです　　　　りょうりが　　　", "メールは、りょうりがすきではありません。", ""},
    /*  9 */ {"Mail doesn't make any hamburgers.", "メールは　　ではない　　　　　つくる　　　　　いくつかの　　　　ハンバーガーを　　　　", "メールは、ひとつもハンバーガーをつくりません。", "「～ません。」のとき、some（いくらかの）は、any（いくらかの）にかわる。"},
    /* 10 */ {"Mail doesn't watch the movie.", "メールは　　　ではない　　　　　　　みる　　　　　　その　　　えいがを　　", "メールは、えいがをみません。", "doesがあるから、watchesのsをとる。とったものは、watchにもどる。"},
    /* 11 */ {"Bob doesn't play soccer.", "ボブは　　　ではない　　　　　する　　　　サッカーを　　　", "ボブは、サッカーをしません。", ""},
    /* 12 */ {"Bob doesn't like foods.", "ボブは　　　　ではない　　　　すきです　　　たべものが", "ボブは、たべものがすきではありません。", ""},
    /* 13 */ {"Bob doesn't like candies.", "ボブは　　ではない　　　　　すきです　　キャンディーが", "ボブは、キャンディーがすきではありません。", ""},
    /* 14 */ {"Bob doesn't eat an apple.", "ボブは　　ではない　　　　　たべる　　ひとつの　りんごを", "ボブは、りんごをたべません。", ""},
    /* 15 */ {"Bob doesn't go to foods shop.", "ボブは　　　ではない　　　　　いく　　　～へ　　たべものの　　みせ　　", "ボブは、たべものやへいきません。", ""},
    /* 16 */ {"Lisa doesn't like music.", "リサは　　ではない　　　　すきです　　おんがくが", "リサは、おんがくがすきではありません。", ""},
    /* 17 */ {"Lisa doesn't listen to CDs every day.", "リサは　　　ではない　　　　　　きく　　　　　～を　　　ＣＤ　　　　　まい　　　　にち　　　", "リサは、まいにちＣＤをききません。", ""},
    /* 18 */ {"Lisa doesn't play the violin.", "リサは　　　ではない　　　　　ひく　　　　　バイオリンを　　　　", "リサは、バイオリンをひきません。", ""},
    /* 19 */ {"Lisa doesn't go to school.", "リサは　　ではない　　　　　　いく　　～へ　　　　がっこう　", "リサは、がっこうへいきません。", "doesがあるからgoesのsをとる。とったものは、goにもどる。"},
    /* 20 */ {"My mother doesn't make lunch.", "わたしの　　おかあさんは　　　　　ではない　　　　つくる　　　　ひるごはん　　　", "わたしのおかあさんは、ひるごはんをつくりません。", ""},
    /* 21 */ {"Your father doesn't drive the car.", "あなたの　　おとうさんは　　　ではない　　　　　うんてんする　　その　　くるまを", "あなたのおとうさんは、くるまをうんてんしません。", ""},
    /* 22 */ {"Hana's sister doesn't go to swimming school.", "はなの　　　　　おねえさんは　　ではない　　　　　いく　　　～へ　　　　　　　　　スイミングスクール　　　　　", "はなのおねえさんは、スイミングスクールへいきません。", "doesがあるからgoesのsをとる。とったものは、goにもどる。"},
    /* 23 */ {"She doesn't swim.", "かのじょは　　ではない　　　　　およぐ　　　　", "かのじょは、およぎません。", ""},
    /* 24 */ {"The student doesn't have a ball.", "　　　その　　　　　せいとは　　　　　ではない　　　もっている　ひとつの　ボールを", "せいとは、ボールをもっていません。", "doesがあるからhasのsをとる。とったものは、haveにもどる。"},
    /* 25 */ {"He doesn't play baseball with Daniel.", "かれは　　　　ではない　　　　　　する　　　やきゅうを　　　　～といっしょに　　　ダニエル　　", "かれは、ダニエルといっしょに　やきゅうをしません。", ""},
    /* 26 */ {"Our teacher doesn't speak English at school.", "わたしたちの　せんせいは　　　ではない　　　　　　　はなす　　　　えいごを　　　　～で　　　がっこう　　　", "わたしたちのせんせいは、がっこうで　えいごをはなしません。", ""},
    /* 27 */ {"He doesn't play the guitar.", "かれは　　ではない　　　　　ひく　　　　　　　ギターを　　　　　　　", "かれは、ギターをひきません。", ""},
}};

// clang-format on

} // namespace zarnavel::ippan2
