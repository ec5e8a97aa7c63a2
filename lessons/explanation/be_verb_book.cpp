// ビーせつめい: am, is and are in eight pages. Its mouths play the recordings of the be-verb lessons, so the
// examples beside them are those lessons' sentences.
#include "lessons/explanation/explanation_books.h"
#include "lessons/explanation/page_lines.h"
#include "lessons/explanation/sentence_quotes.h"

namespace zarnavel {

namespace {

using namespace page;

// Under each example of a column page, its Japanese.
void addGlosses(BookConfig& book, int page) {
    auto& lines = book.notes[static_cast<size_t>(page - 1)];
    for (int n : book.pages[static_cast<size_t>(page - 1)]) {
        const BookMouth& m = book.mouth(n);
        lines.push_back(glossUnder(m.left, m.top, quoteOf(book.recording(n, page)).translation));
    }
}

std::vector<std::vector<art::PageLine>> notes() {
    return {
        // 1: which of am, is and are.
        {title(40, 50, "「～です」の ぶん（am・is・are）"),
         note(40, 120, "「だれが（なにが）～です。」と いう ときは、"),
         note(40, 165, "am・is・are を「だれが（なにが）」の すぐ あとに おく。"),
         rule(60, 240, "だれが（なにが）　＋　am・is・are　＋　～。"),
         note(40, 320, "どれを つかうかは「だれが（なにが）」で きまる。"),
         rule(80, 390, "I（わたしは）　→　am"), rule(80, 450, "you（あなたは）　→　are"),
         rule(80, 510, "ひとり・ひとつ（he・she・it・this・that・Hana）　→　is"),
         rule(80, 570, "ふたり・ふたつ いじょう（we・they・Bob and Daniel）　→　are"),
         note(40, 640, "am・is・are は「～です」と いう いみ。")},
        // 2: sentences with am, is and are.
        {title(500, 50, "「～です」の ぶん"), note(500, 110, "am・is・are は"),
         note(500, 150, "「だれが」の すぐ あと。"), rule(520, 240, "I　→　am"),
         rule(520, 295, "you　→　are"), rule(520, 350, "ひとり・ひとつ　→　is"),
         rule(520, 405, "ふたり いじょう　→　are")},
        // 3: making the question.
        {title(40, 50, "きく ぶん（～ですか？）の つくりかた"),
         note(40, 120, "am・is・are を いちばん まえに もってきて、さいごに「？」を つける。"),
         english(80, 195, "You are a police."), rule(80, 250, "↓"), english(80, 305, "Are you a police?"),
         note(40, 390, "こたえる ときは、Yes（はい）か No（いいえ）で こたえる。"),
         english(80, 450, "Yes, I am.　／　No, I am not."),
         note(40, 530, "「あなたは？」と きかれたら「わたしは」（I）で こたえる。"),
         note(40, 590, "「これは？」「それは？」と きかれたら「それは」（it）で こたえる。")},
        // 4: the answer turns I and you round.
        {title(500, 50, "きく ぶんと こたえ"), note(60, 230, "「わたしは～ですか？」と きかれたら、"),
         rule(60, 275, "「あなたは～です」（you are）で こたえる。"),
         note(60, 570, "「あなたは～ですか？」と きかれたら、"),
         rule(60, 615, "「わたしは～です」（I am）で こたえる。")},
        // 5: a thing is answered with it.
        {title(500, 50, "it で こたえる"), note(60, 230, "「これは（あれは）～ですか？」と きかれたら、"),
         rule(60, 275, "「それは」（it）で こたえる。"),
         note(60, 570, "「その りんごは～ですか？」のように、もの ひとつの ときも、"),
         rule(60, 615, "it で こたえる。")},
        // 6: two or more are answered with they.
        {note(60, 150, "ふたり・ふたつ いじょうの ことを きかれたら、they で こたえる。"),
         title(40, 360, "こたえかたの まとめ"), rule(80, 425, "わたしは？（I）　→　you"),
         rule(80, 480, "あなたは？（you）　→　I"), rule(80, 535, "ひとり・ひとつ　→　he・she・it"),
         rule(80, 590, "ふたり・ふたつ いじょう　→　they")},
        // 7: making the negative.
        {title(40, 50, "「～ではない」の ぶんの つくりかた"),
         note(40, 120, "am・is・are の すぐ あとに not（～ではない）を つける。"),
         english(80, 195, "I am Hana."), rule(80, 250, "↓"), english(80, 305, "I am not Hana."),
         note(40, 400, "is not は isn't、are not は aren't と みじかく いう ことも ある。"),
         english(80, 465, "This is not my dog.　＝　This isn't my dog."),
         note(40, 550, "きく ぶんと ちがって、ならびかたは かわらない。")},
        // 8: the sentences of page 2, negative.
        {title(500, 50, "「～ではない」の ぶん"), note(500, 110, "not は am・is・are の"),
         note(500, 150, "すぐ あと。"), rule(520, 240, "am　→　am not"), rule(520, 295, "are　→　are not"),
         rule(520, 350, "is　→　is not")},
    };
}

} // namespace

BookConfig beVerbBook() {
    // Image5 to Image9 speak on pages 2 and 8, Image10 to Image15 on pages 4 and 5, Image16 to Image18 on
    // page 6; each plays its first page's recording there and the other one elsewhere.
    BookConfig book{.id = "ビーせつめい", .backTarget = "ビーどうし", .pageFolder = "\\besetumei\\"};
    // clang-format off
    book.mouths = {
        {32, 48, {.page = 2, .onPage = "\\be-1\\1.wav", .elsewhere = "\\be-1\\55.wav"}},    // Image5
        {32, 160, {.page = 2, .onPage = "\\be-1\\9.wav", .elsewhere = "\\be-1\\63.wav"}},   // Image6
        {32, 264, {.page = 2, .onPage = "\\be-2\\5.wav", .elsewhere = "\\be-2\\59.wav"}},   // Image7
        {32, 384, {.page = 2, .onPage = "\\be-1\\21.wav", .elsewhere = "\\be-1\\75.wav"}},  // Image8
        {32, 512, {.page = 2, .onPage = "\\be-2\\27.wav", .elsewhere = "\\be-2\\81.wav"}},  // Image9
        {48, 48, {.page = 4, .onPage = "\\be-1\\28.wav", .elsewhere = "\\be-2\\32.wav"}},   // Image10
        {104, 136, {.page = 4, .onPage = "\\be-2\\82.wav", .elsewhere = "\\be-2\\90.wav"}}, // Image11
        {472, 144, {.page = 4, .onPage = "\\be-2\\83.wav", .elsewhere = "\\be-2\\91.wav"}}, // Image12
        {48, 384, {.page = 4, .onPage = "\\be-1\\36.wav", .elsewhere = "\\be-1\\48.wav"}},  // Image13
        {112, 488, {.page = 4, .onPage = "\\be-2\\84.wav", .elsewhere = "\\be-2\\90.wav"}}, // Image14
        {480, 488, {.page = 4, .onPage = "\\be-2\\85.wav", .elsewhere = "\\be-2\\91.wav"}}, // Image15
        {40, 64, {.elsewhere = "\\be-2\\54.wav"}},                                          // Image16
        {88, 232, {.elsewhere = "\\be-2\\92.wav"}},                                         // Image17
        {472, 240, {.elsewhere = "\\be-2\\93.wav"}},                                        // Image18
    };
    book.pages = {
        {}, {5, 6, 7, 8, 9}, {}, {10, 11, 12, 13, 14, 15}, {10, 11, 12, 13, 14, 15}, {16, 17, 18}, {}, {5, 6, 7, 8, 9},
    };
    // clang-format on
    book.notes = notes();
    for (int n = book.firstMouth(); n <= book.lastMouth(); ++n)
        for (const std::string& path : {book.mouth(n).sound.onPage, book.mouth(n).sound.elsewhere})
            if (!path.empty()) book.said[path] = quoteOf(path).english;
    addGlosses(book, 2);
    addGlosses(book, 8);
    return book;
}

} // namespace zarnavel
