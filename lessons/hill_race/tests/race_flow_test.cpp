// A whole race through the test host: the climb, the pause, the shortest won and lost races with their
// finales tick by tick, Start and Reset in every state, the voice toggle and leaving mid-race.
#include "art/keys.h"
#include "lessons/hill_race/tests/race_fixture.h"

namespace zarnavel::testing {
namespace {

// Nine right answers from step 2; the next right one wins.
void nearTheGoal(RaceFixture& f) {
    f.start(1, 1);
    // Each round answers the open question in slot 1 and waits for item k, also in slot 1. Nine
    // rounds lead from step 2 to step 11 and leave item 10 open.
    for (int k = 2; k <= 10; ++k)
        f.answerAndWait(1, k);
}
// One wrong answer from step 2; the next wrong one loses.
void nearTheBottom(RaceFixture& f) {
    f.start(1, 1);
    // The answer is in slot 1, so slot 2 is wrong and the figure drops to step 1. Item 2 is then
    // open, again with its answer in slot 1.
    f.answerAndWait(2, 2);
}
// Leaves the race at the very start of the lose finale, before its first tick, so callers can
// count the time from here.
void lose(RaceFixture& f) {
    nearTheBottom(f);
    f.choose(2);
}

class RaceFlowTest : public RaceFixture, public ::testing::Test {
  protected:
    int top(const std::string& name) const { return h.rect(name).top; }
};

/// A state of a race and how it is reached from the entry.
struct RaceState {
    // Shown in the trace, but also compared: the test of clicks without an open question skips the
    // state named "question open", so renaming that one needs a change there too.
    const char* name;
    // Expects a race that was just entered. As a plain function pointer it takes only lambdas
    // without captures.
    void (*reach)(RaceFixture&);
};

void inThePause(RaceFixture& f) {
    f.start(5, 2);
    f.choose(2);
    // Half of the two-second pause, so the next question is still to come.
    f.h.advance(1000);
}
void inTheWinFinale(RaceFixture& f) {
    nearTheGoal(f);
    f.choose(1);
    // Five of the 14 ticks, one every 100 ms: the figure is in mid-hop and the finale still has
    // nine ticks to go.
    f.h.advance(500);
}
void inTheLoseFinale(RaceFixture& f) {
    lose(f);
    f.h.advance(500);
}

// The order matters: the test of leaving mid-race picks the pause and the two finales by the
// indexes 2, 3 and 5. A new state belongs after these.
const RaceState kStates[] = {
    {"after the load step", [](RaceFixture&) {}},
    {"question open", [](RaceFixture& f) { f.start(5, 2); }},
    {"in the pause", inThePause},
    {"in the win finale", inTheWinFinale},
    {"after a won race",
     [](RaceFixture& f) {
         inTheWinFinale(f);
         // 3500 ms after the deciding click, long past the last tick at 1400 ms.
         f.h.advance(3000);
     }},
    {"in the lose finale", inTheLoseFinale},
    {"after a lost race",
     [](RaceFixture& f) {
         inTheLoseFinale(f);
         f.h.advance(3000);
     }},
    {"after Reset of an open question",
     [](RaceFixture& f) {
         f.start(5, 2);
         f.h.click("Image9");
     }},
    {"after Reset in the pause",
     [](RaceFixture& f) {
         inThePause(f);
         f.h.click("Image9");
     }},
};

TEST_F(RaceFlowTest, ARightAnswerClimbsAStepAndTwoSecondsLaterTheNextQuestionFollowsByItself) {
    start(3, 1);
    EXPECT_EQ(shownSteps(), std::vector<int>{2});
    EXPECT_EQ(h.rect("Image13"), (Rect{328, 112, 41, 41}));
    clearLog();
    // The follow-up question is drawn only when the pause ends, yet its script has to be ready
    // before time moves on.
    next(7, 2);
    choose(1);
    EXPECT_EQ(shownSteps(), std::vector<int>{3});
    EXPECT_EQ(runningTimers(), Strings{"Timer1"});
    at(1999);
    EXPECT_EQ(h.caption("Label6"), item(3).prompt);
    at(2000);
    EXPECT_EQ(h.caption("Label6"), item(7).prompt);
    EXPECT_EQ(h.caption("Label2"), item(7).choice);
    EXPECT_EQ(heard(), (std::vector<Heard>{{"\\ongen\\yes.wav", 0}, {file(7, ".wav"), 2000}}));
    // The pause timer has stopped with the new question, which then waits for an answer without a
    // time limit.
    EXPECT_EQ(runningTimers(), Strings{});
    EXPECT_EQ(shownSteps(), std::vector<int>{3}) << "the figure stays on its step";
}

TEST_F(RaceFlowTest, TheFigureAlternatesItsPoseFromStepToStepOnTheWayUp) {
    start(1, 1);
    // Ends at step 11, because the answer that reaches step 12 wins and no further question would
    // use up the script. The step number serves as the next item as well.
    for (int step = 3; step <= 11; ++step) {
        answerAndWait(1, step);
        ASSERT_EQ(shownSteps(), std::vector<int>{step});
        EXPECT_NE(h.picture(HillRaceQuiz::figure(step)), h.picture(HillRaceQuiz::figure(step - 1)));
        EXPECT_EQ(h.picture(HillRaceQuiz::figure(step)), h.picture(HillRaceQuiz::figure(step - 2)));
    }
}

TEST_F(RaceFlowTest, TenRightAnswersInARowWinAndTheFigureHopsUnderGoodTickByTick) {
    nearTheGoal(*this);
    clearLog();
    choose(1);
    EXPECT_EQ(shownSteps(), std::vector<int>{12});
    EXPECT_FALSE(h.visible("Label18"));
    // From its place at 32 the figure rises 10 pixels on each of two ticks and drops back on the
    // third. Fourteen ticks are four such rounds and two rises, so it ends at 12.
    const int tops[] = {22, 12, 32, 22, 12, 32, 22, 12, 32, 22, 12, 32, 22, 12};
    std::vector<Heard> sounds{{"\\ongen\\yes.wav", 0}};
    for (int tick = 1; tick <= 14; ++tick) {
        at(100 * tick);
        SCOPED_TRACE(tick);
        EXPECT_TRUE(h.visible("Label18"));
        EXPECT_EQ(h.rect("Image23"), (Rect{864, tops[tick - 1], 41, 41}));
        sounds.push_back({"\\ongen\\yes.wav", 100 * tick});
    }
    // Timer1 outlasts the last tick. Waiting until 4000 ms, twice the usual pause, shows that it
    // stops in the end without asking a question.
    EXPECT_EQ(runningTimers(), Strings{"Timer1"});
    at(4000);
    EXPECT_EQ(heard(), sounds) << "no question after the goal";
    EXPECT_EQ(runningTimers(), Strings{});
    EXPECT_EQ(h.rect("Image23").top, 12) << "it rests 20 pixels above its place";
    EXPECT_EQ(h.caption("Label18"), "Good!");
    EXPECT_FALSE(h.visible("Label19"));
}

TEST_F(RaceFlowTest, TwoWrongAnswersInARowLoseAndTheFallenFigureSinksUnderBadTickByTick) {
    nearTheBottom(*this);
    EXPECT_EQ(shownSteps(), std::vector<int>{1});
    clearLog();
    choose(2);
    EXPECT_EQ(shownSteps(), std::vector<int>{0});
    EXPECT_EQ(top("Image11"), 136);
    std::vector<Heard> sounds{{"\\ongen\\no.wav", 0}};
    for (int tick = 1; tick <= 14; ++tick) {
        at(100 * tick);
        SCOPED_TRACE(tick);
        EXPECT_TRUE(h.visible("Label19"));
        // Sinks 5 pixels a tick without ever coming back up: 136 + 14 * 5 = 206.
        EXPECT_EQ(top("Image11"), 136 + 5 * tick);
        sounds.push_back({"\\ongen\\no.wav", 100 * tick});
    }
    at(4000);
    EXPECT_EQ(heard(), sounds);
    EXPECT_EQ(top("Image11"), 206);
    EXPECT_EQ(h.caption("Label19"), "Bad!");
    EXPECT_FALSE(h.visible("Label18"));
    EXPECT_EQ(runningTimers(), Strings{});
}

TEST_F(RaceFlowTest, NoClickOnASlotIsJudgedUnlessAQuestionIsOpen) {
    for (const RaceState& state : kStates) {
        if (std::string(state.name) == "question open") continue;
        SCOPED_TRACE(state.name);
        enter("be1トライ");
        state.reach(*this);
        std::vector<int> steps = shownSteps();
        Strings timers = runningTimers();
        // The finales move these two figures, so a state in mid-finale has them away from their
        // places. No time passes during the clicks, and each must stay exactly where it was.
        Rect fallen = h.rect("Image11"), jumping = h.rect("Image23");
        clearLog();
        for (int slot = 1; slot <= 5; ++slot) {
            choose(slot);
            choose(slot, true);
        }
        EXPECT_EQ(played(), Strings{});
        EXPECT_EQ(shownSteps(), steps);
        EXPECT_EQ(runningTimers(), timers);
        EXPECT_EQ(h.rect("Image11"), fallen);
        EXPECT_EQ(h.rect("Image23"), jumping);
    }
}

TEST_F(RaceFlowTest, StartBeginsANewRaceOnStepTwoInEveryState) {
    for (const RaceState& state : kStates) {
        SCOPED_TRACE(state.name);
        enter("be1トライ");
        state.reach(*this);
        clearLog();
        start(12, 2);
        EXPECT_EQ(h.picture("Image8"), "\\hako\\start.jpg");
        EXPECT_EQ(shownSteps(), std::vector<int>{2});
        // Start has to undo what a finale moved: a won race leaves Image23 at 12 and a lost one
        // leaves Image11 at 206.
        EXPECT_EQ(h.rect("Image23"), (Rect{864, 32, 41, 41}));
        EXPECT_EQ(h.rect("Image11"), (Rect{232, 136, 41, 41}));
        EXPECT_FALSE(h.visible("Label18"));
        EXPECT_FALSE(h.visible("Label19"));
        EXPECT_EQ(runningTimers(), Strings{});
        // Only the prompt's own play: it cuts whatever was heard.
        EXPECT_EQ(h.words(race->id), (Strings{"Close", "Open", "Play"}));
        EXPECT_EQ(played(), Strings{file(12, ".wav")});
        // Beyond both the 2000 ms pause and the 1400 ms of ticks, so a timer surviving from the
        // earlier state would have made itself heard.
        at(3000);
        EXPECT_EQ(played(), Strings{file(12, ".wav")}) << "nothing left running";
        choose(2);
        EXPECT_EQ(shownSteps(), std::vector<int>{3});
    }
}

TEST_F(RaceFlowTest, ResetStopsTheSoundEmptiesTheQuestionAndTakesNoAnswerUntilStart) {
    // Two of the states have been reset already, so a second Reset in a row is covered and must
    // give the same result.
    for (const RaceState& state : kStates) {
        SCOPED_TRACE(state.name);
        enter("be1トライ");
        state.reach(*this);
        clearLog();
        h.click("Image9");
        EXPECT_EQ(h.picture("Image9"), "\\hako\\reset.jpg");
        EXPECT_EQ(h.words(race->id), Strings{"Close"});
        EXPECT_EQ(texts(), Strings(5, ""));
        EXPECT_EQ(pictures(), Strings(5, ""));
        EXPECT_EQ(h.caption("Label6"), "");
        EXPECT_EQ(markers(), ".....");
        EXPECT_EQ(shownSteps(), std::vector<int>{});
        EXPECT_FALSE(h.visible("Label18"));
        EXPECT_FALSE(h.visible("Label19"));
        EXPECT_EQ(runningTimers(), Strings{});
        for (int slot = 1; slot <= 5; ++slot)
            choose(slot);
        // Long enough for a pause or a finale that Reset had failed to stop to run its course.
        at(5000);
        EXPECT_EQ(played(), Strings{}) << "nothing judged, moved or asked";
        EXPECT_EQ(shownSteps(), std::vector<int>{});
        start(20, 1);
        EXPECT_EQ(shownSteps(), std::vector<int>{2});
    }
}

TEST_F(RaceFlowTest, StartAndResetShowTheirPressedFacesUntilTheirNextClick) {
    for (auto [button, plain] : {std::pair{"Image8", "\\hako\\start.jpg"},
                                 {"Image9", "\\hako\\reset.jpg"},
                                 {"Image6", "\\hako\\tojiru.jpg"}}) {
        SCOPED_TRACE(button);
        h.press(button);
        EXPECT_EQ(h.picture(button), pressedPicture(plain));
        // The release lands off the button, so no click comes of the press. For Image6 this also
        // means that the race is not left, as the check after the loop confirms.
        h.releaseAt(500, 200);
        EXPECT_EQ(h.picture(button), pressedPicture(plain)) << "released outside, it keeps its pressed face";
    }
    EXPECT_EQ(h.front(), "be1トライ");
}

TEST_F(RaceFlowTest, TheVoiceToggleChangesTheNextPromptAndNeverTheOneBeingHeard) {
    h.press("Image7");
    EXPECT_EQ(h.picture("Image7"), "\\hako\\kuchion.jpg");
    h.release("Image7");
    EXPECT_EQ(h.picture("Image7"), "\\hako\\mukuchi.jpg");
    start(9, 1);
    // With the voice off a beep takes the place of the recording.
    EXPECT_EQ(played(), Strings{"\\ongen\\piko.wav"});
    EXPECT_EQ(h.caption("Label6"), "You are a police.") << "the prompt is still shown";
    clearLog();
    h.press("Image7");
    EXPECT_EQ(h.picture("Image7"), "\\hako\\mukuchion.jpg");
    h.release("Image7");
    EXPECT_EQ(h.picture("Image7"), "\\hako\\kuchi.jpg");
    EXPECT_EQ(h.words(race->id), Strings{}) << "the beep is neither cut nor repeated";
    // The voice is on again by now, but only the question asked after the pause plays its
    // recording; item 9 had just its beep.
    next(36, 3);
    choose(1);
    at(2000);
    EXPECT_EQ(played(), (Strings{"\\ongen\\yes.wav", file(36, ".wav")}));
}

TEST_F(RaceFlowTest, LeavingMidRaceStopsEverythingAndTheNextVisitStartsWithTheVoiceOnAndNoQuestion) {
    // The three states in which a timer is running when the screen is left.
    for (const RaceState& state : {kStates[2], kStates[3], kStates[5]}) {
        SCOPED_TRACE(state.name);
        enter("be1トライ");
        // Turns the voice off first; otherwise finding it on at the next visit would prove
        // nothing.
        h.click("Image7");
        state.reach(*this);
        clearLog();
        h.click("Image6");
        EXPECT_EQ(h.front(), "ビーどうし");
        EXPECT_EQ(h.words(race->id), Strings{"close"});
        h.advance(5000);
        EXPECT_EQ(h.commands(race->id).size(), 1u) << "no tick of a closed screen";
        enter("be1トライ");
        EXPECT_EQ(h.picture("Image7"), "design:" + art::mouth(art::Mouth::Open));
        EXPECT_EQ(shownSteps(), std::vector<int>{});
        EXPECT_EQ(runningTimers(), Strings{});
        choose(2);
        EXPECT_EQ(played(), Strings{}) << "no question is open";
        // A race lost after a cut-off finale still ends its finale on its last tick.
        lose(*this);
        // Exactly 14 ticks. The finales left above had done five, and if that count were carried
        // over, this one would stop after nine, at 181 instead of 206.
        h.advance(1400);
        EXPECT_EQ(top("Image11"), 206);
        EXPECT_EQ(runningTimers(), Strings{"Timer1"});
        EXPECT_EQ(played().at(0), file(1, ".wav")) << "the voice is on again";
    }
}

} // namespace
} // namespace zarnavel::testing
