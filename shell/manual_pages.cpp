#include "shell/manual_pages.h"

#include "shell/course_menus.h"
#include "shell/title_screen.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zarnavel::manual {

namespace {

// What a page's lesson shows only once a child has begun: the morning greeting under way, the two met and
// greeting each other; a race started, the figure on the hill and the first question asked; and a race two
// right answers on (the right slots of the first two questions as the pages' host, with its fixed seed, draws
// them; a test holds the figure above its start), the figure part-way up with the next question asked.
constexpr PageClick kMorningGreeting[] = {{"Image3", 4500}};
constexpr PageClick kRaceStarted[] = {{"Image8", 500}};
constexpr PageClick kRaceClimbing[] = {{"Image8", 500}, {"Image2", 2500}, {"Image3", 2500}};
// Two mice, then two apples: both rows shown, the phrase "two apples" above them.
constexpr PageClick kTwoApplesTwoMice[] = {
    {"Image66", 1000}, {"Image66", 1000}, {"Image64", 1000}, {"Image64", 1000}};
// Three carrots laid out and スタート: Lisa has asked and Bob has answered, both lines shown.
constexpr PageClick kCarrotsAsked[] = {{"Image63", 0}, {"Image63", 0}, {"Image63", 0}, {"Image67", 4000}};
// スタート on a game whose board waits empty until then: the speller's and the builders' first picture in its
// frame with its prompt; the how-many quiz's things to count with the answers read into their bars (700 ms
// on); the yes/no drills' first picture and its question; the addition grid's numbers to add.
constexpr PageClick kPromptShown[] = {{"Image13", 500}};
constexpr PageClick kCountAsked[] = {{"Image11", 1000}};
constexpr PageClick kYesNoAsked[] = {{"Image2", 500}};
constexpr PageClick kNumbersDrawn[] = {{"Image12", 500}};
// A scene begun, the two speakers on either side and the line the strip speaks of being said, its speaker's
// mouth open (a line's mouth first opens 200 ms into it; the first line comes 1.5 s after the click): the
// greeting that opens the bag scene; "Do you like music?" three lines into the scene of what the two like;
// "Where are you from in Australia?" five lines into Lisa's.
constexpr PageClick kBagSceneGreeting[] = {{"Image2", 1800}};
constexpr PageClick kMusicAsked[] = {{"Image3", 6800}};
constexpr PageClick kHometownAsked[] = {{"Image2", 12300}};
// スタート: the first question heard and its answers read into the bars, four at 5 s, or three at 3.5 s.
constexpr PageClick kFourChoicesRead[] = {{"Image2", 20500}};
constexpr PageClick kThreeChoicesRead[] = {{"Image2", 11000}};

// Page 0 of each chapter is the course's menu; pages 1 to 9 its nine lessons, each headed by the lettering
// of its button on the menu.
constexpr std::array<ChapterText, kLastChapter> kChapters{{
    {"アルファベット",
     {{
         {"アルファベット", "タイトルで「アルファベット」を クリックすると、\nこの メニューが でるよ。"},
         {"おおもじ", "おおきい もじの よみかたを きこう。"},
         {"こもじ", "ちいさい もじの よみかたを きこう。"},
         {"ABCのたんご", "ABCの もじで はじまる たんごを おぼえよう。"},
         {"おおもじトライ", "20かい あたると「Good!」が でるよ。"},
         {"こもじトライ", "はやく こたえないと じかんぎれに なるよ。"},
         {"ABCのたんごトライ", "たんごを きいて えを さがす クイズだよ。"},
         {"おおもじをかこう", "おおきい もじを なぞって かこう。"},
         {"こもじをかこう", "ちいさい もじを なぞって かこう。"},
         {"ローマじ（ヘボンしき）", "なまえを ローマじで かいて、よんで もらおう。"},
     }}},
    {"たんご Ⅰ",
     {{
         {"たんご Ⅰ", "タイトルで「たんご Ⅰ」を クリックすると、\nこの メニューが でるよ。"},
         {"たべもの", "すきな たべものを えいごで いって みよう。"},
         {"もの", "かばんも いすも えいごで いえるよ。"},
         {"どうぶつ・ひと", "いぬは dog、ねこは cat だよ。"},
         {"これなあに？", "ほしを クリックすると、ボブが きいて、\nメールが えいごで こたえるよ。"},
         {"なにいろ？", "あかは red、きいろは yellow だよ。"},
         {"たべものトライ", "あたると ○、はずれると × が でるよ。"},
         {"ものトライ", "20かい あたったら「Good!」だよ。"},
         {"どうぶつ・ひとトライ", "はやく こたえないと じかんぎれに なるよ。"},
         {"おえかき", "すきな えを じゆうに かこう。"},
     }}},
    {"えいごを はなそう",
     {{
         {"えいごを はなそう", "タイトルで「えいごをはなそう」を クリックすると、\nこの メニューが でるよ。"},
         {"あいさつ", "Good morning! は「おはよう」だよ。", kMorningGreeting},
         {"あいさつトライ", "ただしい あいさつを えらぶ クイズだよ。"},
         {"はたあげせつめい", "はたを あげる ことばを おぼえよう。"},
         {"はたあげゲーム", "まちがえずに はたを あげられるかな？"},
         {"～して。", "きょうしつで つかう えいごを おぼえよう。"},
         {"～して。トライ", "Sit down. と きこえたら、\nすわって いる えを クリックしよう。"},
         {"こたえる。", "へんじを えらんで クリックすると、\nくちが うごいて えいごで いうよ。"},
         {"こたえる。トライ", "よく きいて こたえを さがそう。"},
         {"じこしょうかい", "My name is … で じぶんの なまえも いおう。"},
     }}},
    {"かず",
     {{
         {"かず", "タイトルで「かず」を クリックすると、\nこの メニューが でるよ。"},
         {"すうじ", "one、two、three と かぞえて みよう。"},
         {"すうじトライ", "20かい あたると「Good!」が でるよ。"},
         {"２５マスけいさん", "たてと よこの かずを たして みよう。", kNumbersDrawn},
         {"いくつのもの", "two apples、two mice の ように\nふたつ いじょうの いいかたも おぼえよう。",
          kTwoApplesTwoMice},
         {"かいものしよう", "How much is this? で ねだんを きこう。"},
         {"これいくつ？", "ならべた かずを、ふたりが\nえいごで きいて こたえるよ。", kCarrotsAsked},
         {"これいくつ？トライ", "よく かぞえて こたえを えらぼう。", kCountAsked},
         {"いまなんじ？", "It's five o'clock. は「5じ」だよ。"},
         {"じかんトライ", "ゆっくり かんがえて いいよ。"},
     }}},
    {"たんご Ⅱ",
     {{
         {"たんご Ⅱ", "タイトルで「たんご Ⅱ」を クリックすると、\nこの メニューが でるよ。"},
         {"ようび・つき・きせつ", "にちようびは Sunday だよ。"},
         {"ようび・つき・きせつトライ", "はる、なつ、あき、ふゆも えいごで いえるかな？"},
         {"だれは・なには・です", "わたしは I、あなたは you だよ。"},
         {"どうする", "はしるは run、たべるは eat だよ。"},
         {"もの・こと", "えを クリックして たんごを ふやそう。"},
         {"どのように・そのた", "in・on・with や very など、\nいろいろな ことばを おぼえよう。"},
         {"たんご①トライ", "まちがえると すこし さがるよ。てっぺんを めざそう。", kRaceClimbing},
         {"たんご②トライ", "5つの なかから ただしい たんごを えらぼう。", kRaceStarted},
         {"つづりトライ", "えを みて たんごの つづりを かんがえよう。", kPromptShown},
     }}},
    {"「…」は「…」です。",
     {{
         {"「…」は「…」です。", "タイトルで ピンクの ボタンを クリックすると、\nこの メニューが でるよ。"},
         {"せつめい", "am・is・are の つかいかたを まなぼう。"},
         {"「…」は「…」です①", "おとこの こは he、おんなの こは she だよ。"},
         {"①トライ", "5つの ぶんから ひとつ えらぼう。", kRaceStarted},
         {"「…」は「…」です②", "This is a pen. が Is this a pen? に なるよ。"},
         {"②トライ", "まちがえると すこし さがるよ。", kRaceClimbing},
         {"かいわ", "くちの うごきを みながら きこう。", kBagSceneGreeting},
         {"かいわトライ", "ただしい こたえで てんすうが ふえるよ。", kFourChoicesRead},
         {"Yes/Noトライ", "Yes, I am. や No, it is not. で こたえるよ。", kYesNoAsked},
         {"ぶんをつくろう", "ただしい ぶんが できると ほしが つくよ。", kPromptShown},
     }}},
    {"だれは・どうする・なにを・どのように",
     {{
         {"だれは・どうする・なにを・どのように",
          "タイトルで みぎがわの みどりの ボタンを\nクリックすると、この メニューが でるよ。"},
         {"せつめい", "play や like の つかいかたを まなぼう。"},
         {"だれは・どうする・なにを・どのように①", "We play baseball. が\nDo we play baseball? に なるよ。"},
         {"①トライ", "ぶんを よく よんで えらぼう。", kRaceStarted},
         {"だれは・どうする・なにを・どのように②", "He plays … の s にも きを つけよう。"},
         {"②トライ", "てっぺんに つくと「Good!」だよ。", kRaceClimbing},
         {"かいわ", "なにが すきか きいて みよう。", kMusicAsked},
         {"かいわトライ", "100てんを めざそう。", kFourChoicesRead},
         {"Yes/Noトライ", "Yes, I do. や No, I don't. で こたえるよ。", kYesNoAsked},
         {"ぶんをつくろう", "だれは・どうする・なにを の じゅんに ならべよう。", kPromptShown},
     }}},
    {"なに・どこ・いつ・だれ・だれの・どっち・どのように",
     {{
         {"なに・どこ・いつ・だれ・だれの・どっち・どのように",
          "タイトルで みずいろの ボタンを クリックすると、\nこの メニューが でるよ。"},
         {"せつめい", "What や Where で はじまる しつもんを まなぼう。"},
         {"なに・どこ・いつ", "What は なに、Where は どこ、\nWhen は いつ だよ。"},
         {"なに・どこ・いつ トライ", "しつもんの ことばに きを つけよう。", kRaceStarted},
         {"だれ・だれの・どっち・どのように", "Who は だれ、Which は どっち だよ。"},
         {"だれ・だれの・どっち・どのように トライ", "まちがえると すこし さがるよ。", kRaceClimbing},
         {"かいわ", "どんな しつもんか よく きこう。", kHometownAsked},
         {"かいわトライ", "ただしい こたえで てんすうが ふえるよ。", kFourChoicesRead},
         {"こたえるトライ", "「なに？」と きかれたら ものの なまえで こたえよう。", kThreeChoicesRead},
         {"ぶんをつくろう", "はじめに What や Where を おこう。", kPromptShown},
     }}},
}};

} // namespace

const ChapterText& chapterText(int chapter) {
    if (chapter < 1 || chapter > kLastChapter)
        throw std::out_of_range("no manual chapter " + std::to_string(chapter));
    return kChapters[static_cast<size_t>(chapter - 1)];
}

std::string_view coverStrip() {
    return "▼を クリックすると つぎの コースへ すすむよ。";
}

std::string_view pageScreen(int chapter, int page) {
    if (chapter == 0 && page == 0) return kTitleScreenId;
    if (page < 0 || page >= kPagesPerChapter)
        throw std::out_of_range("no manual page " + std::to_string(chapter) + "-" + std::to_string(page));
    const ChapterText& text = chapterText(chapter);
    const MenuTable& menu = courseMenus()[static_cast<size_t>(chapter - 1)];
    if (page == 0) return menu.id;
    const std::string_view heading = text.pages[static_cast<size_t>(page)].heading;
    auto button = std::ranges::find(menu.lessons, heading, &LessonButtonRow::lettering);
    if (button == menu.lessons.end())
        throw std::logic_error("manual page " + std::to_string(chapter) + "-" + std::to_string(page) +
                               ": no button of " + std::string(menu.id) + " is lettered " +
                               std::string(heading));
    return button->opens;
}

} // namespace zarnavel::manual
