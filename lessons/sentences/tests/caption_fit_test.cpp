// Long lines fit their labels whole: the few that would run over at their design size are drawn a little
// smaller, on one line, never cut off.
#include "host/label_style.h"
#include "lessons/sentences/tests/transformer_fixture.h"

namespace zarnavel::testing {
namespace {

// Measures captions on the live controls and checks that they fit their boxes at the size they are
// drawn at. The fixture gets the fitted size from art::fittedPoints, then asks art::labelFits
// whether the caption fits the same box at that size. One test opens each lesson at its longest
// English line. The other clicks through the forms and answers and measures only labels that
// overflow at their design size. Both must enter a lesson and choose a sentence before measuring.
class CaptionFitTest : public TransformerFixture, public ::testing::Test {
  protected:
    /// The size the label's caption is drawn at.
    double drawnPoints(const std::string& name) {
        const Control& c = h.control(name);
        return art::fittedPoints(labelStyle(c), c.rect().width, c.rect().height);
    }
    bool wholeAsDrawn(const std::string& name) {
        const Control& c = h.control(name);
        art::LabelStyle style = labelStyle(c);
        // Only the point size is replaced, so the fit is judged at the drawn size and not at the
        // design size.
        style.points = drawnPoints(name);
        return art::labelFits(style, c.rect().width, c.rect().height);
    }
};

TEST_F(CaptionFitTest, TheLongestEnglishLineOfEachLessonIsShownWholeOnOneLineNearlyAtItsSize) {
    for (const TransformerContent& lesson : transformerLessons()) {
        // The longest line, and the button that shows it after its sentence.
        std::string_view longest;
        int sentenceOf = 0;
        const char* button = nullptr;
        for (int k = 1; k <= 27; ++k)
            for (auto [forms, b] : {std::pair{lesson.statements, (const char*)nullptr},
                                    {lesson.questions, "Image29"},
                                    {lesson.negatives, "Image32"}})
                if (forms->at(static_cast<size_t>(k - 1)).english.size() > longest.size()) {
                    // The strict comparison keeps the first of equally long lines. Text, sentence
                    // and button change together so that the clicks below reproduce this very
                    // line.
                    longest = forms->at(static_cast<size_t>(k - 1)).english;
                    sentenceOf = k;
                    button = b;
                }
        SCOPED_TRACE(std::string(lesson.id) + ": " + std::string(longest));
        enter(lesson.id);
        sentence(sentenceOf);
        // A null button means the longest line is a statement, which choosing the sentence already
        // shows.
        if (button) h.click(button);
        ASSERT_EQ(h.caption("Label1"), longest);
        EXPECT_TRUE(wholeAsDrawn("Label1"));
        EXPECT_GE(drawnPoints("Label1"), 30) << "still on one line, about as large as its neighbours";
    }
}

TEST_F(CaptionFitTest, EveryLineOfEveryFormAndAnswerIsShownAtFourFifthsOfItsSizeOrMore) {
    int squeezed = 0;
    for (const TransformerContent& lesson : transformerLessons()) {
        enter(lesson.id);
        for (int k = 1; k <= 27; ++k) {
            for (Strings clicks :
                 {Strings{}, {"Image29"}, {"Image29", "Image30"}, {"Image29", "Image31"}, {"Image32"}}) {
                // Choosing the sentence again for each click list starts it from the statement,
                // not from the previous list's last form.
                sentence(k);
                for (const std::string& b : clicks)
                    h.click(b);
                for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
                    if (h.captionFits(name)) continue;
                    ++squeezed;
                    SCOPED_TRACE(std::string(lesson.id) + " " + std::to_string(k) + " " + name + ": " +
                                 h.caption(name));
                    EXPECT_TRUE(wholeAsDrawn(name));
                    // A label designed at 40 points, for example, must be drawn at 32 or more.
                    EXPECT_GE(drawnPoints(name), 0.8 * h.control(name).font().points);
                }
            }
        }
    }
    // Without this the test would also pass if every label were skipped above.
    EXPECT_GT(squeezed, 0) << "a few long lines and glosses run over at their design size";
}

} // namespace
} // namespace zarnavel::testing
