// The yes/no drill through the test host: one answer's whole timeline, the guard, Start and Reset in the
// middle of a game, the three finales and a visit that leaves mid-game.
#include "art/keys.h"
#include "host/label_style.h"
#include "lessons/sentences/tests/drill_fixture.h"

#include <tuple>

namespace zarnavel::testing {
namespace {

// Joining the drill fixture to the gtest base lets each TEST_F body call start, choose and at
// directly. Tests that need several independent games build plain DrillFixture objects instead.
class YesNoDrillTest : public DrillFixture, public ::testing::Test {};

/// What the child sees at one instant of a timeline.
struct Moment {
    // Time on the test clock, counted from the click on the short answer.
    int64_t at;
    std::string english;
    std::string japanese;
    // Right answers first, then wrong ones, as the captions show them.
    Strings counts;
    // One character for each of four pictures, a dot while hidden: "o..." is the mark for right,
    // ".x.." the mark for wrong, "..G." the banner after 20 right and "...B" the banner after 20
    // wrong.
    std::string shown;
    // Codes of the short answers whose labels are red; empty while a question waits for its
    // answer.
    std::vector<int> red;
};

// Moves the clock to each moment and compares the whole visible state there, so list the moments
// in time order. Pairs such as 1999 and 2000 pin a change to its exact instant: the tally must
// still be old at the first and new at the second. The checks are EXPECTs, so one failing moment
// does not hide the later ones.
void expectTimeline(DrillFixture& f, const std::vector<Moment>& moments) {
    for (const Moment& m : moments) {
        f.at(m.at);
        SCOPED_TRACE(m.at);
        EXPECT_EQ(f.h.caption("Label1"), m.english);
        EXPECT_EQ(f.h.caption("Label2"), m.japanese);
        EXPECT_EQ(f.counts(), m.counts);
        EXPECT_EQ(f.shown(), m.shown);
        EXPECT_EQ(f.red(), m.red);
    }
}

// The exact list of played sounds matters as much as the captions: starting must play the
// question's recording once and nothing else. Start also has to be back on its released face,
// start.jpg, not the pressed starton.jpg.
TEST_F(YesNoDrillTest, StartAsksAQuestionWithItsPictureRecordingAndEnglish) {
    start(9);
    EXPECT_EQ(h.picture("Image2"), "\\hako\\start.jpg");
    EXPECT_EQ(h.picture("Image4"), file("", 9, ".jpg"));
    EXPECT_EQ(played(), Strings{file("", 9, ".wav")});
    EXPECT_EQ(h.caption("Label1"), "Is he Daniel?");
    EXPECT_EQ(h.caption("Label2"), "") << "the dictionary is closed";
    EXPECT_EQ(h.caption("Label4"), "");
}

// The path of a right Yes: the answer is spoken at 0, judged at 2000 with the tally and the mark
// changing together, and replaced by the next question at 4000. The red label lasts until that
// question appears, while the mark goes on and off in between.
TEST_F(YesNoDrillTest, ARightYesAnswerIsSpokenJudgedBlinkedCountedAndFollowedByTheNextQuestion) {
    start(3);
    clearLog();
    // Fixes which item comes next before the answer is given, so that the question at 4000 can be
    // checked by name: item 8.
    next(8);
    choose(2); // "Yes,it is."
    EXPECT_EQ(played(), Strings{"\\be-2\\90.wav"});
    expectTimeline(*this, {
                              {0, "Yes,it is.", "", {"0", "0"}, "....", {2}},
                              {1999, "Yes,it is.", "", {"0", "0"}, "....", {2}},
                              {2000, "Yes,it is.", "", {"1", "0"}, "o...", {2}},
                              {2200, "Yes,it is.", "", {"1", "0"}, "....", {2}},
                              {2400, "Yes,it is.", "", {"1", "0"}, "o...", {2}},
                              {3000, "Yes,it is.", "", {"1", "0"}, "....", {2}},
                              {3999, "Yes,it is.", "", {"1", "0"}, "....", {2}},
                              {4000, "Is this a book?", "", {"1", "0"}, "....", {}},
                          });
    // The judging sound is heard once, at 2000, although the mark lights up again at 2400.
    EXPECT_EQ(heard(), (std::vector<Heard>{
                           {"\\be-2\\90.wav", 0}, {"\\ongen\\yes.wav", 2000}, {file("", 8, ".wav"), 4000}}));
    EXPECT_EQ(h.picture("Image4"), file("", 8, ".jpg"));
}

// A right No takes 4000 longer than a right Yes. The red label clears at 4000 while the short
// answer's words remain, the true statement replaces them at 4100 with its own recording, and the
// next question waits until 8000.
TEST_F(YesNoDrillTest, ARightNoAnswerIsFollowedByTheTrueStatementBeforeTheNextQuestion) {
    // Opens the dictionary before the game, which is what fills Label2 with Japanese; with it
    // closed the same label stays empty.
    h.click("Image5");
    start(21);
    EXPECT_EQ(h.caption("Label2"), "このアイスクリームは、５０えんですか。");
    clearLog();
    next(3);
    choose(7); // "No,it is not."
    expectTimeline(*this, {
                              {0, "No,it is not.", "いいえ、ちがいます。", {"0", "0"}, "....", {7}},
                              {2000, "No,it is not.", "いいえ、ちがいます。", {"1", "0"}, "o...", {7}},
                              {4000, "No,it is not.", "いいえ、ちがいます。", {"1", "0"}, "....", {}},
                              {4100, "It is 100 yen.", "それは、１００えんです。", {"1", "0"}, "....", {}},
                              {7999, "It is 100 yen.", "それは、１００えんです。", {"1", "0"}, "....", {}},
                              {8000, "Is this an apple?", "これは、りんごですか。", {"1", "0"}, "....", {}},
                          });
    EXPECT_EQ(heard(), (std::vector<Heard>{{"\\be-2\\91.wav", 0},
                                           {"\\ongen\\yes.wav", 2000},
                                           {file("n", 21, ".wav"), 4100},
                                           {file("", 3, ".wav"), 8000}}));
    EXPECT_EQ(h.picture("Image4"), file("", 3, ".jpg"));
}

// A wrong answer follows the timing of a right Yes, even on a No item: the next question comes at
// 4000 and no true statement is inserted.
TEST_F(YesNoDrillTest, AWrongAnswerStaysUntilTheNextQuestionAndTheRightOneIsNeverShown) {
    h.click("Image5");
    start(23); // "Is he Daniel?", a No item
    clearLog();
    next(11);
    choose(3); // "Yes,he is.", right for item 9 only
    expectTimeline(*this, {
                              {0, "Yes,he is.", "はい、そうです。", {"0", "0"}, "....", {3}},
                              {2000, "Yes,he is.", "はい、そうです。", {"0", "1"}, ".x..", {3}},
                              {2200, "Yes,he is.", "はい、そうです。", {"0", "1"}, "....", {3}},
                              {2400, "Yes,he is.", "はい、そうです。", {"0", "1"}, ".x..", {3}},
                              {3000, "Yes,he is.", "はい、そうです。", {"0", "1"}, "....", {3}},
                              {3999, "Yes,he is.", "はい、そうです。", {"0", "1"}, "....", {3}},
                              {4000, "Is she Hana?", "かのじょは、はなですか。", {"0", "1"}, "....", {}},
                          });
    // No "n" recording may appear here. Hearing one would give away that the item's right answer
    // was No.
    EXPECT_EQ(heard(), (std::vector<Heard>{
                           {"\\be-2\\86.wav", 0}, {"\\ongen\\no.wav", 2000}, {file("", 11, ".wav"), 4000}}));
}

// Items 9 and 23 ask the same words, as do 11 and 25, yet the same short answer is right for the
// first of each pair and wrong for the second. Judging must therefore go by the item, not by the
// question's caption.
TEST_F(YesNoDrillTest, EqualQuestionsAreToldApartByTheirPicturesAndTheirRightAnswers) {
    struct Case {
        int item, code;
        const char* question;
        bool right;
    };
    for (const Case& c : {Case{9, 3, "Is he Daniel?", true}, Case{23, 3, "Is he Daniel?", false},
                          Case{11, 4, "Is she Hana?", true}, Case{25, 4, "Is she Hana?", false}}) {
        SCOPED_TRACE(c.item);
        start(c.item);
        EXPECT_EQ(h.caption("Label1"), c.question);
        EXPECT_EQ(h.picture("Image4"), file("", c.item, ".jpg"));
        choose(c.code);
        // Reaches the judgement and no further. The next round's start drops the rest of this
        // answer and zeroes the tallies, so each case sees only its own count.
        h.advance(2000);
        EXPECT_EQ(counts(), (c.right ? Strings{"1", "0"} : Strings{"0", "1"}));
    }
}

// The later clicks come at 500, while the first answer is still waiting to be judged. The
// judgement must still fall at 2000 from the first click (500 + 1500), so an ignored click may
// neither restart the wait nor add a second count. The last check is at 3999, just before the next
// question clears the red.
TEST_F(YesNoDrillTest, OnlyTheFirstAnswerToAQuestionIsTaken) {
    start(3);
    clearLog();
    choose(2);
    h.advance(500);
    choose(7);
    choose(2);
    EXPECT_EQ(played(), Strings{"\\be-2\\90.wav"});
    EXPECT_EQ(h.caption("Label1"), "Yes,it is.");
    EXPECT_EQ(red(), std::vector<int>{2}) << "the first chosen label stays red";
    h.advance(1500);
    EXPECT_EQ(counts(), (Strings{"1", "0"})) << "one judgement";
    h.advance(1999);
    EXPECT_EQ(red(), std::vector<int>{2});
}

TEST_F(YesNoDrillTest, AShortAnswerDoesNothingInAnyStateButAskingAQuestion) {
    for (const GameState& s : gameStates()) {
        if (s.asking) continue;
        SCOPED_TRACE(s.name);
        // A fresh fixture for each state keeps one state's timers and tallies out of the next; it
        // is used here in place of the test's own.
        DrillFixture f;
        s.reach(f);
        std::string english = f.h.caption("Label1");
        std::vector<int> red = f.red();
        // The sounds made on the way to the state are dropped, so that the empty list below speaks
        // only of the two clicks.
        f.clearLog();
        f.choose(1);
        f.choose(10);
        EXPECT_TRUE(f.played().empty());
        EXPECT_EQ(f.red(), red);
        EXPECT_EQ(f.h.caption("Label1"), english);
        // Lets everything the state had pending run out. The state's counts are compared only
        // after this wait, so they must include a judgement that was still due when the state was
        // reached.
        f.h.advance(10000);
        EXPECT_EQ(f.counts(), s.counts);
    }
}

// Item 3 is counted and item 4 is then answered but dropped at 1000, halfway to its judgement at
// 2000. Start must cancel that wait as well as zero the tallies: if only the tallies were cleared,
// the old answer would be counted in the new game during the 5000 that follow.
TEST_F(YesNoDrillTest, StartWhileAnAnswerIsJudgedDiscardsItAndAsksAtOnceWithBothTalliesAtZero) {
    start(3);
    choose(2);
    h.advance(2000);
    ASSERT_EQ(counts(), (Strings{"1", "0"}));
    next(4);
    choose(2); // ignored: still marking
    h.advance(2000);
    choose(7); // item 4 answered wrongly
    h.advance(1000);
    clearLog();
    start(5);
    EXPECT_EQ(played(), Strings{file("", 5, ".wav")});
    EXPECT_EQ(counts(), (Strings{"0", "0"}));
    EXPECT_EQ(red(), std::vector<int>{});
    EXPECT_EQ(h.caption("Label1"), "Is this pencil short?");
    h.advance(5000);
    EXPECT_EQ(counts(), (Strings{"0", "0"})) << "the discarded answer is never judged";
    EXPECT_EQ(played(), Strings{file("", 5, ".wav")});
}

// Repeating an item must still count as a new question: its recording plays again at 4000 and a
// second answer raises the tally from 1 to 2.
TEST_F(YesNoDrillTest, TheSameItemMayBeAskedTwiceInARow) {
    start(6);
    clearLog();
    answerAndWait(2, 6);
    EXPECT_EQ(heard().back(), (Heard{file("", 6, ".wav"), 4000}));
    EXPECT_EQ(h.caption("Label1"), "Is this Hana's bag?");
    choose(2);
    h.advance(2000);
    EXPECT_EQ(counts(), (Strings{"2", "0"}));
}

// The banner comes 200 after the moment the next question would have been asked: 4200 for a right
// Yes or a wrong answer, 8200 for a right No, whose true statement is shown first.
TEST_F(YesNoDrillTest, TheFinalesShowTheirBannerAndStartTheirSoundTenTimes) {
    struct Case {
        const char* name;
        int item, code;
        int64_t bannerAfterClick;
        const char* sound;
        std::string shown;
        Strings counts;
    };
    for (const Case& c : {Case{"20th right Yes", 3, 2, 4200, "\\ongen\\yes.wav", "..G.", {"20", "0"}},
                          Case{"20th right No", 17, 7, 8200, "\\ongen\\yes.wav", "..G.", {"20", "0"}},
                          Case{"20th wrong", 17, 2, 4200, "\\ongen\\no.wav", "...B", {"0", "20"}}}) {
        SCOPED_TRACE(c.name);
        DrillFixture f;
        f.start(c.item);
        // Nineteen answers, each waiting for the same item to be asked again, so the same code
        // stays right or wrong throughout and the click below is the 20th.
        for (int k = 0; k < 19; ++k)
            f.answerAndWait(c.code, c.item);
        f.clearLog();
        f.choose(c.code);
        f.at(2000);
        EXPECT_EQ(f.counts(), c.counts) << "the 20th count shows at the judge";
        // One tick before the banner nothing is lit: the mark has already gone out and the banner
        // must not come early.
        f.at(c.bannerAfterClick - 1);
        EXPECT_EQ(f.shown(), "....");
        f.at(c.bannerAfterClick);
        EXPECT_EQ(f.shown(), c.shown);
        f.at(c.bannerAfterClick + 10000);
        EXPECT_EQ(f.shown(), c.shown) << "the banner stays";
        std::vector<Heard> finale;
        // Every sound from the banner on is collected, not just the finale's own, so a question
        // recording played afterwards would break the comparison. The ten starts run from the
        // banner to 1800 after it.
        for (const Heard& s : f.heard())
            if (s.at >= c.bannerAfterClick) finale.push_back(s);
        std::vector<Heard> expected;
        for (int k = 0; k < 10; ++k)
            expected.push_back({c.sound, c.bannerAfterClick + 200 * k});
        EXPECT_EQ(finale, expected) << "no question follows";
        // After a right No the last words are item 17's true statement; in the other two cases the
        // short answer itself stays on the screen.
        EXPECT_EQ(f.h.caption("Label1"),
                  std::string(c.code == 7 ? "It is a tomato." : f.answer(c.code).caption));

        // Start after the banner begins a new game.
        f.start(4);
        EXPECT_EQ(f.shown(), "....");
        EXPECT_EQ(f.counts(), (Strings{"0", "0"}));
        EXPECT_EQ(f.h.caption("Label1"), "Is that a cat?");
    }
}

// Reset comes at 2100, while the mark is lit and the next question is still due. The long wait
// afterwards proves that both the blinking and that question were cancelled, not merely hidden.
TEST_F(YesNoDrillTest, ResetStopsEverythingClearsThePictureAndTheLinesAndAsksNothing) {
    h.click("Image5");
    start(1);
    choose(1);
    h.advance(2100);
    ASSERT_EQ(shown(), "o...");
    clearLog();
    h.click("Image3");
    EXPECT_EQ(h.picture("Image3"), "\\hako\\reset.jpg");
    EXPECT_EQ(h.words(drill.id), Strings{"Close"});
    EXPECT_EQ(h.picture("Image4"), "");
    EXPECT_EQ((Strings{h.caption("Label1"), h.caption("Label2"), h.caption("Label4")}),
              (Strings{"", "", ""}));
    EXPECT_EQ(counts(), (Strings{"0", "0"}));
    EXPECT_EQ(shown(), "....");
    EXPECT_EQ(red(), std::vector<int>{});
    h.advance(20000);
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(h.picture("Image5"), DictionaryToggle::kOpenPicture) << "the dictionary stays as it was";
}

TEST_F(YesNoDrillTest, PressedButtonsReleasedOutsideKeepTheirPressedFaceAndDoNothing) {
    // The first entry names std::pair so that the bare braces after it take the same type.
    for (auto [button, pressed] : {std::pair{"Image2", "\\hako\\starton.jpg"},
                                   {"Image3", "\\hako\\reseton.jpg"},
                                   {"Image1", "\\hako\\tojiruon.jpg"}}) {
        h.press(button);
        h.releaseAt(600, 420);
        EXPECT_EQ(h.picture(button), pressed);
    }
    EXPECT_EQ(h.front(), drill.id);
    EXPECT_EQ(h.caption("Label1"), "");
    EXPECT_TRUE(played().empty());
}

// The visit ends at 2100, in the middle of a judgement, with the dictionary open. Coming back must
// find neither: all six timers are off, and the dictionary is closed again, whereas Reset leaves
// it as it was.
TEST_F(YesNoDrillTest, LeavingMidGameAndComingBackShowsTheDesignedScreenWithNothingRunning) {
    h.click("Image5");
    start(15);
    choose(6);
    h.advance(2100);
    h.click("Image1");
    ASSERT_EQ(h.front(), "ビーどうし");
    EXPECT_EQ(h.words(drill.id).back(), "close");
    enter();
    EXPECT_EQ(h.picture("Image4"), "");
    EXPECT_EQ(h.picture("Image5"), "design:" + art::dictionary(false));
    EXPECT_EQ(counts(), (Strings{"0", "0"}));
    EXPECT_EQ(shown(), "....");
    EXPECT_EQ((Strings{h.caption("Label1"), h.caption("Label2"), h.caption("Label4")}),
              (Strings{"", "", ""}));
    for (const char* t : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5", "Timer6"})
        EXPECT_FALSE(h.timer(t).enabled()) << t;
    h.advance(10000);
    EXPECT_EQ(played(), Strings{});
    start(15);
    EXPECT_EQ(h.caption("Label2"), "") << "closed again at entry";
}

// The answer list holds the Yes answers first and the No answers after them, so code r + 1 stands
// beside code r + 1 + rows. With five rows, 2 ("Yes,it is.") pairs with 7 ("No,it is not.").
TEST(YesNoDrillLayout, ShortAnswersStandInAYesAndANoColumnOneSubjectARow) {
    for (auto [id, top, rows] : {std::tuple{"yesnoトライ", 440, 5}, {"yesnoいっぱんトライ", 472, 4}}) {
        SCOPED_TRACE(id);
        DrillFixture f(id);
        ASSERT_EQ(f.drill.answers.size(), static_cast<size_t>(2 * rows));
        for (int r = 0; r < rows; ++r) {
            const DrillAnswer& yes = f.answer(r + 1);
            const DrillAnswer& no = f.answer(r + 1 + rows);
            EXPECT_EQ(f.h.rect(std::string(yes.label)), (Rect{136, top + 64 * r, 337, 49})) << yes.caption;
            EXPECT_EQ(f.h.rect(std::string(no.label)), (Rect{544, top + 64 * r, 337, 49})) << no.caption;
            EXPECT_EQ(f.h.control(std::string(yes.label)).backColor(), 0x00C0FFFFu);
            EXPECT_EQ(f.h.control(std::string(no.label)).backColor(), 0x00FFFFC0u);
            // One subject a row: the No answer repeats the Yes answer's subject.
            std::string_view subject = yes.caption.substr(4, yes.caption.find(' ') - 4);
            // The subject is cut out after "Yes," (4 characters) and compared after "No," (3). In
            // "Yes,it is." the first space is at 6, giving the two characters "it", which "No,it
            // is not." must repeat.
            EXPECT_EQ(no.caption.substr(3, subject.size()), subject);
            EXPECT_TRUE(f.h.reachable(std::string(yes.label)));
        }
        EXPECT_EQ(f.h.rect("Label10"), (Rect{328, -16, 281, 281})) << "its top cut by the window";
        EXPECT_EQ(f.h.rect("Label9"), f.h.rect("Image4"));
    }
}

// Visits each item of each drill at three steps: the question, its right answer, and the screen
// 4100 later, when a right No shows its true statement. The dictionary is opened once per drill so
// that the Japanese lines are measured too.
TEST(YesNoDrillLayout, EveryLineFitsItsLabelWholeButTheLongestGeneralVerbQuestion) {
    Strings squeezed;
    for (const YesNoDrill& d : yesNoDrills()) {
        DrillFixture f(d.id);
        f.h.click("Image5");
        for (int n = 1; n <= YesNoAnswerDrill::kItems; ++n) {
            f.start(n);
            for (int step = 0; step < 3; ++step) {
                for (const char* name : {"Label1", "Label2", "Label4"}) {
                    if (f.h.captionFits(name)) continue;
                    squeezed.push_back(f.h.caption(name));
                    const Control& c = f.h.control(name);
                    art::LabelStyle style = labelStyle(c);
                    style.points = art::fittedPoints(style, c.rect().width, c.rect().height);
                    // A line that does not fit may shrink to 80 percent of its label's font size
                    // at the least: a 20 point label may go down to 16.
                    EXPECT_GE(style.points, 0.8 * c.font().points) << f.h.caption(name);
                }
                if (step == 0) f.choose(f.item(n).rightAnswer);
                if (step == 1) f.h.advance(4100);
            }
        }
    }
    // The comparison is exact in order and number, so a newly squeezed line fails here even if it
    // stays above the 80 percent limit.
    EXPECT_EQ(squeezed, (Strings{"Do my father and mother like watching TV?",
                                 "わたしのおとうさんと　おかあさんは、テレビをみることがすきですか。"}));
}

} // namespace
} // namespace zarnavel::testing
