// いっぱんせつめい: general verbs in eleven pages, first with I, you, we and they, then with one person. Its
// 22 recordings quote the sentences of いっぱん1 and いっぱん2.
#include "lessons/explanation/explanation_books.h"
#include "lessons/explanation/page_lines.h"
#include "lessons/explanation/sentence_quotes.h"

namespace zarnavel {

namespace {

using namespace page;

// What each recording quotes: a sentence of the lessons' folders, or a yes and a no answer said together.
std::vector<std::vector<std::string_view>> recordingSources() {
    return {
        {"\\ippan-1\\1.wav"},                       // 1 a statement
        {"\\ippan-1\\9.wav"},                       // 2 ... its subject you
        {"\\ippan-1\\36.wav"},                      // 3 ... as a question
        {"\\ippan-2\\84.wav", "\\ippan-2\\85.wav"}, // 4 ... and its answers
        {"\\ippan-1\\63.wav"},                      // 5 ... as a negative
        {"\\ippan-1\\2.wav"},                       // 6 the four subjects
        {"\\ippan-1\\15.wav"},                      // 7
        {"\\ippan-1\\20.wav"},                      // 8
        {"\\ippan-1\\23.wav"},                      // 9
        {"\\ippan-1\\77.wav"},                      // 10 a negative with they
        {"\\ippan-1\\42.wav"},                      // 11 questions and answers
        {"\\ippan-2\\84.wav"},                      // 12
        {"\\ippan-1\\49.wav"},                      // 13
        {"\\ippan-2\\87.wav"},                      // 14
        {"\\ippan-2\\1.wav"},                       // 15 one person
        {"\\ippan-2\\28.wav"},                      // 16 ... as a question
        {"\\ippan-2\\90.wav", "\\ippan-2\\91.wav"}, // 17 ... and its answers
        {"\\ippan-2\\55.wav"},                      // 18 ... as a negative
        {"\\ippan-2\\7.wav"},                       // 19 all three forms again
        {"\\ippan-2\\34.wav"},                      // 20
        {"\\ippan-2\\88.wav", "\\ippan-2\\89.wav"}, // 21
        {"\\ippan-2\\61.wav"},                      // 22
    };
}

std::vector<std::vector<art::PageLine>> notes(const std::vector<std::string>& japanese) {
    auto under = [&](int left, int top, int recording) {
        return glossUnder(left, top, japanese.at(static_cast<size_t>(recording - 1)));
    };
    return {
        // 1: what a general verb is.
        {title(40, 50, "いっぱんどうしって なに？"),
         note(40, 115, "play（する）・like（すきです）・have（もっている）・go（いく）"),
         note(40, 160, "のように、うごきや きもちを あらわす ことばを いっぱんどうしと いう。"),
         note(40, 230, "いっぱんどうしは「だれが」の すぐ あとに おく。"),
         rule(60, 300, "だれが　＋　いっぱんどうし　＋　なにを（どこへ）。"), under(64, 400, 1),
         note(40, 540, "am・is・are（～です）は いっしょに つかわない。")},
        // 2: I, you, we and they keep the verb as it is.
        {title(40, 50, "I・you・we・they の ぶん"),
         note(40, 120, "「だれが」が I・you・we・they の ときは、"),
         note(40, 165, "いっぱんどうしは そのままの かたちで つかう。"),
         rule(60, 250, "I play　／　you play　／　we play　／　they play"), under(72, 400, 2),
         note(40, 540, "after school は「ほうかご」、every day は「まいにち」。")},
        // 3: the question with do.
        {title(40, 45, "きく ぶん（～しますか？）"), under(136, 184, 3),
         note(100, 300, "Do を いちばん まえに つけて、さいごに「？」を つける。"),
         note(100, 440, "こたえる ときも do を つかう。"),
         note(100, 490, "「あなたは？」と きかれたら「わたしは」（I）で こたえる。"),
         rule(100, 560, "Yes は「はい」、No は「いいえ」。")},
        // 4: the negative with don't.
        {title(40, 50, "「～しない」の ぶん"),
         note(40, 120, "いっぱんどうしの まえに don't（do not）を つける。"),
         english(80, 240, "You play tennis after school."), rule(80, 320, "↓"), under(64, 400, 5),
         note(40, 540, "don't は do not を みじかく した かたち。")},
        // 5: more verbs.
        {title(520, 40, "いろいろな どうし"), rule(540, 120, "like　すきです"),
         rule(540, 175, "speak　はなす"), rule(540, 230, "study　べんきょうする"),
         rule(540, 285, "play　する"), rule(540, 340, "have　もっている"), rule(540, 395, "go　いく"),
         rule(540, 450, "eat　たべる"), note(520, 530, "どれも「だれが」の すぐ あと。"), under(48, 72, 6),
         under(48, 216, 7), under(48, 400, 8), under(48, 568, 9)},
        // 6: don't with every one of the four.
        {title(40, 50, "I・you・we・they の「～しない」"),
         note(40, 120, "だれが I・you・we・they でも、don't を つかう。"),
         english(80, 240, "They like cats."), rule(80, 320, "↓"), under(56, 400, 10),
         note(40, 540, "don't の あとの どうしは そのまま。")},
        // 7: questions and how to answer them.
        {title(520, 40, "きく ぶんと こたえ"), under(40, 72, 11),
         note(40, 270, "「あなたは？」と きかれたら「わたしは」（I）で こたえる。"),
         note(40, 350, "「かれらは？」と きかれたら「かれらは」（they）で こたえる。"), under(40, 424, 13)},
        // 8: one person: the verb takes s.
        {title(40, 50, "ひとりの ひと（he・she）の ぶん"),
         note(40, 120, "「だれが」が ひとり（I と you いがい）の ときは、"),
         note(40, 165, "いっぱんどうしに s（es）を つける。"),
         rule(60, 240, "play → plays　like → likes　speak → speaks"),
         rule(60, 300, "go → goes　study → studies　have → has"),
         note(40, 370, "Hana・Bob・my mother なども ひとり。"), under(48, 432, 15),
         note(40, 570, "ふたり いじょうの ときは s を つけない。")},
        // 9: the question with does.
        {title(40, 45, "ひとりの ひとを きく ぶん"),
         note(40, 110, "Does を いちばん まえに つけて、どうしの s を とる。"), note(40, 155, "plays → play"),
         under(112, 264, 16), note(40, 380, "こたえる ときは does を つかう。"),
         note(40, 425, "「はなは？」と きかれたら「かのじょは」（she）で こたえる。"),
         note(40, 580, "Yes は「はい」、No は「いいえ」。")},
        // 10: the negative with doesn't.
        {title(40, 50, "ひとりの ひとの「～しない」"),
         note(40, 120, "どうしの まえに doesn't（does not）を つけて、s を とる。"),
         english(60, 220, "Hana plays the piano after school."), rule(60, 300, "↓"), under(40, 432, 18),
         note(40, 570, "doesn't の あとの どうしは s の ない かたち。")},
        // 11: the three forms side by side.
        {title(560, 68, "まとめ"), under(40, 56, 19), under(40, 200, 20),
         note(40, 310, "「ダニエルは？」と きかれたら「かれは」（he）で こたえる。"), under(40, 504, 22),
         note(40, 620, "ふつうの ぶん・きく ぶん・「～しない」の ぶんを くらべて みよう。")},
    };
}

} // namespace

BookConfig generalVerbBook() {
    BookConfig book{.id = "いっぱんせつめい",
                    .backTarget = "いっぱんどうし",
                    .pageFolder = "\\ipsetumei\\",
                    .loadShowsFirstPage = true};
    // The page, the place and the recording of Image5 to Image28.
    // clang-format off
    setNumberedMouths(book, 11, {
        {1, 64, 400, 1},
        {2, 72, 400, 2},
        {3, 56, 120, 2}, {3, 136, 184, 3}, {3, 136, 352, 4},
        {4, 64, 400, 5},
        {5, 48, 72, 6}, {5, 48, 216, 7}, {5, 48, 400, 8}, {5, 48, 568, 9},
        {6, 56, 400, 10},
        {7, 40, 72, 11}, {7, 40, 176, 12}, {7, 40, 424, 13}, {7, 40, 584, 14},
        {8, 48, 432, 15},
        {9, 80, 208, 15}, {9, 112, 264, 16}, {9, 112, 480, 17},
        {10, 40, 432, 18},
        {11, 40, 56, 19}, {11, 40, 200, 20}, {11, 88, 360, 21}, {11, 40, 504, 22},
    });
    // clang-format on
    std::vector<std::string> english, japanese;
    for (const std::vector<std::string_view>& sources : recordingSources()) {
        std::string said, meaning;
        for (std::string_view source : sources) {
            Quote q = quoteOf(source);
            said += (said.empty() ? "" : " ") + q.english;
            meaning = q.translation;
        }
        english.push_back(said);
        japanese.push_back(meaning);
    }
    setRecordings(book, english);
    book.notes = notes(japanese);
    return book;
}

} // namespace zarnavel
