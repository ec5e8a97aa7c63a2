// じこしょうかい through the test host: the five timetables, Bob's foods and Hana's piano, clicks that cut an
// introduction short, and leaving.
#include "lessons/phrases/tests/phrase_fixture.h"

namespace zarnavel::testing {
namespace {

// Every test begins on a freshly entered screen, because the constructor does the entering. Times
// are then measured from a click: a test keeps h.now() as taken right after the click and passes
// it to at(), so a check at 6000 means six seconds after that click however many steps came before
// it.
class SelfIntroductionTest : public PhraseTest {
  protected:
    // Entering here, not in each test, means a test that needs a second visit has to leave and
    // enter again itself.
    SelfIntroductionTest() { enter("じこしょうかい"); }

    /// Advances to `ms` after the click made at `clickedAt`.
    void at(int64_t clickedAt, int64_t ms) { h.advanceTo(clickedAt + ms); }
    // Asks Timer2 to Timer27 by name and stops at the first one that is enabled. A false result
    // therefore means that all 26 are off, which is how the tests tell a finished or abandoned
    // introduction from one that is merely quiet.
    bool anyTimerRunning() const {
        for (int t = 2; t <= 27; ++t)
            if (h.timer("Timer" + std::to_string(t)).enabled()) return true;
        return false;
    }
};

// The five introductions run one after another on the same visit, so each one also starts from
// what the one before left behind. The checks inside a case go forward in time and must stay in
// that order, since the clock is only moved on.
TEST_F(SelfIntroductionTest, EachCharacterIntroducesItselfByTheClock) {
    struct Case {
        int portrait;
        char letter;
        const char* name;
        const char* japaneseName;
        Strings from;  // Label4, Label5 at 6 s
        Strings likes; // Label5, Label9 at 9 s
        const char* fromJapanese;
        const char* likesJapanese;
        // Milliseconds from the click to the moment the Japanese line and the extra pictures go.
        // Bob needs 17000 where the others need 13000, as his foods are still appearing at 13900.
        int endMs;
    };
    for (const Case& c : {
             Case{1,
                  'm',
                  "Mail",
                  "メール",
                  {"I'm from Canada.", ""},
                  {"I like cooking.", ""},
                  "わたしは、カナダしゅっしんです。",
                  "わたしは、りょうりがすきです。",
                  13000},
             Case{2,
                  'b',
                  "Bob",
                  "ボブ",
                  {"I'm from America.", ""},
                  {"I like hamburgers,chicken,beef and", "candies."},
                  "わたしは、アメリカしゅっしんです。",
                  "わたしは、ハンバーガー、とりにく、ぎゅうにくそれとキャンディーがすきです。",
                  17000},
             Case{3,
                  'l',
                  "Lisa",
                  "リサ",
                  {"I'm from Australia.", ""},
                  {"I like music.", ""},
                  "わたしは、オーストラリアしゅっしんです。",
                  "わたしは、おんがくがすきです。",
                  13000},
             Case{4,
                  'd',
                  "Daniel",
                  "ダニエル",
                  {"I'm from America.", ""},
                  {"I like baseball.", ""},
                  "わたしは、アメリカしゅっしんです。",
                  "わたしは、やきゅうがすきです。",
                  13000},
             Case{5,
                  'h',
                  "Hana",
                  "はな",
                  {"I'm from Nagoya", "Japan."},
                  {"Japan.  I like playing the piano.", ""},
                  "わたしは、にっぽんのなごやしゅっしんです。",
                  "わたしは、ピアノをひくことがすきです。",
                  13000},
         }) {
        SCOPED_TRACE(c.name);
        // The stem of all the character's files: for Mail it is \syoukai\m, giving m1.wav to
        // m4.wav and m1.jpg to m3.jpg.
        std::string files = std::string("\\syoukai\\") + c.letter;
        // Without this the count of four sounds at the end of the case would include those of the
        // characters before.
        h.clearLog();
        h.click("Image" + std::to_string(c.portrait));
        int64_t t0 = h.now();
        EXPECT_EQ(h.played(), Strings{files + "1.wav"});
        EXPECT_EQ(h.picture("Image6"), files + "1.jpg");
        EXPECT_EQ(captions(1, 3), (Strings{"Hello.", "My name is " + std::string(c.name) + ".", ""}));
        EXPECT_EQ(h.caption("Label6"),
                  "こんにちは。わたしのなまえは、" + std::string(c.japaneseName) + "です。");

        // A check one millisecond early paired with one on the time itself pins the change to that
        // exact millisecond: at 1599 the small name is still missing, at 1600 it is there.
        at(t0, 1599);
        EXPECT_EQ(h.caption("Label8"), "");
        at(t0, 1600);
        EXPECT_EQ(h.caption("Label8"), c.name) << "small at 1.6 s";
        at(t0, 1999);
        EXPECT_EQ(h.caption("Label7"), "");
        at(t0, 2000);
        EXPECT_EQ(h.caption("Label8"), "");
        EXPECT_EQ(h.caption("Label7"), c.name) << "large at 2 s";

        at(t0, 3000);
        EXPECT_EQ(h.caption("Label3"), "Nice to meet you.");
        EXPECT_EQ(h.caption("Label6"), "はじめまして。");
        EXPECT_EQ(h.played().back(), files + "2.wav");

        at(t0, 6000);
        EXPECT_EQ(h.caption("Label7"), "") << "the large name goes";
        EXPECT_EQ(h.caption("Label4"), c.from[0]);
        // Empty except for Hana, whose sentence runs over into "Japan." on this second line.
        EXPECT_EQ(h.caption("Label5"), c.from[1]);
        EXPECT_EQ(h.caption("Label6"), c.fromJapanese);
        EXPECT_EQ(h.picture("Image6"), files + "2.jpg");
        EXPECT_EQ(h.played().back(), files + "3.wav");

        at(t0, 9000);
        // The fourth sentence overwrites Label5. For Hana that would wipe the "Japan." written at
        // 6 s, so her new text begins with the same word and her third sentence stays complete on
        // the screen.
        EXPECT_EQ(h.caption("Label5"), c.likes[0]);
        // Only Bob's list is long enough to spill into Label9.
        EXPECT_EQ(h.caption("Label9"), c.likes[1]);
        EXPECT_EQ(h.picture("Image6"), files + "3.jpg");
        EXPECT_EQ(h.played().back(), files + "4.wav");
        EXPECT_EQ(h.caption("Label6"), c.likesJapanese);

        at(t0, c.endMs - 1);
        EXPECT_EQ(h.caption("Label6"), c.likesJapanese);
        at(t0, c.endMs);
        EXPECT_EQ(h.caption("Label6"), "");
        EXPECT_EQ(h.picture("Image6"), files + "1.jpg") << "back to the first picture";
        EXPECT_EQ(captions(1, 5), (Strings{"Hello.", "My name is " + std::string(c.name) + ".",
                                           "Nice to meet you.", c.from[0], c.likes[0]}))
            << "the English lines stay";
        EXPECT_EQ(h.caption("Label9"), c.likes[1]);
        // One sound each at 0, 3, 6 and 9 seconds.
        EXPECT_EQ(h.played().size(), 4u) << "no sound at the end";
        EXPECT_FALSE(anyTimerRunning());
        for (int k = 8; k <= 13; ++k)
            EXPECT_EQ(h.picture("Image" + std::to_string(k)), "") << k;
    }
}

// The first four pictures come 1050 ms apart, from 10050 to 13200, and the last two only 350 ms
// apart, at 13550 and 13900. The last three controls show the same file.
TEST_F(SelfIntroductionTest, BobsFoodsComeOneAfterAnotherAndStayToHisEnd) {
    h.click("Image2");
    int64_t t0 = h.now();
    struct Food {
        int ms;
        const char* image;
        const char* file;
    };
    for (const Food& f :
         {Food{10050, "Image8", "\\tabemono\\19.jpg"}, Food{11100, "Image9", "\\tabemono\\10.jpg"},
          Food{12150, "Image10", "\\tabemono\\11.jpg"}, Food{13200, "Image11", "\\tabemono\\16.jpg"},
          Food{13550, "Image12", "\\tabemono\\16.jpg"}, Food{13900, "Image13", "\\tabemono\\16.jpg"}}) {
        SCOPED_TRACE(f.image);
        at(t0, f.ms - 1);
        EXPECT_EQ(h.picture(f.image), "");
        at(t0, f.ms);
        EXPECT_EQ(h.picture(f.image), f.file);
    }
    // The timer has to be off once the sixth picture is up, 3.1 s before the introduction ends.
    EXPECT_FALSE(h.timer("Timer27").enabled());
    at(t0, 16999);
    EXPECT_EQ(h.picture("Image8"), "\\tabemono\\19.jpg");
    at(t0, 17000);
    for (int k = 8; k <= 13; ++k)
        EXPECT_EQ(h.picture("Image" + std::to_string(k)), "") << k;

    // The next time he starts again from the first food.
    h.click("Image2");
    // No time has passed since the click, so h.now() is still the click's own time.
    at(h.now(), 10050);
    EXPECT_EQ(h.picture("Image8"), "\\tabemono\\19.jpg");
}

// Her piano uses Image8, the control that holds Bob's first food, so it must be empty again when
// she finishes.
TEST_F(SelfIntroductionTest, HanasPianoShowsWithHerFourthSentenceUntilHerEnd) {
    h.click("Image5");
    int64_t t0 = h.now();
    at(t0, 8999);
    EXPECT_EQ(h.picture("Image8"), "");
    at(t0, 9000);
    EXPECT_EQ(h.picture("Image8"), "\\abcmono\\16.jpg");
    at(t0, 12999);
    EXPECT_EQ(h.picture("Image8"), "\\abcmono\\16.jpg");
    at(t0, 13000);
    EXPECT_EQ(h.picture("Image8"), "");
}

TEST_F(SelfIntroductionTest, AClickMidIntroductionLeavesNothingOfTheOldOneRunning) {
    h.click("Image2");
    // 12500 lies after the third food at 12150 and before the fourth at 13200, so three foods are
    // still due when the next click comes.
    h.advance(12500); // three foods shown, "candies." written
    ASSERT_EQ(h.picture("Image10"), "\\tabemono\\11.jpg");
    // From here the log holds only what the click on Lisa causes, so any food picture or sound of
    // Bob's found in it is a leftover.
    h.clearLog();
    h.click("Image3");
    for (int k = 8; k <= 13; ++k)
        EXPECT_EQ(h.picture("Image" + std::to_string(k)), "") << k;
    EXPECT_EQ(captions(1, 5), (Strings{"Hello.", "My name is Lisa.", "", "", ""}));
    EXPECT_EQ(h.caption("Label9"), "");
    EXPECT_EQ(h.words("じこしょうかい"), (Strings{"Close", "Open", "Play"})) << "Bob's sentence cut off";
    // Longer than Lisa's 13 s and the 4.5 s Bob had left, so a timer of either would have fired by
    // now.
    h.advance(20000);
    EXPECT_EQ(h.played(),
              (Strings{"\\syoukai\\l1.wav", "\\syoukai\\l2.wav", "\\syoukai\\l3.wav", "\\syoukai\\l4.wav"}));
    // The folder name with both backslashes is ten characters long, hence the 10.
    for (const std::string& picture : h.picturesAsked())
        EXPECT_NE(picture.substr(0, 10), "\\tabemono\\") << "no food after the click";

    // The same portrait again restarts the same introduction.
    h.click("Image3");
    h.advance(6000);
    h.clearLog();
    h.click("Image3");
    EXPECT_EQ(h.played(), Strings{"\\syoukai\\l1.wav"});
    EXPECT_EQ(h.caption("Label4"), "");
}

TEST_F(SelfIntroductionTest, AClickBetweenTheSmallAndTheLargeNameStartsTheNameCardAgain) {
    h.click("Image1");
    // Between the small name at 1600 and the large one at 2000.
    h.advance(1700);
    ASSERT_EQ(h.caption("Label8"), "Mail");
    h.click("Image4");
    int64_t t0 = h.now();
    EXPECT_EQ(h.caption("Label8"), "");
    // 1700 + 400 is 2100 ms after Mail's click, just past the 2000 at which her large name was
    // due.
    at(t0, 400); // when Mail's large name would have come
    EXPECT_EQ(h.caption("Label7"), "");
    at(t0, 1599);
    EXPECT_EQ(h.caption("Label8"), "");
    at(t0, 1600);
    EXPECT_EQ(h.caption("Label8"), "Daniel");
    at(t0, 2000);
    EXPECT_EQ(h.caption("Label7"), "Daniel");
}

TEST_F(SelfIntroductionTest, LeavingMidIntroductionAndComingBackFindsTheRestStateOfAFirstVisit) {
    h.click("Image5");
    // By 9500 her fourth sentence and the piano are up, so there are captions, pictures and
    // running timers to be cleaned away.
    h.advance(9500);
    leave("じこしょうかい", "Image7");
    h.advance(10000);
    enter("じこしょうかい");
    EXPECT_EQ(captions(1, 9), Strings(9, ""));
    EXPECT_EQ(h.picture("Image6"), "");
    EXPECT_EQ(h.picture("Image8"), "");
    EXPECT_FALSE(anyTimerRunning());
    // Longer than the longest introduction, 17 s.
    h.advance(20000);
    EXPECT_TRUE(h.played().empty()) << "nothing resumes";

    // Clicks on the captions and pictures do nothing.
    h.click("Image6");
    h.click("Label5");
    EXPECT_TRUE(h.played().empty());
}

} // namespace
} // namespace zarnavel::testing
