// One question of a race: the draws, the five slots, the markers, and how a click on a slot is judged.
#include "lessons/hill_race/tests/race_fixture.h"

#include <map>
#include <set>

namespace zarnavel::testing {
namespace {

// Checks single questions by scripting their random draws, clicking Start and reading the slots
// back through the fixture. The draws have a fixed order: the answer, its slot, then the wrong
// items, so all must be queued before the click that asks. Each start puts the figure back on step
// 2, which is why one right answer is expected to show step 3 and one wrong answer step 1. The log
// is cleared before a step whose sounds are compared, because what was heard earlier would
// otherwise count too.
class QuestionTest : public RaceFixture, public ::testing::Test {};

TEST_F(QuestionTest, TheAnswerTakesTheRightSlotAndTheWrongItemFromThereTakesSlotOne) {
    // Item 45 asks "Is she my mother?" (sentence 18); 2 is a statement, 30 a question, 60 and 81 negatives.
    const std::map<int, std::pair<int, char>> pictureAndMarker{
        {45, {18, '?'}}, {2, {2, '.'}}, {30, {3, '?'}}, {60, {6, 'x'}}, {81, {27, 'x'}}};
    // The wrong items are meant for slots 2 to 5 in the order drawn, and the one whose slot the
    // answer holds moves to slot 1. With the answer in slot 3, item 2 stays in slot 2, 30 goes to
    // slot 1, and 60 and 81 keep slots 4 and 5.
    const std::vector<std::vector<int>> slotsByRightSlot{{45, 2, 30, 60, 81},
                                                         {2, 45, 30, 60, 81},
                                                         {30, 2, 45, 60, 81},
                                                         {60, 2, 30, 45, 81},
                                                         {81, 2, 30, 60, 45}};
    for (int rightSlot = 1; rightSlot <= 5; ++rightSlot) {
        SCOPED_TRACE(rightSlot);
        clearLog();
        start(45, rightSlot, {2, 30, 60, 81});
        Strings texts, pictures;
        std::string markers;
        for (int k : slotsByRightSlot[static_cast<size_t>(rightSlot - 1)]) {
            texts.push_back(std::string(item(k).choice));
            pictures.push_back(file(pictureAndMarker.at(k).first, ".jpg"));
            markers += pictureAndMarker.at(k).second;
        }
        EXPECT_EQ(this->texts(), texts);
        EXPECT_EQ(this->pictures(), pictures);
        EXPECT_EQ(this->markers(), markers);
        EXPECT_EQ(h.caption(HillRaceQuiz::slotText(rightSlot)), "かのじょは、わたしのおかあさんですか。");
        EXPECT_EQ(h.caption("Label6"), "Is she my mother?");
        EXPECT_EQ(played(), Strings{"\\be-1\\45.wav"});
    }
}

TEST_F(QuestionTest, AWrongItemIsDrawnAgainWhileItRepeatsTheAnswerOrAnEarlierItemOrItsText) {
    struct Case {
        const char* race;
        int answer, rightSlot;
        // Rejected draws use up scripted numbers too, so they must be listed where they occur.
        std::vector<int> wrongDraws; ///< every draw after the right slot's, the rejected ones included
        std::vector<int> slots;
    };
    // Traced for the first case: 1 is the answer and 4 has its text, so both are rejected; 7 is
    // taken and goes to slot 1, as the answer holds slot 2; the second 7 is rejected; 8, 9 and 10
    // fill slots 3 to 5.
    const Case cases[] = {
        // 1 and 4 ask "What is this?" alike; 7 comes twice.
        {"wh1トライ", 1, 2, {1, 4, 7, 7, 8, 9, 10}, {7, 1, 8, 9, 10}},
        // 2 and 4 ask "Who is he?".
        {"wh2トライ", 4, 1, {2, 3, 4, 2, 5, 6, 7}, {4, 3, 5, 6, 7}},
        // am, is and are all mean です.
        {"たんご1トライ", 19, 5, {18, 20, 21, 18, 22, 19, 23, 24}, {24, 21, 22, 23, 19}},
        {"たんご1トライ", 21, 3, {18, 19, 20, 22, 21, 18, 23, 24}, {22, 18, 21, 23, 24}},
        // A sentence's question and negative have texts of their own; they share its picture.
        {"be1トライ", 5, 4, {5, 32, 59, 32, 5, 1, 2}, {1, 32, 59, 5, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.race) + " " + std::to_string(c.answer));
        enter(c.race);
        h.scriptIndex(c.answer, race->items);
        h.scriptIndex(c.rightSlot, HillRaceQuiz::kSlots);
        for (int k : c.wrongDraws)
            h.scriptIndex(k, race->items);
        h.click("Image8");
        // An empty script shows that each listed draw was consumed. A draw accepted too early
        // would leave numbers over for the next question.
        EXPECT_FALSE(h.runtime().random().scripted()) << "one draw each, no more";
        Strings texts, pictures;
        for (int k : c.slots) {
            texts.push_back(std::string(item(k).choice));
            pictures.push_back(file(quiz().pictureNumber(k), ".jpg"));
        }
        EXPECT_EQ(this->texts(), texts);
        EXPECT_EQ(this->pictures(), pictures);
    }
    // Relies on the be1トライ case being the last in the table, since its question is still on the
    // screen. Items 32, 59 and 5 all show picture 5 and differ only by marker.
    EXPECT_EQ(pictures(),
              (Strings{file(1, ".jpg"), file(5, ".jpg"), file(5, ".jpg"), file(5, ".jpg"), file(2, ".jpg")}));
    EXPECT_EQ(markers(), ".?x..");
}

TEST_F(QuestionTest, EveryQuestionShowsFiveTextsOnlyOneOfWhichMeansThePromptAndThatOneIsRight) {
    for (const Race& r : kRaces) {
        SCOPED_TRACE(r.id);
        enter(r.id);
        std::set<int> asked;
        // Nothing is scripted here, so the answer has to be read from the recording's file name:
        // after the folder "\\be-1\\", "45.wav" gives 45, as stoi stops at the dot.
        for (int question = 0; question < 60; ++question) {
            clearLog();
            h.click("Image8");
            const std::string recording = played().at(0);
            ASSERT_EQ(recording.rfind(r.folder, 0), 0u) << recording;
            int answer = std::stoi(recording.substr(std::string(r.folder).size()));
            asked.insert(answer);
            EXPECT_EQ(h.caption("Label6"), item(answer).prompt);
            Strings texts = this->texts();
            // Five different texts mean that the search below can find the answer's text in one
            // slot only.
            EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 5u);
            auto right = std::ranges::find(texts, std::string(item(answer).choice));
            ASSERT_NE(right, texts.end());
            clearLog();
            // Even questions are answered on the picture, odd ones on the text.
            choose(static_cast<int>(right - texts.begin()) + 1, question % 2 == 1);
            EXPECT_EQ(played(), Strings{"\\ongen\\yes.wav"});
            EXPECT_EQ(shownSteps(), std::vector<int>{3});
        }
        // The smallest race has 26 items, so 60 free draws should reach well over 15 of them.
        EXPECT_GT(asked.size(), 15u) << "the one generator draws on";
    }
}

TEST_F(QuestionTest, APictureAndTheTextOfItsSlotAreJudgedAlikeOncePerQuestion) {
    for (int slot = 1; slot <= 5; ++slot)
        for (bool onText : {false, true}) {
            SCOPED_TRACE(std::to_string(slot) + (onText ? " text" : " picture"));
            start(10, 3);
            clearLog();
            choose(slot, onText);
            bool right = slot == 3;
            EXPECT_EQ(played(), Strings{right ? "\\ongen\\yes.wav" : "\\ongen\\no.wav"});
            EXPECT_EQ(shownSteps(), std::vector<int>{right ? 3 : 1});
            EXPECT_EQ(h.caption("Label6"), item(10).prompt) << "the question stays as it was";
            clearLog();
            // Ten more clicks, on each slot's picture and text. They come while the pause after
            // the answer still runs, and neither a sound nor a step may follow.
            for (int again = 1; again <= 5; ++again) {
                choose(again);
                choose(again, true);
            }
            EXPECT_EQ(played(), Strings{});
            EXPECT_EQ(shownSteps(), std::vector<int>{right ? 3 : 1});
        }
}

// A marker is drawn over its slot picture; the picture shows between its strokes and takes the click.
TEST_F(QuestionTest, AClickOnAShownMarkerIsAClickOnTheSlotPictureUnderIt) {
    struct Case {
        int answer; ///< in slot 1: a question's "？", a negative's "×" or a statement without a marker
        std::string markers;
    };
    for (const Case& c : {Case{30, "?...."}, Case{60, "x...."}, Case{3, "....."}}) {
        SCOPED_TRACE(c.answer);
        start(c.answer, 1, {4, 5, 6, 7});
        // Makes sure the marker is really there, or absent for item 3, before the click. The wrong
        // items 4 to 7 are statements and add none.
        ASSERT_EQ(markers(), c.markers);
        clearLog();
        h.clickAt(100, 370); // inside both the slot picture and its markers' place
        EXPECT_EQ(played(), Strings{"\\ongen\\yes.wav"});
    }
}

TEST_F(QuestionTest, TheMarkersOfTheLastQuestionGoWhenTheNextIsAsked) {
    start(60, 2, {30, 31, 32, 33});
    EXPECT_EQ(markers(), "?x???");
    clearLog();
    // Queued before the answer is given, because the draws are made when the pause ends. All five
    // items are statements, so any marker still seen at 2000 ms would be left from the question
    // before.
    next(1, 5, {2, 3, 4, 5});
    choose(2);
    at(2000);
    EXPECT_EQ(markers(), ".....");
    EXPECT_EQ(texts().back(), item(1).choice);
}

TEST_F(QuestionTest, QuestionsWithoutMarkersNameTheirPicturesByTheItemItself) {
    for (auto [id, answer] :
         {std::pair{"wh1トライ", 14}, {"wh2トライ", 17}, {"たんご1トライ", 21}, {"たんご2トライ", 47}}) {
        SCOPED_TRACE(id);
        enter(id);
        // Item 4 is not among the wrong items: it shares its text with item 1 in wh1トライ and with
        // item 2 in wh2トライ, so it could be rejected. Item 3 was meant for slot 4, which the answer
        // holds, and so lands in slot 1.
        start(answer, 4, {1, 2, 3, 5});
        EXPECT_EQ(pictures(), (Strings{file(3, ".jpg"), file(1, ".jpg"), file(2, ".jpg"),
                                       file(answer, ".jpg"), file(5, ".jpg")}));
        EXPECT_EQ(played(), Strings{file(answer, ".wav")});
        EXPECT_FALSE(h.runtime().front()->window()->findControl("Label7")) << "no marker labels";
    }
}

} // namespace
} // namespace zarnavel::testing
