// なにどこせつめい: the seven question words in ten pages, a page for each word with its questions and
// answers, then the words with general verbs.
#include "lessons/explanation/explanation_books.h"
#include "lessons/explanation/page_lines.h"

namespace zarnavel {

namespace {

using namespace page;

// What recording k says, at k - 1: the seven words, then the examples page by page.
std::vector<std::string> recordings() {
    // The place in this list is the recording's number, since the fourth value of each row in
    // questionWordBook() counts it from 1. "What is this?" is the ninth string, so the rows ending
    // in 9 play \whsetumei\9.wav. A string put in or taken out in the middle shifts the number of
    // every string after it, and the rows and sound files must then follow. A sentence that two
    // mouths say stands here once: 48 strings serve 50 mouths.
    return {
        "What",
        "Where",
        "When",
        "Who",
        "Whose",
        "Which",
        "How",
        // 2: what
        "Is this a ball?",
        "What is this?",
        "It is a ball.",
        // 3: where
        "Is your bag on the desk?",
        "Where is your bag?",
        "It is on the desk.",
        // 4: when
        "When is your birthday?",
        "It is May fifth.",
        "When do you play tennis?",
        "I play tennis after school.",
        // 5: who
        "Who is that girl?",
        "She is Hana.",
        "Who is that boy?",
        "He is Bob.",
        // 6: whose
        "Whose bag is this?",
        "It is Lisa's bag.",
        "Whose pen is that?",
        "It is my pen.",
        // 7: which
        "Which is your bag?",
        "This is my bag.",
        "Which do you like, dogs or cats?",
        "I like dogs.",
        "I like cats.",
        // 8: how
        "How are you?",
        "How old are you?",
        "How much is this?",
        "I am fine, thank you.",
        "I am ten years old.",
        "It is 100 yen.",
        // 9: with do
        "What do you like?",
        "I like apples.",
        "Where do you live?",
        "I live in Japan.",
        "When do you study English?",
        "I study English after dinner.",
        // 10: with does
        "What does Hana like?",
        "She likes music.",
        "Where does Bob live?",
        "He lives in America.",
        "What does Lisa play?",
        "She plays the violin.",
    };
}

// Holds one inner list for each page, page 1 first, in the page numbers the mouth rows use. The
// English beside the mouths is not written here. glossUnder takes the left and top of a mouth on
// the screen, the same pair as in its row in questionWordBook(), so a mouth that moves needs both
// places changed. For the mouth at (112, 192) the gloss starts at x = 112 - 16 + 41 + 10 = 147 and
// y = 192 - 8 + 20 + 40 = 244.
std::vector<std::vector<art::PageLine>> notes() {
    // Page 1 sets its meanings level with the words, not under them: a mouth at top 168 gives y =
    // 168 - 8 + 20 = 180, and x 250 and 620 lie to the right of the examples, which start at 123
    // and 483. Some mouths have no gloss: the second "What is this?" on page 2, the second "Where
    // is your bag?" on page 3, the last three mouths of page 7 and the answers on pages 9 and 10.
    return {
        // 1: the seven words and their meanings, beside the mouths that say them.
        {title(40, 50, "きく ことば（しつもんの ことば）"),
         note(40, 110, "「なに？」「どこ？」などと きく ときに つかう ことば。"),
         rule(250, exampleMiddle(168), "なに"), rule(250, exampleMiddle(248), "どこ"),
         rule(250, exampleMiddle(328), "いつ"), rule(250, exampleMiddle(392), "だれ"),
         rule(620, exampleMiddle(168), "だれの"), rule(620, exampleMiddle(256), "どれ・どちら"),
         rule(620, exampleMiddle(328), "どう・どのくらい"),
         note(40, 490, "きく ことばは、きく ぶんの いちばん まえに おく。"),
         note(40, 550, "こたえは Yes・No では なく、きかれた ことを こたえる。")},
        // 2: what
        {title(40, 50, "what（なに）"),
         note(40, 110, "なにか わからない ときは、what を いちばん まえに おいて きく。"),
         glossUnder(112, 192, "これは ボールですか。"), glossUnder(112, 328, "これは なんですか。"),
         note(40, 450, "こたえる ときは Yes・No を つかわない。"),
         glossUnder(120, 560, "それは ボールです。")},
        // 3: where
        {title(40, 50, "where（どこ）"),
         note(40, 110, "ばしょを きく ときは、where を いちばん まえに おく。"),
         note(40, 160, "on the desk は「つくえの うえに」。"),
         glossUnder(120, 232, "あなたの かばんは つくえの うえに ありますか。"),
         glossUnder(112, 368, "あなたの かばんは どこに ありますか。"),
         note(40, 470, "こたえは ばしょを いう。"),
         glossUnder(144, 576, "それは つくえの うえに あります。")},
        // 4: when
        {title(560, 40, "when（いつ）"), glossUnder(48, 64, "あなたの たんじょうびは いつですか。"),
         glossUnder(88, 208, "ごがつ いつかです。"),
         note(40, 330, "「いつ？」と きく ときは when を いちばん まえに おく。"),
         glossUnder(48, 400, "あなたは いつ テニスを しますか。"),
         glossUnder(128, 536, "ほうかごに テニスを します。")},
        // 5: who
        {title(560, 40, "who（だれ）"), glossUnder(48, 48, "あの おんなのこは だれですか。"),
         glossUnder(104, 176, "かのじょは はなです。"),
         note(40, 300, "ひとの ことを きく ときは who を つかう。"),
         glossUnder(24, 360, "あの おとこのこは だれですか。"), glossUnder(88, 504, "かれは ボブです。")},
        // 6: whose
        {title(560, 40, "whose（だれの）"), glossUnder(48, 48, "これは だれの かばんですか。"),
         glossUnder(96, 176, "それは リサの かばんです。"),
         note(40, 300, "「だれの もの？」と きく ときは、whose の すぐ あとに ものを おく。"),
         glossUnder(24, 368, "あれは だれの ペンですか。"),
         glossUnder(72, 504, "それは わたしの ペンです。")},
        // 7: which
        {title(560, 40, "which（どれ・どちら）"), glossUnder(32, 56, "どれが あなたの かばんですか。"),
         glossUnder(64, 240, "これが わたしの かばんです。"),
         note(40, 370, "「A と B の どちら？」と きく ときは、which ～, A or B? と いう。"),
         note(40, 420, "こたえは すきな ほうを いう。")},
        // 8: how
        {title(40, 50, "how（どう・どのくらい）"),
         note(40, 110, "how old（なんさい）、how much（いくら）の ように つかう ことも ある。"),
         glossUnder(56, 168, "げんきですか。"), glossUnder(480, 168, "げんきです、ありがとう。"),
         glossUnder(56, 296, "なんさいですか。"), glossUnder(480, 296, "10さいです。"),
         glossUnder(56, 424, "これは いくらですか。"), glossUnder(480, 424, "100えんです。"),
         note(40, 560, "ひだりの しつもんに、みぎの ように こたえる。")},
        // 9: the words with do
        {title(520, 40, "いっぱんどうしで きく"), note(540, 110, "きく ことば ＋ do ＋ ～？"),
         note(540, 155, "の じゅんばんに ならべる。"), glossUnder(32, 56, "あなたは なにが すきですか。"),
         glossUnder(32, 264, "あなたは どこに すんで いますか。"),
         glossUnder(32, 504, "あなたは いつ えいごを べんきょう しますか。")},
        // 10: the words with does
        {title(520, 40, "ひとりの ひとの ときは"), note(540, 110, "きく ことば ＋ does ＋ ～？"),
         note(540, 155, "こたえの どうしには s が つく。"), glossUnder(32, 56, "はなは なにが すきですか。"),
         glossUnder(32, 272, "ボブは どこに すんで いますか。"),
         glossUnder(32, 504, "リサは なにを ひきますか。")},
    };
}

} // namespace

// The rows below give page, left, top and recording, and their order names the mouths: row r is
// Image(r + 4). The tenth row, {2, 40, 504, 9}, is therefore Image14 and plays recording 9, as
// Image13 above it does. A row added in the middle renames all later mouths, and the tests' page
// table and recording numbers count on these names.
BookConfig questionWordBook() {
    // The folder serves both the page pictures and the recordings, as in \whsetumei\2.jpg and
    // \whsetumei\2.wav. With FirstMouth a page turn opens Image5 alone, so another mouth that was
    // closed or pressed when the page turned still looks so when its page comes back. The ids and
    // the menu name are the keys by which screens are found, so they must match the registered
    // names letter for letter.
    BookConfig book{.id = "なにどこせつめい",
                    .backTarget = "なにどこ",
                    .pageFolder = "\\whsetumei\\",
                    .mouthsShownAtDesign = true,
                    .loadShowsFirstPage = true,
                    .reopens = PageReopens::FirstMouth,
                    .pageBorder = true};
    // The page, the place and the recording of Image5 to Image54.
    // clang-format off
    setNumberedMouths(book, 10, {
        {1, 88, 168, 1}, {1, 88, 248, 2}, {1, 88, 328, 3}, {1, 88, 392, 4},
        {1, 448, 168, 5}, {1, 448, 256, 6}, {1, 448, 328, 7},
        {2, 112, 192, 8}, {2, 112, 328, 9}, {2, 40, 504, 9}, {2, 120, 560, 10},
        {3, 120, 232, 11}, {3, 112, 368, 12}, {3, 72, 512, 12}, {3, 144, 576, 13},
        {4, 48, 64, 14}, {4, 88, 208, 15}, {4, 48, 400, 16}, {4, 128, 536, 17},
        {5, 48, 48, 18}, {5, 104, 176, 19}, {5, 24, 360, 20}, {5, 88, 504, 21},
        {6, 48, 48, 22}, {6, 96, 176, 23}, {6, 24, 368, 24}, {6, 72, 504, 25},
        {7, 32, 56, 26}, {7, 64, 240, 27}, {7, 152, 480, 28}, {7, 152, 536, 29}, {7, 152, 592, 30},
        {8, 56, 168, 31}, {8, 56, 296, 32}, {8, 56, 424, 33},
        {8, 480, 168, 34}, {8, 480, 296, 35}, {8, 480, 424, 36},
        {9, 32, 56, 37}, {9, 96, 176, 38}, {9, 32, 264, 39}, {9, 96, 392, 40}, {9, 32, 504, 41}, {9, 96, 592, 42},
        {10, 32, 56, 43}, {10, 88, 168, 44}, {10, 32, 272, 45}, {10, 88, 392, 46}, {10, 32, 504, 47},
        {10, 80, 584, 48},
    });
    // clang-format on
    setRecordings(book, recordings());
    // The outer list has ten entries to match the ten pages given to setNumberedMouths; a page
    // added to one needs its entry in the other.
    book.notes = notes();
    return book;
}

} // namespace zarnavel
