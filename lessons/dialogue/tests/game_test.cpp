// A whole choice quiz game: its ends and scores, Start and Reset at any moment, the dictionary, the
// progress row, and leaving and coming back.
#include "lessons/dialogue/tests/choice_fixture.h"

#include <tuple>

namespace zarnavel::testing {
namespace {

// Plays choice quizzes by simulated clicks and time, then checks the captions, pictures, sounds
// and timers that result. The tests bring a game to the wanted point with start(), readAll(),
// answer(), pause() or bringTo(), and often clear the log first so that an expectation sees just
// the step under test. Stars stand for right answers, a marked label for the question being asked,
// and Label8 for the score. Tests that loop over game states leave through Image1 before the next
// round.
class GameTest : public ChoiceFixture, public ::testing::Test {};

TEST_F(GameTest, TheEndShowsTheScoreOutOfAHundredWithTheSameSoundWhateverItIs) {
    struct Case {
        const char* quiz;
        int wrong; // how many of the first questions are answered wrongly
        const char* score;
    };
    // A right answer is worth 11 points with nine questions and 7 with fifteen: eight right give
    // 88, fourteen give 98. A perfect game shows 100, not the plain sums 99 or 105, so the full
    // score is a case of its own.
    for (const Case& c : {Case{"しつもん", 0, "100"}, Case{"しつもん", 1, "88"}, Case{"しつもん", 8, "11"},
                          Case{"しつもん", 9, "0"}, Case{"whこたえる", 0, "100"}, Case{"whこたえる", 1, "98"},
                          Case{"whこたえる", 14, "7"}, Case{"whこたえる", 15, "0"}}) {
        SCOPED_TRACE(std::string(c.quiz) + " " + c.score);
        enter(c.quiz);
        std::vector<bool> rights;
        // Wrong answers come first: in しつもん, wrong = 8 gives eight times false and then one true.
        // The last answer is therefore wrong just when the whole game is.
        for (int n = 1; n <= questions(); ++n)
            rights.push_back(n > c.wrong);
        playGame(rights);
        EXPECT_EQ(h.caption("Label8"), c.score);
        EXPECT_EQ(h.played().back(), "\\ongen\\yes.wav");
        EXPECT_TRUE(markedLabels().empty());
        EXPECT_EQ(stars(), questions() - c.wrong);
        EXPECT_TRUE(timersOff());
        // The last question stays shown under the score, with its answers and the red one.
        const int last = questions();
        EXPECT_EQ(h.caption("Label1"), std::string(question(last).question.english));
        EXPECT_EQ(h.picture("Image4"), quiz->questionPicture(last));
        // Answer 1 is the right one whichever label holds it. In a game without a right answer the
        // last click went to answer 2, so the red label is found by that number.
        const std::string chosen = labelShowing(last, c.wrong == last ? 2 : 1);
        EXPECT_EQ(h.control(chosen).foreColor(), kRed);
        for (const std::string& caption : choiceCaptions())
            EXPECT_FALSE(caption.empty());
        // Nothing more comes.
        h.clearLog();
        h.advance(60000);
        EXPECT_TRUE(h.played().empty());
        EXPECT_EQ(h.caption("Label8"), c.score);
        h.click("Image1");
    }
}

TEST_F(GameTest, TheScoreLiesOverThePictureAndTheQuestion) {
    for (const ChoiceQuizConfig& q : choiceQuizzes()) {
        SCOPED_TRACE(std::string(q.id));
        enter(q.id);
        const auto& controls = h.runtime().front()->window()->controls();
        // Gives a control's place in the window's list, where a lower place is nearer the front.
        // An unknown name throws, so it cannot pass the comparison by accident.
        auto place = [&](const std::string& name) {
            for (size_t i = 0; i < controls.size(); ++i)
                if (controls[i]->name() == name) return i;
            throw std::logic_error("no " + name);
        };
        for (const char* under : {"Image4", "Label1", "Label2"})
            EXPECT_LT(place("Label8"), place(under)) << under;
        // It covers none of the controls that take clicks.
        for (const char* name : {"Image1", "Image2", "Image3", "Image5", "Label3", "Label4", "Label5"})
            EXPECT_TRUE(h.reachable(name)) << name;
    }
}

TEST_F(GameTest, StartFromEveryStateBeginsAFreshGameAndCancelsTheDueTick) {
    for (std::string_view id : {"しつもん", "whこたえる"}) {
        for (GameState s : kGameStates) {
            SCOPED_TRACE(std::string(id) + " " + stateName(s));
            enter(id);
            bringTo(s);
            h.clearLog();
            h.click("Image2");
            EXPECT_EQ(h.words(id), (Strings{"Close", "Close", "Open", "Play"})) << "stopped, then question 1";
            EXPECT_EQ(h.played(), (Strings{quiz->questionSound(1)}));
            EXPECT_EQ(h.caption("Label1"), std::string(question(1).question.english));
            EXPECT_EQ(h.caption("Label8"), "");
            EXPECT_EQ(stars(), 0);
            EXPECT_EQ(markedLabels(), (Strings{"Label7"}));
            EXPECT_EQ(h.picture("Image2"), "\\hako\\start.jpg");
            for (const std::string& caption : choiceCaptions())
                EXPECT_EQ(caption, "");
            // The first answer a full reader interval after Start, and no pause tick left over.
            h.advance(quiz->readerInterval - 1);
            // A reader or pause tick left from the old game would fill Label3 or replace question
            // 1 before the new interval is over.
            EXPECT_EQ(h.caption("Label3"), "");
            EXPECT_EQ(h.caption("Label1"), std::string(question(1).question.english));
            h.advance(1);
            EXPECT_NE(h.caption("Label3"), "");
            // The new game scores from zero.
            h.advance(static_cast<int64_t>(choices() - 1) * quiz->readerInterval);
            // The advance above has already read out question 1, so readAll() starts with question
            // 2. One right answer must score 11 or 7; anything kept from the old game would raise
            // it.
            for (int n = 1; n <= questions(); ++n) {
                if (n > 1) readAll();
                answer(n, n == 1);
                pause();
            }
            EXPECT_EQ(h.caption("Label8"), id == "しつもん" ? "11" : "7");
            h.click("Image1");
        }
    }
}

TEST_F(GameTest, ResetFromEveryStateClearsEverythingAndAsksNothing) {
    for (GameState s : kGameStates) {
        SCOPED_TRACE(stateName(s));
        enter("しつもん3");
        bringTo(s);
        h.clearLog();
        h.click("Image3");
        EXPECT_EQ(h.words("しつもん3"), (Strings{"Close"}));
        EXPECT_EQ(h.picture("Image3"), "\\hako\\reset.jpg");
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label8"})
            EXPECT_EQ(h.caption(name), "") << name;
        EXPECT_EQ(h.picture("Image4"), "");
        EXPECT_EQ(stars(), 0);
        EXPECT_TRUE(markedLabels().empty());
        EXPECT_TRUE(timersOff());
        h.advance(120000);
        for (int k = 1; k <= 4; ++k)
            h.click(ChoiceQuiz::choiceLabel(k));
        EXPECT_EQ(h.words("しつもん3"), (Strings{"Close"})) << "no answer heard or judged until Start";
        EXPECT_EQ(h.caption("Label1"), "");
        h.click("Image1");
    }
}

TEST_F(GameTest, APressReleasedOutsideStartOrResetLeavesItPressedAndDoesNothing) {
    enter("しつもん2");
    // Image3 has to come before Image2: the completed click on Start begins a game, after which
    // Label1 is no longer empty and the timers are no longer off.
    for (auto [button, pressed, plain] : {std::tuple{"Image3", "\\hako\\reseton.jpg", "\\hako\\reset.jpg"},
                                          std::tuple{"Image2", "\\hako\\starton.jpg", "\\hako\\start.jpg"}}) {
        SCOPED_TRACE(button);
        h.clearLog();
        h.press(button);
        EXPECT_EQ(h.picture(button), pressed);
        h.releaseAt(500, 750);
        EXPECT_EQ(h.picture(button), pressed);
        EXPECT_EQ(h.caption("Label1"), "");
        EXPECT_TRUE(timersOff());
        EXPECT_TRUE(h.words("しつもん2").empty());
        h.click(button);
        EXPECT_EQ(h.picture(button), plain);
    }
    EXPECT_EQ(h.caption("Label1"), "What is this?") << "the completed click on Start began a game";
}

TEST_F(GameTest, TheDictionaryKeepsItsLineUntilTheNextAnswerOrQuestionWritesIt) {
    enter("しつもん");
    // Label3 gets answer 2 and Label4 answer 1, then answers 3 and 4 follow, one every 5 s. The
    // dictionary is shut for the first, open for the second, shut for the third and open for the
    // fourth.
    start({2, 1, 3, 4});
    EXPECT_EQ(h.caption("Label2"), "");
    h.advance(5000);
    EXPECT_EQ(h.caption("Label2"), "");
    h.clearLog();
    h.click("Image5");
    EXPECT_EQ(h.picture("Image5"), "\\hako\\dicopn.jpg");
    EXPECT_EQ(h.caption("Label2"), "") << "opening shows nothing at once";
    EXPECT_TRUE(h.words("しつもん").empty());
    h.advance(5000);
    EXPECT_EQ(h.caption("Label2"), std::string(question(1).answers[0].japanese));
    h.click("Image5");
    EXPECT_EQ(h.picture("Image5"), "\\hako\\dic.jpg");
    EXPECT_EQ(h.caption("Label2"), std::string(question(1).answers[0].japanese)) << "closing keeps the line";
    // Answer 3 arrives with the dictionary shut and writes an empty line over the Japanese of
    // answer 1.
    h.advance(5000);
    EXPECT_EQ(h.caption("Label2"), "");
    // Open for the next question: its Japanese comes with it, then each answer's.
    h.click("Image5");
    h.advance(5000);
    h.click("Label4");
    // Scripted before pause(), because the labels are dealt at the moment the next question is
    // asked. Answer 1 now comes last, so its line is the one left after readAll().
    script({4, 3, 2, 1});
    pause();
    EXPECT_EQ(h.caption("Label2"), "メールのかばんは、なにいろですか。");
    readAll();
    EXPECT_EQ(h.caption("Label2"), std::string(question(2).answers[0].japanese))
        << "the fourth answer's line";
    EXPECT_TRUE(timersOff());
}

TEST_F(GameTest, FifteenCellsReadLeftToRightRowAfterRow) {
    enter("whこたえる");
    const std::vector<ProgressCell>& cells = quiz->cells;
    ASSERT_EQ(cells.size(), 15u);
    for (int k = 1; k <= 15; ++k) {
        const ProgressCell& c = cells[static_cast<size_t>(k - 1)];
        SCOPED_TRACE(k);
        EXPECT_EQ(h.caption(c.label), "No." + std::to_string(k));
        // Five cells to a row. Cell 11 has 10 % 5 = 0 and 10 / 5 = 2, so its slot is at 640, 216
        // and its label at 640, 264.
        EXPECT_EQ(h.rect(c.slot), (Rect{640 + 56 * ((k - 1) % 5), 56 + 80 * ((k - 1) / 5), 49, 49}));
        EXPECT_EQ(h.rect(c.label), (Rect{640 + 56 * ((k - 1) % 5), 104 + 80 * ((k - 1) / 5), 49, 17}));
        EXPECT_EQ(h.control(c.label).foreColor(), kBlue);
    }
    // Label8 is the score, so the labels skip it: from cell 2 on, the label's number is the cell's
    // plus 7. Slots are the cell's number plus 5.
    EXPECT_EQ(cells[0].label, "Label7");
    EXPECT_EQ(cells[1].label, "Label9");
    EXPECT_EQ(cells[14].label, "Label22");
    EXPECT_EQ(cells[10].slot, "Image16");
    EXPECT_EQ(cells[10].label, "Label18");
    start();
    for (int n = 1; n <= 11; ++n) {
        readAll();
        answer(n, n == 11);
        // Without a pause after question 11 its label is still marked. Ten wrong answers precede
        // it, so its star shows that the slot goes by question, not by the count of stars.
        if (n < 11) pause();
    }
    EXPECT_EQ(markedLabels(), (Strings{"Label18"}));
    EXPECT_EQ(h.picture("Image16"), "\\hako\\hosi.jpg");
    EXPECT_EQ(stars(), 1);
}

TEST_F(GameTest, BackLeavesFromEveryStateAndTheNextVisitStartsIdle) {
    struct Route {
        const char* menu;
        const char* button;
        const char* quiz;
        const char* closeWord;
    };
    for (const Route& r : {Route{"ビーどうし", "Image9", "しつもん", "close"},
                           Route{"いっぱんどうし", "Image11", "しつもん2", "close"},
                           Route{"なにどこ", "Image9", "しつもん3", "close"},
                           Route{"なにどこ", "Image5", "whこたえる", "Close"}}) {
        h.show(r.menu);
        for (GameState s : kGameStates) {
            SCOPED_TRACE(std::string(r.quiz) + " " + stateName(s));
            h.clearLog();
            h.click(r.button);
            ASSERT_EQ(h.front(), r.quiz);
            EXPECT_EQ(h.played(), (Strings{"\\ongen\\top.wav"}));
            // The quiz was opened by the menu's button and not by enter(), so the test sets the
            // pointer itself.
            quiz = &quizNamed(r.quiz);
            // Idle on every visit, whatever the last one left: empty, unmarked, the dictionary shut.
            for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label8"})
                EXPECT_EQ(h.caption(name), "") << name;
            EXPECT_EQ(h.picture("Image4"), "");
            EXPECT_EQ(stars(), 0);
            EXPECT_TRUE(markedLabels().empty());
            EXPECT_TRUE(timersOff());
            EXPECT_EQ(h.picture("Image5").rfind("design:", 0), 0u);
            h.click("Image5"); // left open for the next visit
            bringTo(s);
            h.press("Image1");
            EXPECT_EQ(h.picture("Image1"), "\\hako\\tojiruon.jpg");
            h.clearLog();
            h.release("Image1");
            EXPECT_EQ(h.front(), r.menu);
            EXPECT_FALSE(h.isOpen(r.quiz));
            EXPECT_EQ(h.words(r.quiz), (Strings{r.closeWord}));
            h.clearLog();
            h.advance(60000);
            EXPECT_EQ(h.played(), Strings{}) << "no timer of the closed quiz fires";
        }
        h.click(r.button);
        // The last visit left the dictionary open. If it still were, the question's Japanese would
        // be in Label2 as soon as the game starts.
        start();
        EXPECT_EQ(h.caption("Label2"), "") << "the dictionary is shut again";
        h.click("Image1");
    }
}

} // namespace
} // namespace zarnavel::testing
