// Every caption of the phrase lessons drawn whole. At the course's font many of them, in labels made just
// high enough for their lettering, are drawn a little smaller by the label fit; none by much.
#include "art/label.h"
#include "host/label_style.h"
#include "lessons/phrases/tests/phrase_fixture.h"

#include <sstream>

namespace zarnavel::testing {
namespace {

class CaptionFitTest : public PhraseTest {
  protected:
    /// Every caption of Label`first` to Label`last` must fit whole at four fifths of its size or more.
    void check(int first, int last) {
        for (int n = first; n <= last; ++n) {
            std::string name = "Label" + std::to_string(n);
            ++checked;
            if (h.captionFits(name)) continue;
            const Control& c = h.control(name);
            double points = art::fittedPoints(labelStyle(c), c.rect().width, c.rect().height);
            EXPECT_GE(points, 0.8 * c.font().points) << h.front() << " " << name << " " << c.caption();
        }
    }
    int checked = 0;
};

TEST_F(CaptionFitTest, NoCaptionIsShrunkByMuch) {
    enter("あいさつ");
    for (int time = 1; time <= 4; ++time) {
        h.click("Image" + std::to_string(time + 2));
        for (int t = 0; t < 175; ++t) {
            h.advance(100);
            check(1, 12);
        }
    }
    enter("じこしょうかい");
    for (int n = 1; n <= 5; ++n) {
        h.click("Image" + std::to_string(n));
        for (int t = 0; t < 90; ++t) {
            h.advance(200);
            check(1, 9);
        }
    }
    enter("しなさい");
    for (int n = 1; n <= 22; ++n) {
        h.click("Image" + std::to_string(n));
        check(1, 7);
    }
    enter("はたあげせつめい");
    check(22, 35); // the fixed captions, wrapped
    for (int n = 1; n <= 14; ++n) {
        h.click("Image" + std::to_string(n));
        check(1, 21);
    }
    enter("あいさつトライ");
    for (int n = 1; n <= 5; ++n) {
        h.scriptIndex(n, 5);
        h.click("Image4");
        check(1, 18);
    }
    h.advance(2000);
    for (int miss = 1; miss <= 10; ++miss)
        h.click("Label9"); // a miss at every greeting; the tenth "Bad!"
    EXPECT_EQ(h.caption("Label18"), "Bad!");
    check(16, 18);
    enter("はたあげ");
    for (int n = 1; n <= 16; ++n) {
        h.scriptIndex(n, 16);
        h.click("Image7");
        check(1, 2);
    }
    h.click("Image5"); // both flags up is wrong after the last, "Bad!"
    check(3, 3);
    for (int n = 1; n <= 10; ++n) { // both flags up ten times, "Good!"
        h.scriptIndex(3, 16);
        if (n == 1) h.click("Image7");
        h.advance(2000);
        h.click("Image5");
    }
    EXPECT_EQ(h.caption("Label3"), "Good!");
    check(3, 3);
    EXPECT_GT(checked, 10000);
}

} // namespace
} // namespace zarnavel::testing
