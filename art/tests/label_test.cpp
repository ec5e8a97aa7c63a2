/*
 * Draws short labels with renderLabel and judges them by their pixels. Each test starts from
 * styled(), varies the caption or other style fields, and reads the bitmap back with at() for
 * single pixels or inkExtent() for the box and count of the inked ones. Several checks compare two
 * renderings with each other, so they need no stored picture.
 */
#include "art/label.h"
#include "pixels.h"

#include <gtest/gtest.h>

namespace art {
namespace {

using testing::at;
using testing::inkExtent;

LabelStyle styled(std::string caption, double points = 18) {
    LabelStyle s;
    s.caption = std::move(caption);
    s.points = points;
    return s;
}

TEST(Label, AlignmentMovesTheInkAcrossTheLabel) {
    LabelStyle s = styled("ABC");
    double centres[3];
    // Align's values 0, 1 and 2 must stay left, centre and right, in that order: the cast relies
    // on it.
    for (int i = 0; i < 3; ++i) {
        s.align = static_cast<LabelStyle::Align>(i);
        centres[i] = inkExtent(renderLabel(s, 300, 40)).centreX();
    }
    EXPECT_LT(centres[0], 60);
    EXPECT_NEAR(centres[1], 150, 4);
    EXPECT_GT(centres[2], 240);
}

TEST(Label, TransparentLabelsLeaveAlphaZeroOutsideTheGlyphs) {
    LabelStyle s = styled("○");
    s.opaque = false;
    s.fore = Rgb{255, 0, 0};
    Bitmap b = renderLabel(s, 60, 40);
    EXPECT_EQ(at(b, 59, 39).a, 0);
    EXPECT_EQ(at(b, 0, 39).a, 0);
    int covered = 0;
    for (uint32_t p : b.pixels)
        covered += (p >> 24) > 0;
    EXPECT_GT(covered, 20);

    s.opaque = true;
    // The lowest byte is red, so 0x00C0E0FF reads back as red 0xFF, green 0xE0, blue 0xC0.
    s.back = fromBgr(0x00C0E0FF);
    testing::Pixel corner = at(renderLabel(s, 60, 40), 59, 39);
    EXPECT_EQ(corner.a, 255);
    EXPECT_EQ(corner.r, 255);
    EXPECT_EQ(corner.g, 0xE0);
    EXPECT_EQ(corner.b, 0xC0);
}

TEST(Label, ABackslashIsDrawnAsTheYenSign) {
    EXPECT_EQ(renderLabel(styled("\\120"), 120, 40).pixels, renderLabel(styled("¥120"), 120, 40).pixels);
    // The slash is the control: if captions made no difference to the picture, the equality above
    // would pass for nothing.
    EXPECT_NE(renderLabel(styled("\\120"), 120, 40).pixels, renderLabel(styled("/120"), 120, 40).pixels);
}

TEST(Label, LongCaptionsWrapInsideTheWidth) {
    std::string english = "What time is it now in the morning?";
    Bitmap wide = renderLabel(styled(english), 1000, 200);
    Bitmap narrow = renderLabel(styled(english), 160, 200);
    testing::Extent one = inkExtent(wide), several = inkExtent(narrow);
    EXPECT_GT(one.right, 200) << "unwrapped, the sentence is wider than the narrow label";
    EXPECT_LT(several.right, 160);
    // More than twice the height of the single line can only come from stacked lines.
    EXPECT_GT(several.bottom - several.top, 2 * (one.bottom - one.top));

    Bitmap japanese = renderLabel(styled("にほんごの ながい ぶんも ちゃんと おりかえします"), 160, 200);
    EXPECT_GT(inkExtent(japanese).bottom, 40);
}

TEST(Label, PointsAreMeasuredAtNinetySixDotsPerInch) {
    int small = inkExtent(renderLabel(styled("田", 18), 100, 100)).bottom;
    int large = inkExtent(renderLabel(styled("田", 36), 100, 100)).bottom;
    // An 18-point line is 24 pixels high; the square glyph fills most of it.
    EXPECT_GT(small, 16);
    // The ink's bottom row stands for the line's height, as the text starts at the top: 18 * 96 /
    // 72 = 24 pixels.
    EXPECT_LT(small, 26);
    EXPECT_NEAR(large, 2 * small, 5);
}

TEST(Label, BoldUnderlineAndBorderChangeTheDrawing) {
    LabelStyle plain = styled("Good!");
    Bitmap base = renderLabel(plain, 120, 40);
    LabelStyle bold = plain, underline = plain, border = plain;
    bold.bold = true;
    underline.underline = true;
    border.border = true;
    EXPECT_GT(inkExtent(renderLabel(bold, 120, 40)).count, inkExtent(base).count);
    EXPECT_GT(inkExtent(renderLabel(underline, 120, 40)).bottom, inkExtent(base).bottom);
    Bitmap framed = renderLabel(border, 120, 40);
    EXPECT_EQ(at(framed, 119, 39).r, 0);
    EXPECT_EQ(at(framed, 60, 0).r, 0);
    // The unframed label is light at the same corner, so the dark pixel above comes from the
    // border.
    EXPECT_EQ(at(base, 119, 39).r, 255);
}

} // namespace
} // namespace art
