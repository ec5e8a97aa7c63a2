// The explanation books' pages: each line of text at its own point, the whole page scaled to its picture.
#include "art/page_keys.h"
#include "art/render.h"
#include "pixels.h"

#include <gtest/gtest.h>

namespace art {
namespace {

using testing::at;

// The dark lettering alone, without the paper and its frame.
testing::Extent darkInk(const Bitmap& b) {
    // An Extent starts inverted (left huge, right -1), so the first dark pixel sets all four
    // sides; with none, count stays 0 and right stays below left.
    testing::Extent e;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            testing::Pixel p = at(b, x, y);
            // All three channels must be dark, which leaves out coloured strokes as well as light
            // paper. Alpha is not looked at, so a fully transparent pixel of value 0 would count
            // as ink.
            if (p.r < 120 && p.g < 120 && p.b < 120) {
                ++e.count;
                e.left = std::min(e.left, x), e.right = std::max(e.right, x);
                e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
            }
        }
    return e;
}

TEST(BookPage, ALineStartsAtItsPointLevelWithItAndScalesWithThePage) {
    const std::string key =
        bookPage(400, 200, {{.x = 60, .y = 120, .text = "Hello", .pixels = 30, .colour = {}}});
    // The key stays the same and only the picture grows. At scale 2 the point (60, 120) is
    // expected at (120, 240), with tolerances doubled too.
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        testing::Extent ink = darkInk(render(key, 400 * scale, 200 * scale));
        EXPECT_NEAR(ink.left, 60 * scale, 2 * scale);
        // The point's y is the middle of the lettering, not its top or baseline.
        EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 120 * scale, 3 * scale);
        EXPECT_NEAR(ink.bottom - ink.top, 22 * scale, 6 * scale) << "the capital's height at 30 pixels";
    }
}

TEST(BookPage, ALineTooLongForItsRoomIsDrawnSmallerInsideThePage) {
    const std::string text = "A line far too long to fit the room right of its point";
    testing::Extent whole =
        darkInk(render(bookPage(2000, 100, {{.x = 20, .y = 50, .text = text, .colour = {}}}), 2000, 100));
    testing::Extent cramped =
        darkInk(render(bookPage(300, 100, {{.x = 20, .y = 50, .text = text, .colour = {}}}), 300, 100));
    // Reaching past 600 on the roomy page proves that the same text cannot fit the 300-wide one at
    // full size.
    EXPECT_GT(whole.right, 600);
    EXPECT_LT(cramped.right, 296);
    // A lower line tells shrinking from the other ways to stay inside: cutting the text off would
    // keep its height, and wrapping would add to it.
    EXPECT_LT(cramped.bottom - cramped.top, whole.bottom - whole.top);
}

TEST(BookPage, LinesKeepTheirColoursAndOrderAndThePaperIsLight) {
    Bitmap b = render(bookPage(300, 200,
                               {{.x = 20, .y = 50, .text = "■■■", .pixels = 30, .colour = {200, 30, 30}},
                                {.x = 20, .y = 140, .text = "■■■", .pixels = 30, .colour = {30, 30, 200}}}),
                      300, 200);
    // The squares are solid, so a probe 20 pixels right of a line's start, level with its point,
    // lands in its colour. The paper is probed at y 100, between the lines at 50 and 140.
    testing::Pixel red = at(b, 40, 50), blue = at(b, 40, 140), paper = at(b, 250, 100);
    EXPECT_GT(red.r, 150);
    EXPECT_LT(red.b, 80);
    EXPECT_GT(blue.b, 150);
    EXPECT_LT(blue.r, 80);
    // The three channels must average above 235, so a tinted paper passes as long as it is light.
    EXPECT_GT(paper.r + paper.g + paper.b, 3 * 235);
    EXPECT_NE(bookPage(300, 200, {{.text = "a"}}), bookPage(300, 200, {{.text = "b"}}));
}

} // namespace
} // namespace art
