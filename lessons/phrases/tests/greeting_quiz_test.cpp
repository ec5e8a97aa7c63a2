// あいさつトライ through the test host: both openers step by step, the misses of every step, the names, the
// mouths, the times of day, the finales, a lost game that stays lost, one farewell a dialogue, start, reset
// and leaving.
#include "lessons/phrases/greeting_quiz.h"
#include "lessons/phrases/greetings.h"
#include "lessons/phrases/tests/phrase_fixture.h"
#include "lessons/picture/character_cast.h"

#include <array>

namespace zarnavel::testing {
namespace {

constexpr const char* kPiko = "\\ongen\\piko.wav";
/// What a click on the label of each phrase code 1 to 8 plays from \aisatsu\.
constexpr std::array<int, 8> kChildSays{6, 16, 18, 8, 9, 10, 11, 13};

/// One step of a dialogue: what the character says as it begins ("" when it is silent), the child's right
/// phrase, and when the character's next line follows that click (0 after the farewell).
struct Step {
    const char* characterSays;
    int right;
    int nextLineMs;
};

struct Dialogue {
    int character, time, opener;
    std::vector<Step> steps;
};

// Bob greets first on a morning; Hana is greeted first on an evening.
const Dialogue kBobFirst{
    2, 1, 1, {{"\\aisatsu\\7.wav", 1, 2000}, {"\\aisatsu\\8.wav", 5, 2000}, {"\\aisatsu\\10.wav", 7, 0}}};
const Dialogue kChildFirst{5,
                           3,
                           2,
                           {{"", 3, 2000},
                            {"\\aisatsu\\18.wav", 4, 2000},
                            {"\\aisatsu\\9.wav", 6, 3000},
                            {"\\aisatsu\\14.wav", 8, 0}}};

class GreetingQuizTest : public PhraseTest {
  protected:
    GreetingQuizTest() { enter("あいさつトライ"); }

    void draw(const Dialogue& d) {
        h.scriptIndex(d.character, kCastSize);
        h.scriptIndex(d.time, 4);
        h.scriptIndex(d.opener, 2);
    }
    /// Start with the draws of `d`, up to the end of the slide-in, when the dialogue opens.
    void begin(const Dialogue& d) {
        draw(d);
        h.click("Image4");
        h.clearLog();
        h.advance(2000);
    }
    /// Answers the steps of `d` before `step` (0-based) right, up to the character's line of that step.
    void answerUpTo(const Dialogue& d, size_t step) {
        for (size_t s = 0; s < step; ++s) {
            say(d.steps[s].right);
            h.advance(d.steps[s].nextLineMs);
        }
    }
    void reach(const Dialogue& d, size_t step) {
        begin(d);
        answerUpTo(d, step);
    }
    /// Every step answered, up to the click of the farewell.
    void answerAll(const Dialogue& d) {
        answerUpTo(d, d.steps.size() - 1);
        say(d.steps.back().right);
    }
    /// From the farewell's click to the end of the next dialogue's slide-in, with the draws of `d`.
    void nextDialogue(const Dialogue& d) {
        draw(d);
        h.advance(5000 + 2000);
    }
    void say(int code) { h.click(GreetingQuiz::phraseLabel(code)); }
    std::string last() const {
        Strings p = h.played();
        return p.empty() ? "" : p.back();
    }
    static std::string face(int character, art::Mood mood) { return castPicture(character, mood); }
    bool anyTimerRunning() const {
        for (int n = 2; n <= 15; ++n)
            if (h.timer("Timer" + std::to_string(n)).enabled()) return true;
        return false;
    }
    /// Every label clicked: nothing heard and nothing counted.
    void expectEveryClickIgnored() {
        size_t heard = h.commands().size();
        std::string misses = h.caption("Label17");
        for (int n = 1; n <= 13; ++n)
            h.click("Label" + std::to_string(n));
        EXPECT_EQ(h.commands().size(), heard) << "no sound";
        EXPECT_EQ(h.caption("Label17"), misses) << "no count";
    }
    /// `misses` wrong clicks at the step the dialogue stands in.
    void miss(int misses, int wrongCode) {
        for (int i = 0; i < misses; ++i)
            say(wrongCode);
    }
};

TEST_F(GreetingQuizTest, BothOpenersPlayThroughStepByStep) {
    for (const Dialogue* d : {&kBobFirst, &kChildFirst}) {
        SCOPED_TRACE(d->opener);
        begin(*d);
        EXPECT_EQ(h.rect("Image3"), (Rect{400, 240, 209, 209})) << "the character stands at 400";
        int64_t lineDue = h.now();
        for (const Step& step : d->steps) {
            SCOPED_TRACE(step.right);
            if (*step.characterSays) {
                EXPECT_EQ(last(), step.characterSays) << "the character's line opens the step";
                EXPECT_EQ(playedAt(step.characterSays), lineDue);
            } else {
                EXPECT_EQ(h.played(), Strings{}) << "the child greets first";
            }
            say(step.right);
            EXPECT_EQ(last(), GreetingQuiz::childRecording(step.right));
            lineDue = h.now() + step.nextLineMs;
            h.advance(step.nextLineMs);
        }
        EXPECT_EQ(h.caption("Label17"), "0");
        // The farewell: the character's own one 2000 ms later and then the slide-out when it greeted
        // first; the slide-out at once when the child did.
        int slideOutAt = d->opener == 1 ? 2000 : 0;
        h.advance(slideOutAt + 100);
        EXPECT_EQ(h.rect("Image3").left, 420);
        h.advance(1900);
        EXPECT_EQ(h.rect("Image3").left, 800);
        EXPECT_EQ(h.picture("Image3"), "") << "gone at the right edge";
        h.advance(5000 - slideOutAt - 2000 - 1);
        EXPECT_EQ(h.caption("Label16"), "0");
        h.advance(1);
        EXPECT_EQ(h.caption("Label16"), "1") << "counted 5000 ms after the farewell";
        EXPECT_EQ(h.rect("Image3").left, 0) << "and the next one slides in from the left";
        EXPECT_TRUE(h.timer("Timer2").enabled());
    }
}

TEST_F(GreetingQuizTest, EveryOtherPhraseIsAMissAtEveryStepAndTheStepWaits) {
    for (const Dialogue* d : {&kBobFirst, &kChildFirst})
        for (size_t s = 0; s < d->steps.size(); ++s) {
            SCOPED_TRACE(std::to_string(d->opener) + " step " + std::to_string(s + 1));
            reach(*d, s);
            int misses = 0;
            for (int code = 1; code <= GreetingQuiz::kPhraseCodes; ++code) {
                if (code == d->steps[s].right) continue;
                say(code);
                EXPECT_EQ(h.caption("Label17"), std::to_string(++misses)) << code << " counted at once";
                Strings played = h.played();
                ASSERT_GE(played.size(), 2u);
                EXPECT_EQ(played[played.size() - 2],
                          aisatsuRecording(kChildSays[static_cast<size_t>(code - 1)]));
                EXPECT_EQ(played.back(), kPiko) << "the beep cuts the phrase off";
                EXPECT_EQ(h.picture("Image3"), face(d->character, art::Mood::Puzzled));
            }
            say(d->steps[s].right);
            EXPECT_EQ(last(), GreetingQuiz::childRecording(d->steps[s].right)) << "the same step again";
            EXPECT_EQ(h.picture("Image3"), face(d->character, art::Mood::Closed)) << "no longer puzzled";
        }
}

TEST_F(GreetingQuizTest, TheNameFollowsARightGreetingOrFarewellBy1000Ms) {
    for (const Dialogue* d : {&kBobFirst, &kChildFirst})
        for (size_t s : {size_t{0}, d->steps.size() - 1}) {
            reach(*d, s);
            int64_t clicked = h.now();
            say(d->steps[s].right);
            h.advance(999);
            EXPECT_LT(playedAt(aisatsuRecording(d->character)), clicked);
            h.advance(1);
            EXPECT_EQ(playedAt(aisatsuRecording(d->character)), clicked + 1000) << d->opener << " " << s;
        }
}

TEST_F(GreetingQuizTest, BothMouthsFlapFrameByFrame) {
    auto shape = [](const std::string& picture, const std::string& open, const std::string& closed) {
        return picture == open ? 'o' : picture == closed ? 'c' : '-';
    };
    begin(kBobFirst); // the character's greeting starts its mouth
    say(1);           // and the child answers at once
    std::string character, child;
    for (int t = 1; t <= 12; ++t) {
        h.advance(100);
        character += shape(h.picture("Image3"), face(2, art::Mood::Open), face(2, art::Mood::Closed));
        child += shape(h.picture("Image6"), "\\hako\\kuchi.jpg", "\\hako\\kuchitoji.jpg");
    }
    EXPECT_EQ(character, "oocooccooccc") << "open at 100, 400 and 800 ms; closed at 300, 600 and 1000";
    EXPECT_EQ(child, "oocoooccoccc") << "open at 100, 400 and 900 ms; closed at 300, 700 and 1000";
    EXPECT_FALSE(h.timer("Timer13").enabled());
    EXPECT_FALSE(h.timer("Timer14").enabled());

    h.advance(800); // the character's "How are you?", 2000 ms after the click
    ASSERT_EQ(last(), "\\aisatsu\\8.wav");
    character.clear();
    for (int t = 1; t <= 10; ++t) {
        h.advance(100);
        character += shape(h.picture("Image3"), face(2, art::Mood::Open), face(2, art::Mood::Closed));
    }
    EXPECT_EQ(character, "oocooccooc");
}

TEST_F(GreetingQuizTest, ARightClickWhileTheChildsMouthRunsKeepsItsFrames) {
    // A greeting repeated in its window flaps the mouth from 1600 to 2500 ms; the character's greeting at
    // 2000 ms lets "How are you?" start it again while it runs.
    begin({1, 1, 2, {}});
    say(1);
    h.advance(1500);
    say(1);
    h.advance(550); // 2050: frames 0 to 4 shown, frame 5 due at 2100
    say(4);
    h.advance(150); // 2200: frame 6
    EXPECT_EQ(h.picture("Image6"), "\\hako\\kuchitoji.jpg");
    h.advance(200); // 2400: frame 8
    EXPECT_EQ(h.picture("Image6"), "\\hako\\kuchi.jpg");
    h.advance(100); // 2500: frame 9, the end
    EXPECT_EQ(h.picture("Image6"), "\\hako\\kuchitoji.jpg");
    EXPECT_FALSE(h.timer("Timer14").enabled());
}

TEST_F(GreetingQuizTest, EachTimeOfDayGreetsAndTakesLeaveInItsOwnWords) {
    struct Case {
        int time;
        const char* background;
        int greeting, farewell;
        const char* characterGreets;
        const char* characterLeaves;
    };
    for (const Case& c : {
             Case{1, "\\aisatsu\\asa.jpg", 1, 7, "\\aisatsu\\7.wav", "\\aisatsu\\12.wav"},
             Case{2, "\\aisatsu\\hiru.jpg", 2, 7, "\\aisatsu\\16.wav", "\\aisatsu\\12.wav"},
             Case{3, "\\aisatsu\\yuugata.jpg", 3, 8, "\\aisatsu\\18.wav", "\\aisatsu\\14.wav"},
             Case{4, "\\aisatsu\\yoru.jpg", 3, 8, "\\aisatsu\\18.wav", "\\aisatsu\\14.wav"},
         }) {
        SCOPED_TRACE(c.time);
        const Dialogue first{4, c.time, 1, {{"", c.greeting, 2000}, {"", 5, 2000}, {"", c.farewell, 0}}};
        begin(first);
        EXPECT_EQ(h.picture("Image2"), c.background);
        EXPECT_EQ(last(), c.characterGreets);
        answerAll(first);
        h.advance(2000);
        EXPECT_EQ(last(), c.characterLeaves);

        const Dialogue second{
            4, c.time, 2, {{"", c.greeting, 2000}, {"", 4, 2000}, {"", 6, 3000}, {"", c.farewell, 0}}};
        reach(second, 1);
        EXPECT_EQ(last(), c.characterGreets) << "the character answers the child's greeting";
        say(4);
        h.advance(2000);
        say(6);
        h.advance(3000);
        EXPECT_EQ(last(), c.characterLeaves);
        say(c.farewell);
        EXPECT_EQ(last(), GreetingQuiz::childRecording(c.farewell));
    }
    // The child's afternoon greeting and the character's answer are one recording.
    begin({3, 2, 2, {}});
    say(2);
    EXPECT_EQ(h.played(), Strings{"\\aisatsu\\16.wav"});
    h.advance(2000);
    EXPECT_EQ(h.played(), (Strings{"\\aisatsu\\16.wav", "\\aisatsu\\3.wav", "\\aisatsu\\16.wav"}));
}

TEST_F(GreetingQuizTest, ANameLabelPlaysThePhraseBesideItAndIsJudgedAsIt) {
    begin({5, 1, 2, {}});
    EXPECT_EQ(captions(1, 13),
              (Strings{"Good morning,", "Hana.", "Good afternoon,", "Hana.", "Good evening,", "Hana.",
                       "How are you?", "Fine,thank you. And you?", "I'm fine,too. Thank you.", "Goodbye,",
                       "Hana.", "Good night,", "Hana."}));
    h.click("Label4"); // beside "Good afternoon,", a miss on a morning
    EXPECT_EQ(h.played(), (Strings{"\\aisatsu\\16.wav", kPiko}));
    EXPECT_EQ(h.caption("Label17"), "1");
    h.clearLog();
    int64_t clicked = h.now();
    h.click("Label2"); // beside "Good morning,"
    EXPECT_EQ(h.played(), Strings{"\\aisatsu\\6.wav"});
    h.advance(1000);
    EXPECT_EQ(playedAt("\\aisatsu\\5.wav"), clicked + 1000) << "then her name";
    EXPECT_EQ(h.caption("Label17"), "1");
}

TEST_F(GreetingQuizTest, ClicksBeforeStartDuringSlidesAndInTheCharactersTurnDoNothing) {
    expectEveryClickIgnored(); // before the first start
    draw(kBobFirst);
    h.click("Image4");
    h.advance(1000);
    expectEveryClickIgnored(); // sliding in
    h.advance(1000);
    say(1);
    h.advance(2000); // the name window ends with the character's next line
    say(5);
    h.advance(1000);
    expectEveryClickIgnored(); // the character's turn
    h.advance(1000);
    say(7);
    h.advance(2500);
    expectEveryClickIgnored(); // sliding out
    h.advance(2600);
    expectEveryClickIgnored(); // the next one sliding in
}

TEST_F(GreetingQuizTest, FiveDialoguesWinGood5000MsAfterTheFifthFarewell) {
    begin(kBobFirst);
    for (int n = 1; n <= 5; ++n) {
        const Dialogue& d = n % 2 ? kBobFirst : kChildFirst;
        if (n > 1) {
            nextDialogue(d);
            EXPECT_EQ(h.caption("Label16"), std::to_string(n - 1));
        }
        answerAll(d);
    }
    h.advance(4999);
    EXPECT_EQ(h.caption("Label18"), "");
    h.advance(1);
    EXPECT_EQ(h.caption("Label18"), "Good!");
    EXPECT_EQ(h.control("Label18").foreColor(), kRed);
    EXPECT_EQ(h.caption("Label16"), "5");
    EXPECT_EQ(last(), "\\ongen\\yes.wav");
    EXPECT_EQ(h.picture("Image3"), "") << "the character has slid out";
    EXPECT_EQ(h.rect("Image3").left, 800);
    EXPECT_FALSE(anyTimerRunning());
    expectEveryClickIgnored();
}

TEST_F(GreetingQuizTest, TheTenthMissEndsTheGameEvenInAGreetingsNameWindow) {
    reach(kBobFirst, 0);
    miss(9, 4);
    say(1);
    h.advance(1000); // the name opens the window
    h.clearLog();
    say(8);
    EXPECT_EQ(h.caption("Label17"), "10");
    EXPECT_EQ(h.caption("Label18"), "Bad!");
    EXPECT_EQ(h.control("Label18").foreColor(), kBlue);
    EXPECT_EQ(h.played(), (Strings{"\\aisatsu\\13.wav", kPiko, "\\ongen\\no.wav"}));
    EXPECT_FALSE(anyTimerRunning()) << "the character's line due at 2000 ms does not come";
    h.advance(20000);
    EXPECT_EQ(h.played().back(), "\\ongen\\no.wav") << "nothing more is said";
    expectEveryClickIgnored();
    EXPECT_EQ(h.picture("Image3"), face(2, art::Mood::Puzzled)) << "where it stands, puzzled";
    EXPECT_EQ(h.rect("Image3").left, 400);
    EXPECT_EQ(h.caption("Label16"), "0");

    // The tenth miss while the character's mouth moves leaves it puzzled too.
    reach(kBobFirst, 0);
    miss(10, 4);
    h.advance(1000);
    EXPECT_EQ(h.picture("Image3"), face(2, art::Mood::Puzzled));

    // Start after "Bad!" begins a new game.
    reach(kChildFirst, 0);
    EXPECT_EQ(h.caption("Label18"), "");
    EXPECT_EQ(h.caption("Label17"), "0");
    say(3);
    EXPECT_EQ(last(), "\\aisatsu\\18.wav");
}

TEST_F(GreetingQuizTest, ARightFarewellIsAnsweredOnceAndTheCharacterSlidesOutOnce) {
    for (const Dialogue* d : {&kBobFirst, &kChildFirst}) {
        SCOPED_TRACE(d->opener);
        reach(*d, d->steps.size() - 1);
        int farewell = d->steps.back().right;
        say(farewell);
        h.advance(1000);
        EXPECT_EQ(last(), aisatsuRecording(d->character)) << "the name";
        size_t heard = h.commands().size();
        say(farewell); // the name leaves answers closed
        h.click(GreetingQuiz::nameLabel(farewell));
        say(4);
        EXPECT_EQ(h.commands().size(), heard);
        EXPECT_EQ(h.caption("Label17"), "0");

        const Dialogue next{3, 2, 1, {}};
        nextDialogue(next);
        EXPECT_EQ(h.caption("Label16"), "1");
        EXPECT_EQ(h.rect("Image3").left, 400) << "one slide-in, undisturbed";
        EXPECT_EQ(h.picture("Image3"), face(3, art::Mood::Closed));
        EXPECT_FALSE(h.timer("Timer3").enabled());
        EXPECT_EQ(last(), "\\aisatsu\\16.wav") << "Lisa's afternoon greeting";
        say(2);
        EXPECT_EQ(last(), GreetingQuiz::childRecording(2)) << "and answers open for it";
    }
}

TEST_F(GreetingQuizTest, AGreetingRepeatedInItsWindowHasItsNameTwiceAndTheLineKeepsItsTime) {
    reach(kBobFirst, 0);
    int64_t first = h.now();
    say(1);
    h.advance(1500);
    say(2); // another greeting in the window is a miss
    EXPECT_EQ(h.caption("Label17"), "1");
    h.advance(100);
    int64_t repeat = h.now();
    h.click("Label2"); // the same greeting, by its name label
    EXPECT_EQ(h.caption("Label17"), "1") << "right again";
    h.advance(2000);
    Strings names;
    for (const headless::HeardCommand& c : h.commands())
        if (c.word == "Play" && c.file == "\\aisatsu\\2.wav") names.push_back(std::to_string(c.at - first));
    EXPECT_EQ(names, (Strings{"1000", std::to_string(repeat - first + 1000)}));
    EXPECT_EQ(playedAt("\\aisatsu\\8.wav"), first + 2000) << "the character's line 2000 ms after the first";
    EXPECT_EQ(last(), "\\aisatsu\\2.wav") << "the second name cuts it off";
}

TEST_F(GreetingQuizTest, StartMidGameBeginsAfreshAndResetClearsEverything) {
    reach(kChildFirst, 1);
    miss(2, 8);
    say(4); // the child's mouth starts
    h.advance(100);
    ASSERT_EQ(h.picture("Image6"), "\\hako\\kuchi.jpg");

    draw(kBobFirst);
    h.clearLog();
    h.press("Image4");
    EXPECT_EQ(h.picture("Image4"), "\\hako\\starton.jpg");
    h.release("Image4");
    EXPECT_EQ(h.picture("Image4"), "\\hako\\start.jpg");
    EXPECT_EQ(h.words("あいさつトライ"), Strings{"Close"}) << "the sound stops";
    EXPECT_EQ(h.caption("Label17"), "0");
    EXPECT_EQ(h.caption("Label11"), "Bob.");
    EXPECT_EQ(h.picture("Image2"), "\\aisatsu\\asa.jpg");
    EXPECT_EQ(h.rect("Image3").left, 0);
    EXPECT_EQ(h.picture("Image3"), face(2, art::Mood::Closed));
    for (int n = 3; n <= 15; ++n)
        EXPECT_FALSE(h.timer("Timer" + std::to_string(n)).enabled()) << n;
    EXPECT_TRUE(h.timer("Timer2").enabled());
    h.advance(6000);
    EXPECT_EQ(h.played(), Strings{"\\aisatsu\\7.wav"}) << "only the new dialogue goes on";

    say(1);
    h.advance(100);
    ASSERT_EQ(h.picture("Image6"), "\\hako\\kuchi.jpg");
    h.clearLog();
    h.press("Image5");
    EXPECT_EQ(h.picture("Image5"), "\\hako\\reseton.jpg");
    h.release("Image5");
    EXPECT_EQ(h.picture("Image5"), "\\hako\\reset.jpg");
    EXPECT_EQ(h.words("あいさつトライ"), Strings{"Close"});
    EXPECT_FALSE(anyTimerRunning());
    for (const char* picture : {"Image2", "Image3"})
        EXPECT_EQ(h.picture(picture), "") << picture;
    EXPECT_EQ(h.rect("Image3").left, 0);
    EXPECT_EQ(captions(16, 18), (Strings{"0", "0", ""}));
    for (int code : {1, 2, 3, 7, 8})
        EXPECT_EQ(h.caption(GreetingQuiz::nameLabel(code)), "");
    EXPECT_EQ(h.picture("Image6"), "\\hako\\kuchi.jpg") << "the child's mouth stays as it stood";
    h.advance(10000);
    EXPECT_EQ(h.played(), Strings{});
    expectEveryClickIgnored();
}

TEST_F(GreetingQuizTest, LeavingMidDialogueAndComingBackShowsTheDesignedScreen) {
    reach(kBobFirst, 1);
    miss(3, 1);
    leave("あいさつトライ", "Image1");
    size_t heard = h.commands().size();
    h.advance(20000);
    EXPECT_EQ(h.commands().size(), heard) << "nothing runs on";

    enter("あいさつトライ");
    EXPECT_EQ(captions(16, 18), (Strings{"0", "0", ""}));
    EXPECT_EQ(h.caption("Label2"), "");
    EXPECT_EQ(h.picture("Image2"), "");
    EXPECT_EQ(h.picture("Image3"), "");
    EXPECT_EQ(h.rect("Image3").left, 0);
    EXPECT_TRUE(h.picture("Image6").starts_with("design:")) << "the closed lips";
    expectEveryClickIgnored();
    begin(kChildFirst);
    say(3);
    EXPECT_EQ(last(), "\\aisatsu\\18.wav");
}

} // namespace
} // namespace zarnavel::testing
