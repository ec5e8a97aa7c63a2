// これいくつ: the set built with the noun buttons, and the exchange after Start: Lisa asks how many, Bob
// answers as the count says, each line in English and Japanese, both mouths talking.
#include "art/keys.h"
#include "lessons/counting/count_nouns.h"
#include "lessons/counting/tests/counting_fixture.h"
#include "lessons/picture/character_cast.h"

namespace zarnavel::testing {
namespace {

// Cast numbers for castPicture and castArt, not image numbers: Lisa's face is Image68 and Bob's is
// Image69.
constexpr int kLisa = 3, kBob = 2;
// Compared character for character, so the runs of spaces inside the notes are part of what is
// expected.
constexpr const char* kNoneNote =
    "ないときは、まえに    「No」（ありません）をつけて、ものにも「s」をつける。";
constexpr const char* kOneNote = "ひとつのときは、まえに「It's」（それは、…です。）をつける。";
constexpr const char* kSeveralNote =
    "ふたつよりおおいときは、まえに「They're」  （それらは、…です。）をつける。";

// The two mouths frame by frame, one character a 100 ms tick: Lisa's from Start, Bob's from the answer.
constexpr const char* kLisaTalks = "ocooccoooc";
// Thirteen frames to Lisa's ten. Both strings end in 'c', so each mouth comes to rest closed.
constexpr const char* kBobTalks = "ooccooccooooc";

std::string noun(int n) {
    return "Image" + std::to_string(60 + n);
}
// Ten names to a row: slot(1, 10) is Image10, slot(3, 1) is Image21 and slot(6, 10) is Image60,
// just below the first noun button.
std::string slot(int n, int c) {
    return "Image" + std::to_string(10 * (n - 1) + c);
}

class HowManyTest : public CountingTest {
  protected:
    HowManyTest() { enter("これいくつ"); }
    /// 'o' open, 'c' closed, 'd' the design picture.
    char face(const std::string& name, int cast) const {
        // The design picture is the closed face too, but it carries the "design:" prefix, so 'd'
        // means a face not yet set since the screen was shown. Anything unexpected becomes '?' and
        // fails the comparison visibly.
        std::string p = h.picture(name);
        if (p == castPicture(cast, art::Mood::Open)) return 'o';
        if (p == castPicture(cast, art::Mood::Closed)) return 'c';
        if (p == "design:" + castArt(cast, art::Mood::Closed)) return 'd';
        return '?';
    }
    // The braces build a string of two characters, Lisa's first: "co" is Lisa closed and Bob open.
    std::string faces() const { return {face("Image68", kLisa), face("Image69", kBob)}; }
    /// The slots that show a picture, by name.
    Strings filledSlots() const {
        Strings seen;
        // Looks through all sixty slots and not just the row in use, so a picture left behind in
        // another row is caught.
        for (int k = 1; k <= 60; ++k)
            if (!h.picture("Image" + std::to_string(k)).empty()) seen.push_back("Image" + std::to_string(k));
        return seen;
    }
    // Empties the log before the click, so the question's first recording counts as 0 ms when the
    // returned time is given to heard.
    int64_t start() {
        h.clearLog();
        h.click("Image67");
        return h.now();
    }
    Strings labels() const { return captions(6); }
};

TEST_F(HowManyTest, ANounButtonAddsToItsRowAndAnotherNounStartsOver) {
    h.press(noun(1));
    EXPECT_EQ(h.picture(noun(1)), "\\ikutsu\\usagion.jpg");
    h.release(noun(1));
    EXPECT_EQ(h.picture(noun(1)), "\\ikutsu\\usagi.jpg");
    // The press and release above added the first rabbit; nine more fill the row.
    clickNoun(1, 9);
    Strings row1;
    for (int c = 1; c <= 10; ++c) {
        row1.push_back(slot(1, c));
        EXPECT_EQ(h.picture(slot(1, c)), "\\doubutu\\1.jpg");
    }
    EXPECT_EQ(filledSlots(), row1);
    h.click(noun(1));
    EXPECT_EQ(filledSlots(), row1) << "ten at most";
    EXPECT_EQ(h.picture(noun(1)), "\\ikutsu\\usagi.jpg");

    // Another noun empties the old row first: the ten rabbits are gone and three slots of row 3
    // remain.
    clickNoun(3, 3);
    EXPECT_EQ(filledSlots(), (Strings{"Image21", "Image22", "Image23"}));
    EXPECT_EQ(h.picture("Image21"), "\\tabemono\\26.jpg");
    h.click(noun(6));
    EXPECT_EQ(filledSlots(), Strings{"Image51"});
    EXPECT_EQ(h.picture("Image51"), "\\doubutu\\12.jpg");
    EXPECT_TRUE(h.words().empty()) << "a noun click is silent";
    EXPECT_EQ(labels(), Strings(6, ""));

    // The press alone neither adds a book nor clears the mouse; the change of noun waits for a
    // whole click.
    h.press(noun(2));
    h.releaseAt(600, 700);
    EXPECT_EQ(h.picture(noun(2)), "\\ikutsu\\honon.jpg") << "no MouseUp puts the face back";
    EXPECT_EQ(filledSlots(), Strings{"Image51"});
}

TEST_F(HowManyTest, WhileTheyTalkTheNounButtonsDoNothingButTheResetEndsItAtOnce) {
    clickNoun(6, 3);
    start();
    // 2900 ms is Bob's second frame, an 'o', which gives the reset below an open mouth to leave
    // behind.
    h.advance(2900); // Bob's mouth open
    h.press(noun(6));
    EXPECT_EQ(h.picture(noun(6)), "\\ikutsu\\nezumi.jpg") << "no pressed face while busy";
    h.release(noun(6));
    h.click(noun(2));
    EXPECT_EQ(filledSlots(), (Strings{"Image51", "Image52", "Image53"}));
    // Button 6 has gone back to its plain file after its clicks, while button 2 still shows the
    // design: the busy screen ignored it altogether.
    EXPECT_EQ(h.picture(noun(2)), "design:" + countNounFace(2));

    h.clearLog();
    h.press("Image70");
    EXPECT_EQ(h.picture("Image70"), "\\hako\\reseton.jpg");
    h.release("Image70");
    EXPECT_EQ(h.picture("Image70"), "\\hako\\reset.jpg");
    EXPECT_EQ(labels(), Strings(6, ""));
    EXPECT_TRUE(filledSlots().empty());
    EXPECT_FALSE(anyTimerRunning(6));
    // Not even a Close is sent, so the reset doesn't cut off what is being spoken.
    EXPECT_TRUE(h.words().empty()) << "the recording plays on";
    // The reset stops the mouth timers without setting a last frame.
    EXPECT_EQ(faces(), "co") << "an open mouth stays open";
    h.advance(3000);
    EXPECT_EQ(faces(), "co");
    EXPECT_TRUE(h.played().empty());

    h.click(noun(2));
    EXPECT_EQ(filledSlots(), Strings{"Image11"}) << "the noun buttons work again";
    int64_t t = start();
    // Start closes both mouths, including the one the reset left open.
    EXPECT_EQ(faces(), "cc");
    h.advance(1000);
    EXPECT_EQ(h.caption("Label1"), "How many books?");
    EXPECT_EQ(heard(t), (Strings{"0 \\ikutsu\\23.wav", "900 \\ikutsu\\12.wav"}));
}

struct Exchange {
    const char* name;
    int noun, count;
    // Its first two captions also serve as the question step; the test blanks the other four to
    // get it.
    Strings answered; ///< the six captions from the answer step
    // With no item or one there is no number step, and this must equal the captions above.
    Strings final;    ///< from the number step on, when there is one
    Strings heard;
};

// GoogleTest finds this overload through the argument's namespace and prints the case by name in
// its messages instead of as raw bytes.
void PrintTo(const Exchange& e, std::ostream* out) {
    *out << e.name;
}

class Exchanges : public HowManyTest, public ::testing::WithParamInterface<Exchange> {};

TEST_P(Exchanges, StepByStepWithBothMouthsFrameByFrame) {
    const Exchange& e = GetParam();
    // Noun 0 marks the empty set: nothing is clicked, and the draw that Start then makes is
    // scripted to the sixth of six nouns, the mouse.
    if (e.noun)
        clickNoun(e.noun, e.count);
    else
        h.scriptIndex(6, 6);
    const Strings asked{"How many", "", "", "", "", ""};
    Strings question = e.answered;
    question[2] = question[3] = question[4] = question[5] = "";
    // The last recording comes at 3400 ms after an answer in one piece, and at 4000 ms where a
    // number is put in at 3300.
    const int end = e.count >= 2 ? 4000 : 3400;

    int64_t t0 = start();
    EXPECT_EQ(labels(), asked);
    EXPECT_EQ(faces(), "cc");
    // Runs two ticks past 4000 ms, so that a step or frame too many would be noticed.
    for (int t = 100; t <= 4200; t += 100) {
        SCOPED_TRACE(t);
        h.advance(100);
        // The steps fall at 900, 2700 and 3300 ms, and each bound belongs to the later step. For
        // none or one item the last bound changes nothing, the two caption lists being the same.
        const Strings& shown = t < 900 ? asked : t < 2700 ? question : t < 3300 ? e.answered : e.final;
        EXPECT_EQ(labels(), shown);
        // The first frame comes one tick after Start: t = 100 reads frame 0 and t = 1000 reads
        // frame 9, the last.
        char lisa = t <= 1000 ? kLisaTalks[t / 100 - 1] : 'c';
        // Bob starts one tick after the answer at 2700 ms: t = 2800 reads frame 0 and t = 4000
        // reads frame 12, his last.
        char bob = t >= 2800 && t <= 4000 ? kBobTalks[(t - 2800) / 100] : 'c';
        EXPECT_EQ(faces(), std::string({lisa, bob}));
        // Covers the mouth timers as well, so even a short answer, finished at 3400 ms, has a
        // timer running until Bob's last frame at 4000.
        EXPECT_EQ(anyTimerRunning(6), t < 4000);
        if (t == end - 100) {
            // Timer4 holds the last step in both kinds of answer; 100 ms before the end it must
            // still be waiting.
            EXPECT_TRUE(h.timer("Timer4").enabled());
        }
        if (t == end) {
            // Asks about Timer1 to Timer4 only, because after a short answer Bob's mouth is still
            // moving.
            EXPECT_FALSE(anyTimerRunning(4)) << "the exchange is over";
        }
    }
    EXPECT_EQ(heard(t0), e.heard);
    EXPECT_EQ(labels(), e.final) << "the captions stay";
}

// The tests are named by index because GoogleTest allows only ASCII letters, digits and
// underscores in a parameter's name, and one case name holds なんこ. PrintTo still shows the full
// name.
INSTANTIATE_TEST_SUITE_P(
    Counts, Exchanges,
    ::testing::Values(
        Exchange{
            "EmptySetDrawsTheMouse",
            0,
            0,
            {"How many mice?", "なんびきの、ねずみですか。", "No mice.", "", kNoneNote, "ねずみはいません。"},
            {"How many mice?", "なんびきの、ねずみですか。", "No mice.", "", kNoneNote, "ねずみはいません。"},
            {"0 \\ikutsu\\23.wav", "900 \\ikutsu\\16.wav", "2700 \\ikutsu\\no.wav", "3400 \\ikutsu\\16.wav"}},
        Exchange{"OneApple",
                 4,
                 1,
                 {"How many apples?", "なんこの、りんごですか。", "It's an apple.", "それは、", kOneNote,
                  "１このりんごです。"},
                 {"How many apples?", "なんこの、りんごですか。", "It's an apple.", "それは、", kOneNote,
                  "１このりんごです。"},
                 {"0 \\ikutsu\\23.wav", "900 \\ikutsu\\14.wav", "2700 \\korenani\\itis.wav",
                  "3400 \\ikutsu\\20.wav"}},
        Exchange{"ThreeMice",
                 6,
                 3,
                 {"How many mice?", "なんびきの、ねずみですか。", "They're", "それらは、", kSeveralNote, ""},
                 {"How many mice?", "なんびきの、ねずみですか。", "They're three mice.", "それらは、",
                  kSeveralNote, "３びきのねずみです。"},
                 {"0 \\ikutsu\\23.wav", "900 \\ikutsu\\16.wav", "2700 \\ikutsu\\25.wav",
                  "3300 \\ikutsu\\3.wav", "4000 \\ikutsu\\16.wav"}},
        Exchange{
            "TenCarrotsAskedWithなんこ",
            3,
            10,
            {"How many carrots?", "なんこの、にんじんですか。", "They're", "それらは、", kSeveralNote, ""},
            {"How many carrots?", "なんこの、にんじんですか。", "They're ten carrots.", "それらは、",
             kSeveralNote, "１０ぽんのにんじんです。"},
            {"0 \\ikutsu\\23.wav", "900 \\ikutsu\\13.wav", "2700 \\ikutsu\\25.wav", "3300 \\ikutsu\\10.wav",
             "4000 \\ikutsu\\13.wav"}}),
    [](const ::testing::TestParamInfo<Exchange>& info) { return std::to_string(info.index); });

TEST_F(HowManyTest, EveryNounAndCountIsAskedAndAnsweredByTheRules) {
    for (int n = 1; n <= 6; ++n)
        for (int k = 0; k <= 10; ++k) {
            SCOPED_TRACE(std::to_string(n) + " " + std::to_string(k));
            // Without the reset, the ten items of the noun before would still be the set when k is
            // 0, since clickNoun then clicks nothing.
            h.click("Image70");
            clickNoun(n, k);
            if (k == 0) h.scriptIndex(n, 6);
            int64_t t0 = start();
            // 4000 ms reaches the last recording of the longest exchange.
            h.advance(4000);
            EXPECT_EQ(h.caption("Label1"), howManyQuestion(n));
            EXPECT_EQ(h.caption("Label3"), howManyAnswer(n, k));
            // An empty set has a sentence of its own in Label6, not a counted phrase;
            // EmptySetDrawsTheMouse pins it.
            if (k > 0) {
                EXPECT_EQ(h.caption("Label6"), japaneseCountedPhrase(n, k) + "です。");
            }
            Strings files;
            // Drops the time, leaving the file: "900 \ikutsu\16.wav" becomes "\ikutsu\16.wav". The
            // times are pinned by the cases above.
            for (const std::string& line : heard(t0))
                files.push_back(line.substr(line.find(' ') + 1));
            Strings expected{"\\ikutsu\\23.wav", std::string(countNoun(n).pluralSound)};
            for (const std::string& f : answerSounds(n, k))
                expected.push_back(f);
            EXPECT_EQ(files, expected);
        }
}

TEST_F(HowManyTest, TheDrawnNounStaysForTheNextStartUntilASetIsBuilt) {
    h.scriptIndex(2, 6);
    start();
    h.advance(4000);
    EXPECT_EQ(h.caption("Label3"), "No books.");
    EXPECT_TRUE(filledSlots().empty()) << "the drawn noun fills no slot";
    // Were Start to draw again, it would get the candy and the question below would change.
    h.scriptIndex(5, 6); // not drawn: the book is kept
    start();
    h.advance(4000);
    EXPECT_EQ(h.caption("Label1"), "How many books?");
    EXPECT_EQ(h.caption("Label6"), "ほんはありません。");

    // The drawn noun was the book too, so the candy that follows is what proves that a built set
    // takes its place.
    h.click(noun(2));
    EXPECT_EQ(filledSlots(), Strings{"Image11"});
    h.click(noun(5));
    start();
    h.advance(4000);
    EXPECT_EQ(h.caption("Label3"), "It's a candy.");
}

TEST_F(HowManyTest, StartsWithin900msKeepTheQuestionsCountdownAndLisasTicks) {
    clickNoun(1, 2);
    int64_t t0 = start();
    h.advance(500);
    // At 500 ms the question step is still to come at 900. This click speaks "How many" again and
    // sends Lisa back to her first frame, but moves no later step.
    h.click("Image67");
    EXPECT_EQ(faces(), "cc");
    EXPECT_EQ(labels()[0], "How many");
    h.advance(150);
    h.click("Image67"); // between two of Timer5's ticks
    // Reaches 700 ms, a tick counted from the first Start. A timer restarted by the click at 650
    // would not tick until 750.
    h.advance(50);
    std::string lisa(1, face("Image68", kLisa));
    // Ten more readings after the one at 700 ms: the rest of Lisa's ten frames and one closed
    // mouth after them.
    for (int t = 800; t <= 1700; t += 100) {
        h.advance(100);
        lisa += face("Image68", kLisa);
    }
    EXPECT_EQ(lisa, std::string(kLisaTalks) + "c") << "from frame 0 at Timer5's next tick";
    h.advance(2300); // to 4000 after the first Start
    EXPECT_EQ(heard(t0), (Strings{"0 \\ikutsu\\23.wav", "500 \\ikutsu\\23.wav", "650 \\ikutsu\\23.wav",
                                  "900 \\ikutsu\\11.wav", "2700 \\ikutsu\\25.wav", "3300 \\ikutsu\\2.wav",
                                  "4000 \\ikutsu\\11.wav"}));
}

TEST_F(HowManyTest, ASecondStartAfterTheQuestionCancelsTheAnswerAndBeginsAFullRound) {
    clickNoun(4, 1);
    int64_t t0 = start();
    // Between the question at 900 ms and the answer at 2700, so the answer is what the second
    // Start has to cancel.
    h.advance(2000);
    h.click("Image67");
    EXPECT_EQ(labels(), (Strings{"How many", "", "", "", "", ""}));
    std::string lisa;
    for (int t = 2100; t <= 3000; t += 100) {
        h.advance(100);
        lisa += face("Image68", kLisa);
    }
    EXPECT_EQ(lisa, kLisaTalks);
    // 2000 + 3400 = 5400, the noun step of a one-item round counted from the second Start. No
    // answer at 2700 may stand in the list below.
    h.advance(2400); // to 5400: the second round's noun step
    EXPECT_EQ(heard(t0),
              (Strings{"0 \\ikutsu\\23.wav", "900 \\ikutsu\\14.wav", "2000 \\ikutsu\\23.wav",
                       "2900 \\ikutsu\\14.wav", "4700 \\korenani\\itis.wav", "5400 \\ikutsu\\20.wav"}));
}

TEST_F(HowManyTest, AStartDuringBobsLastFramesClosesHisMouthAndLisaTalksAgainFromTheStart) {
    clickNoun(5, 4);
    int64_t t0 = start();
    // Bob's eleventh frame, an open one, with the number already spoken and the noun due 200 ms
    // later.
    h.advance(3800);
    ASSERT_EQ(faces(), "co");
    h.click("Image67");
    EXPECT_EQ(faces(), "cc");
    std::string lisa, bob;
    for (int t = 3900; t <= 5000; t += 100) {
        h.advance(100);
        lisa += face("Image68", kLisa);
        bob += face("Image69", kBob);
    }
    EXPECT_EQ(lisa, std::string(kLisaTalks) + "cc");
    // Bob had two frames left; none of them may appear once the new round has begun.
    EXPECT_EQ(bob, std::string(12, 'c'));
    // Runs to 8000 ms, past the second round's last step at 3800 + 4000 = 7800.
    h.advance(3000);
    EXPECT_EQ(heard(t0), (Strings{"0 \\ikutsu\\23.wav", "900 \\ikutsu\\15.wav", "2700 \\ikutsu\\25.wav",
                                  "3300 \\ikutsu\\4.wav", "3800 \\ikutsu\\23.wav", "4700 \\ikutsu\\15.wav",
                                  "6500 \\ikutsu\\25.wav", "7100 \\ikutsu\\4.wav", "7800 \\ikutsu\\15.wav"}))
        << "the first round's noun step never came";
}

TEST_F(HowManyTest, AfterAShortAnswerTheNounButtonsWorkWhileBobStillTalks) {
    clickNoun(4, 1);
    start();
    // 100 ms before the noun is spoken at 3400, the last step for one apple.
    h.advance(3300);
    h.click(noun(4));
    EXPECT_EQ(filledSlots(), Strings{"Image31"}) << "busy until the last recording";
    h.advance(200);
    h.click(noun(4));
    EXPECT_EQ(filledSlots(), (Strings{"Image31", "Image32"}));
    EXPECT_TRUE(h.timer("Timer6").enabled());
    // The added apple leaves the finished answer on display.
    EXPECT_EQ(h.caption("Label3"), "It's an apple.");
}

TEST_F(HowManyTest, LeavingMidExchangeAndComingBackFindsItAtRest) {
    clickNoun(2, 5);
    start();
    // The answer has begun and its number is due in 300 ms, so several steps are pending when the
    // screen closes.
    h.advance(3000);
    h.press("Image71");
    EXPECT_EQ(h.picture("Image71"), "\\hako\\tojiruon.jpg");
    h.release("Image71");
    EXPECT_EQ(h.front(), "かず");
    EXPECT_EQ(h.words("これいくつ").back(), "close");
    // Taken after the close has been logged, so any later command of this screen would raise the
    // count.
    size_t heardBefore = h.commands("これいくつ").size();
    h.advance(5000);
    EXPECT_EQ(h.commands("これいくつ").size(), heardBefore) << "no step of a closed screen";

    h.click("Image10");
    ASSERT_EQ(h.front(), "これいくつ");
    EXPECT_EQ(labels(), Strings(6, ""));
    EXPECT_TRUE(filledSlots().empty());
    // 'd' and not 'c': the faces are the designed ones again, not mouths closed by the last
    // exchange.
    EXPECT_EQ(faces(), "dd");
    EXPECT_FALSE(anyTimerRunning(6));
    // A busy screen ignores the press, so the pressed face is itself the proof that the busy state
    // is gone.
    h.press(noun(3));
    EXPECT_EQ(h.picture(noun(3)), "\\ikutsu\\ninjinon.jpg") << "not busy";
    h.release(noun(3));
    EXPECT_EQ(filledSlots(), Strings{"Image21"});
}

} // namespace
} // namespace zarnavel::testing
