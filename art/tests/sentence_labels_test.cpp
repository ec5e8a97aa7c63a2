// Labels that read as one sentence take one size between them, and leave a space where one caption meets
// the next.
#include "art/sentence_labels.h"
#include "pixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace art {
namespace {

using testing::Extent;
using testing::inkExtent;

SentenceLabel label(std::string caption, int left, int top, int width, double points = 36) {
    return {.style = {.caption = std::move(caption), .points = points, .opaque = false},
            .left = left,
            .top = top,
            .width = width,
            .height = 65};
}

std::vector<double> sizes(const std::vector<SentenceLabel>& sentence) {
    std::vector<double> out;
    for (const LabelStyle& s : sentenceStyles(sentence))
        out.push_back(s.points);
    return out;
}

// The ink of the label drawn with its sentence's style, across the screen.
std::pair<int, int> inkAcross(const SentenceLabel& l, const LabelStyle& style) {
    const Extent e = inkExtent(renderLabel(style, l.width, l.height));
    return {l.left + e.left, l.left + e.right};
}

TEST(SentenceLabels, TakeTheSizeAtWhichTheLongestCaptionFitsItsLabel) {
    // Far apart, so no join holds them down: the greeting fits at its own size, the name does not.
    const std::vector<SentenceLabel> apart{label("Good morning,", 0, 0, 400), label("Daniel.", 600, 0, 120)};
    const double name = fittedPoints(apart[1].style, 120, 65);
    ASSERT_LT(name, 36);
    EXPECT_EQ(sizes(apart), (std::vector<double>{name, name}));
    // Captions that fit keep their size; the smallest of their own sizes when they differ.
    EXPECT_EQ(sizes({label("Good", 0, 0, 400), label("bye,", 600, 0, 400)}), (std::vector<double>{36, 36}));
    EXPECT_EQ(sizes({label("Good", 0, 0, 400, 30), label("bye,", 600, 0, 400)}),
              (std::vector<double>{30, 30}));
    // An empty label takes no part and keeps its own style.
    EXPECT_EQ(sizes({label("Good morning,", 0, 0, 400), label("", 600, 0, 10)}),
              (std::vector<double>{36, 36}));
}

TEST(SentenceLabels, LeaveASpaceWhereACaptionMeetsTheNextOnItsLine) {
    // The name's label begins where the greeting's text ends: both shrink until a space opens between them.
    const LabelStyle alone = label("Good morning,", 0, 0, 400).style;
    const int ends = inkExtent(renderLabel(alone, 400, 65)).right + 1;
    const std::vector<SentenceLabel> touching{label("Good morning,", 0, 0, 400),
                                              label("Daniel.", ends, 0, 300)};
    const std::vector<LabelStyle> styles = sentenceStyles(touching);
    EXPECT_LT(styles[0].points, 36);
    EXPECT_EQ(styles[0].points, styles[1].points);
    LabelStyle space = styles[0];
    space.caption = "I I";
    const int spaced = inkExtent(renderLabel(space, 400, 65)).right;
    space.caption = "II";
    const int wide = spaced - inkExtent(renderLabel(space, 400, 65)).right;
    EXPECT_GE(inkAcross(touching[1], styles[1]).first - inkAcross(touching[0], styles[0]).second - 1,
              wide - 1);
    // On another line the same places do not touch.
    const std::vector<SentenceLabel> twoLines{label("Good morning,", 0, 0, 400),
                                              label("Daniel.", ends, 80, 300)};
    EXPECT_EQ(sizes(twoLines), (std::vector<double>{36, 36}));
}

} // namespace
} // namespace art
