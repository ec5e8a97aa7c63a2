// Every text of every quiz is drawn whole: the few too large for their labels at their design size (a long
// answer, a question whose descenders would be cut off, the score) a little smaller, the rest as designed.
#include "host/label_style.h"
#include "lessons/dialogue/tests/choice_fixture.h"

#include <set>

namespace zarnavel::testing {
namespace {

class CaptionFitTest : public ChoiceFixture, public ::testing::Test {
  protected:
    /// Checks a caption that does not fit at its design size: drawn whole, and not much smaller.
    void check(const std::string& name) {
        if (h.captionFits(name)) return;
        const Control& c = h.control(name);
        art::LabelStyle style = labelStyle(c);
        style.points = art::fittedPoints(style, c.rect().width, c.rect().height);
        SCOPED_TRACE(std::string(quiz->id) + " " + name + ": " + c.caption());
        EXPECT_TRUE(art::labelFits(style, c.rect().width, c.rect().height));
        EXPECT_GE(style.points, 0.85 * c.font().points);
        squeezed.insert(std::string(quiz->id) + " " + c.caption());
    }
    std::set<std::string> squeezed;
};

TEST_F(CaptionFitTest, EveryQuestionAnswerJapaneseLineAndScoreIsDrawnWholeNearlyAtItsSize) {
    for (const ChoiceQuizConfig& q : choiceQuizzes()) {
        enter(q.id);
        h.click("Image5");
        start();
        for (int n = 1; n <= questions(); ++n) {
            check("Label1");
            check("Label2");
            for (int t = 1; t <= choices(); ++t) {
                h.advance(q.readerInterval);
                check(ChoiceQuiz::choiceLabel(t));
                check("Label2");
            }
            answer(n, true);
            pause();
        }
        check("Label8");
    }
    for (const char* tooLong : {"しつもん No,she is not. She is a junior high school student.",
                                "whこたえる How many candies do you have?", "しつもん 100", "whこたえる 100"})
        EXPECT_EQ(squeezed.count(tooLong), 1u) << tooLong;
    EXPECT_LT(squeezed.size(), 20u) << "most texts keep their size";
}

} // namespace
} // namespace zarnavel::testing
