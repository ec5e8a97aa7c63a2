// One question of a choice quiz: how it is asked, how its answers are read out, and how the one click it
// takes is judged.
#include "lessons/dialogue/tests/choice_fixture.h"

#include <algorithm>

namespace zarnavel::testing {
namespace {

// Follows single questions from the moment they are asked to the verdict on a click. start() and
// script() fix the order in which answer numbers are dealt to Label3 onward, so a test knows which
// label holds answer 1, the right one. readAll() brings up the remaining answers, after which one
// click is judged, and pause() leads to the next question. The last test leaves the order to
// chance and checks what must hold for any deal.
class QuestionTest : public ChoiceFixture, public ::testing::Test {};

TEST_F(QuestionTest, AnswersComeOneReaderIntervalApartAndTheClickIsJudgedFromTheLastOneOn) {
    enter("しつもん");
    start({3, 1, 4, 2});
    EXPECT_EQ(h.played(), (Strings{"\\situmon\\q1.wav"}));
    EXPECT_EQ(h.caption("Label1"), "Is this Hana's bag?");
    EXPECT_EQ(h.picture("Image4"), "\\situmon\\1.jpg");
    EXPECT_EQ(choiceCaptions(), (Strings{"", "", "", ""}));
    EXPECT_EQ(markedLabels(), (Strings{"Label7"}));

    const Strings labels{"Label3", "Label4", "Label5", "Label6"};
    // The file's digits are question and answer: Label3 holds answer 3 of question 1, so it plays
    // 13.wav.
    const Strings sounds{"\\situmon\\13.wav", "\\situmon\\11.wav", "\\situmon\\14.wav", "\\situmon\\12.wav"};
    for (int t = 1; t <= 4; ++t) {
        SCOPED_TRACE(t);
        h.clearLog();
        // Stops 1 ms before the answer is due, so the clicks below also fall just before the
        // fourth answer, the latest moment at which they must be ignored.
        h.advance(4999);
        EXPECT_TRUE(h.played().empty());
        // Every label, filled or not, ignores a click until the last answer is up.
        for (const std::string& l : labels)
            h.click(l);
        EXPECT_TRUE(h.played().empty());
        EXPECT_EQ(stars(), 0);
        h.advance(1);
        EXPECT_EQ(h.played(), (Strings{sounds[static_cast<size_t>(t - 1)]}));
        EXPECT_EQ(h.caption(labels[static_cast<size_t>(t - 1)]),
                  answerText(1, std::vector{3, 1, 4, 2}[t - 1]));
    }
    // Four intervals of 5000 ms and nothing else: entering and starting take no simulated time.
    EXPECT_EQ(h.now(), 20000);
    for (const std::string& l : labels)
        EXPECT_EQ(h.control(l).foreColor(), kButtonText) << l;

    // Judged at once, while the last answer may still be speaking; its verdict cuts it off.
    h.clearLog();
    // Label4 was dealt answer 1, so this is a right answer.
    h.click("Label4");
    EXPECT_EQ(h.words("しつもん"), (Strings{"Close", "Open", "Play"}));
    EXPECT_EQ(h.played(), (Strings{"\\ongen\\yes.wav"}));
    h.clearLog();
    h.advance(2999);
    EXPECT_TRUE(h.played().empty());
    h.advance(1);
    EXPECT_EQ(h.played(), (Strings{"\\situmon\\q2.wav"}));
    EXPECT_EQ(h.caption("Label1"), "What color is Mail's bag?");
    EXPECT_EQ(choiceCaptions(), (Strings{"", "", "", ""}));
    EXPECT_EQ(h.control("Label4").foreColor(), kButtonText) << "the next question recolours its labels";
    EXPECT_EQ(markedLabels(), (Strings{"Label9"}));
}

TEST_F(QuestionTest, AnUnansweredQuestionWaitsWithoutLimit) {
    enter("whこたえる");
    start({2, 3, 1});
    // Three answers at 3500 ms each, so the last is due at 10500.
    h.advance(10499);
    EXPECT_EQ(h.caption("Label5"), "");
    h.advance(1);
    EXPECT_EQ(h.caption("Label5"), "It is a squid.");
    h.clearLog();
    h.advance(30 * 60 * 1000);
    EXPECT_TRUE(h.played().empty());
    EXPECT_TRUE(timersOff());
    EXPECT_EQ(h.caption("Label1"), "What is this?");
    h.click("Label5");
    EXPECT_EQ(h.played(), (Strings{"\\ongen\\yes.wav"}));
    EXPECT_EQ(h.picture("Image6"), "\\hako\\hosi.jpg");
}

TEST_F(QuestionTest, RightIsTheAnswersNumberWhicheverLabelHoldsIt) {
    struct Case {
        const char* quiz;
        std::vector<int> order;
        int clicked; // the label's place
        bool right;
    };
    // The click is right when the order has a 1 at the clicked place: {4, 3, 1, 2} with place 3 is
    // right, {2, 3, 4, 1} with place 1 picks answer 2 and is wrong.
    for (const Case& c : {
             Case{"しつもん", {1, 2, 3, 4}, 1, true},
             Case{"しつもん", {2, 1, 3, 4}, 2, true},
             Case{"しつもん", {4, 3, 1, 2}, 3, true},
             Case{"しつもん", {2, 3, 4, 1}, 4, true},
             Case{"しつもん", {2, 3, 4, 1}, 1, false},
             Case{"しつもん", {1, 2, 3, 4}, 4, false},
             Case{"whこたえる", {3, 1, 2}, 2, true},
             Case{"whこたえる", {3, 2, 1}, 3, true},
             Case{"whこたえる", {3, 2, 1}, 1, false},
         }) {
        SCOPED_TRACE(std::string(c.quiz) + " label " + std::to_string(c.clicked));
        enter(c.quiz);
        start(c.order);
        readAll();
        h.clearLog();
        const std::string clicked = ChoiceQuiz::choiceLabel(c.clicked);
        h.click(clicked);
        EXPECT_EQ(h.played(), (Strings{c.right ? "\\ongen\\yes.wav" : "\\ongen\\no.wav"}));
        EXPECT_EQ(stars(), c.right ? 1 : 0);
        EXPECT_EQ(h.picture("Image6"), c.right ? "\\hako\\hosi.jpg" : "");
        for (int k = 1; k <= choices(); ++k)
            EXPECT_EQ(h.control(ChoiceQuiz::choiceLabel(k)).foreColor(), k == c.clicked ? kRed : kButtonText);
        // The right answer is not pointed out, and a second click, on any label, is not judged.
        h.clearLog();
        // These clicks include the right answer's label, so a wrong first click cannot be made
        // good afterwards.
        for (int k = 1; k <= choices(); ++k)
            h.click(ChoiceQuiz::choiceLabel(k));
        EXPECT_TRUE(h.played().empty());
        for (int k = 1; k <= choices(); ++k)
            EXPECT_EQ(h.control(ChoiceQuiz::choiceLabel(k)).foreColor(), k == c.clicked ? kRed : kButtonText);
        EXPECT_EQ(stars(), c.right ? 1 : 0);
        h.click("Image1");
    }
}

TEST_F(QuestionTest, TheStarGoesIntoTheCurrentQuestionsSlot) {
    enter("しつもん");
    start({1, 2, 3, 4});
    for (int n = 1; n <= 4; ++n) {
        readAll();
        h.click("Label3");
        // The next order must be waiting before pause() asks the question, or the labels would be
        // dealt at random and Label3 might not hold answer 1.
        script({1, 2, 3, 4});
        pause();
    }
    EXPECT_EQ(stars(), 4);
    for (const char* slot : {"Image6", "Image7", "Image8", "Image9"})
        EXPECT_EQ(h.picture(slot), "\\hako\\hosi.jpg") << slot;
    EXPECT_EQ(h.picture("Image10"), "");
    // Question 5 is now being asked. Its label's number is 5 + 7, as Label8 is the score and not
    // part of the row.
    EXPECT_EQ(markedLabels(), (Strings{"Label12"}));
}

TEST_F(QuestionTest, ClicksOutsideTheAnsweringMomentChangeNothing) {
    for (GameState s : {GameState::Idle, GameState::Reading, GameState::Pausing, GameState::Finished}) {
        SCOPED_TRACE(stateName(s));
        enter("しつもん");
        bringTo(s);
        // The states differ in what they already show, such as a red label and perhaps a star in
        // the pause, so each is compared with itself before the clicks and not with fixed values.
        Strings before = choiceCaptions();
        int starsBefore = stars();
        std::vector<Color> colours;
        for (int k = 1; k <= 4; ++k)
            colours.push_back(h.control(ChoiceQuiz::choiceLabel(k)).foreColor());
        h.clearLog();
        for (int k = 1; k <= 4; ++k)
            h.click(ChoiceQuiz::choiceLabel(k));
        EXPECT_TRUE(h.played().empty());
        EXPECT_TRUE(h.words("しつもん").empty());
        EXPECT_EQ(choiceCaptions(), before);
        EXPECT_EQ(stars(), starsBefore);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(h.control(ChoiceQuiz::choiceLabel(k)).foreColor(), colours[static_cast<size_t>(k - 1)]);
        h.click("Image1");
    }
}

TEST_F(QuestionTest, AnAnswerSoundFollowsTheAnswerNotTheLabel) {
    enter("whこたえる");
    start({3, 1, 2});
    for (int n = 1; n <= 9; ++n) {
        readAll();
        answer(n, true);
        script({3, 1, 2});
        // Cleared before each pause, so after the ninth round the log begins with the sound of
        // question 10.
        h.clearLog();
        pause();
    }
    // Question 10: the labels hold answers 3, 1, 2; its files run the numbers together.
    readAll();
    EXPECT_EQ(h.played(), (Strings{"\\whkotaeru\\q10.wav", "\\whkotaeru\\103.wav", "\\whkotaeru\\101.wav",
                                   "\\whkotaeru\\102.wav"}));
    EXPECT_EQ(choiceCaptions(), (Strings{"It is Hana's.", "It is Lisa's.", "It is Bob's."}));
    EXPECT_EQ(h.picture("Image4"), "\\whkotaeru\\10.jpg");
}

TEST_F(QuestionTest, ARepeatedDrawIsDrawnAgainUntilItDiffersFromTheEarlierOnes) {
    enter("しつもん");
    // Label 2 draws 2 twice before 3; label 3 draws 3 before 1; label 4 takes 4 at once.
    script({2, 2, 2, 3, 3, 1, 4});
    h.click("Image2");
    // The draws are all made on the click, before any answer is read out: one for the first label,
    // three for the second, two for the third and one for the fourth, seven in all.
    EXPECT_FALSE(h.runtime().random().scripted()) << "every scripted draw was taken";
    readAll();
    EXPECT_EQ(choiceCaptions(),
              (Strings{answerText(1, 2), answerText(1, 3), answerText(1, 1), answerText(1, 4)}));
}

TEST_F(QuestionTest, EveryQuestionShowsEachOfItsAnswersOnceAndTheRightOneLandsInEveryLabel) {
    for (std::string_view id : {"しつもん", "whこたえる"}) {
        SCOPED_TRACE(std::string(id));
        enter(id);
        // The engine never reads the clock: orders drawn again and again at one instant all end at once.
        const int64_t instant = h.now();
        // A deal that kept drawing without end would hang here, since no simulated time passes
        // that could stop it.
        for (int k = 0; k < 200; ++k)
            h.click("Image2");
        EXPECT_EQ(h.now(), instant);
        // Indexed by the label's place from 1, so entry 0 stays unused.
        std::vector<int> rightAt(static_cast<size_t>(choices() + 1), 0);
        for (int game = 0; game < 4; ++game) {
            // Game 0 is the one begun by the last of the 200 clicks above.
            if (game > 0) h.click("Image2");
            for (int n = 1; n <= questions(); ++n) {
                readAll();
                Strings shown = choiceCaptions(), expected;
                for (int a = 1; a <= choices(); ++a)
                    expected.push_back(answerText(n, a));
                // Sorting both lists leaves the order out of the comparison but still shows an
                // answer that is missing or dealt twice.
                std::sort(shown.begin(), shown.end());
                std::sort(expected.begin(), expected.end());
                EXPECT_EQ(shown, expected) << "question " << n;
                std::string right = labelShowing(n, 1);
                // Turns the name into a place: "Label3" gives 3 - 2 = 1, "Label6" gives 4.
                ++rightAt[static_cast<size_t>(std::stoi(right.substr(5)) - 2)];
                h.click(right);
                pause();
            }
        }
        // Four games give 36 deals in しつもん and 60 in whこたえる, enough for a fair draw to reach every
        // label with near certainty.
        for (int k = 1; k <= choices(); ++k)
            EXPECT_GT(rightAt[static_cast<size_t>(k)], 0) << "label " << k;
    }
}

} // namespace
} // namespace zarnavel::testing
