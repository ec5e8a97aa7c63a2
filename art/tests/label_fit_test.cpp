// The label rule: a caption that fits is drawn as it always was; one that does not is drawn whole, smaller,
// keeping the line breaks its runs of spaces make.
#include "art/canvas.h"
#include "art/caption_layout.h"
#include "art/label.h"
#include "art/text.h"
#include "pixels.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace art {
namespace {

using namespace detail;
using testing::Extent;
using testing::inkExtent;
using testing::inkLines;
using testing::inkWords;
using Align = LabelStyle::Align;

// The drawing before captions were fitted: Pango's own wrap inside the width, clipped to the label.
Bitmap drawnTheOldWay(const LabelStyle& style, int width, int height) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    if (style.opaque) fillAll(cr, style.back);
    int inset = style.border ? 1 : 0;
    PangoLayout* layout = styledLayout(style, withYen(style.caption), style.points * 4.0 / 3.0);
    pango_layout_set_width(layout, std::max(width - 2 * inset, 1) * PANGO_SCALE);
    pango_layout_set_alignment(layout, style.align == Align::Center  ? PANGO_ALIGN_CENTER
                                       : style.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_LEFT);
    cairo_save(cr);
    cairo_rectangle(cr, inset, inset, width - 2 * inset, height - 2 * inset);
    cairo_clip(cr);
    setColour(cr, style.fore);
    cairo_move_to(cr, inset, inset);
    pango_cairo_update_layout(cr, layout);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    if (style.border) {
        cairo_rectangle(cr, 0.5, 0.5, width - 1, height - 1);
        setColour(cr, Rgb{0, 0, 0});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    return canvas.toBitmap();
}

std::string spaces(int n, std::string_view space = " ") {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += space;
    return out;
}

struct Case {
    std::string name;
    LabelStyle style;
    int width, height;
    int words = 0; ///< too long captions: its words as ink shows them (0: not counted, as in Japanese)
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

template <class C> std::string caseName(const ::testing::TestParamInfo<C>& info) {
    return info.param.name;
}

LabelStyle styled(std::string caption, double points, Align align = Align::Left) {
    return {.caption = std::move(caption), .points = points, .align = align};
}

std::vector<std::string> linesAt(const LabelStyle& s, int width, int height) {
    return drawnCaption(s, width, height).lines;
}

// ---------------------------------------------------------------------------------------------------------
// Captions that fit are drawn pixel for pixel as before.

class Fitting : public ::testing::TestWithParam<Case> {};

TEST_P(Fitting, IsDrawnAtItsOwnSizeExactlyAsBefore) {
    const Case& c = GetParam();
    EXPECT_TRUE(labelFits(c.style, c.width, c.height));
    EXPECT_EQ(fittedPoints(c.style, c.width, c.height), c.style.points);
    Bitmap now = renderLabel(c.style, c.width, c.height);
    EXPECT_GT(inkExtent(now).count, 0);
    EXPECT_TRUE(now.pixels == drawnTheOldWay(c.style, c.width, c.height).pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Label, Fitting,
    ::testing::Values(
        Case{"OneLine", styled("ABC", 18), 300, 40},
        Case{"BoldCentredFramed",
             {.caption = "Good!", .points = 36, .bold = true, .align = Align::Center, .border = true},
             200,
             60},
        Case{"ItalicUnderlined",
             {.caption = "100", .points = 60, .italic = true, .underline = true, .align = Align::Center},
             300,
             100},
        Case{"TransparentMark", {.caption = "○", .points = 36, .opaque = false}, 60, 60},
        Case{"Yen", styled("\\120", 18, Align::Right), 120, 40},
        Case{"EnglishOnThreeLines", styled("What time is it now in the morning?", 18), 160, 200},
        Case{"JapaneseWrapped", styled("にほんごの ながい ぶんも ちゃんと おりかえします", 18), 160, 200},
        Case{"JapaneseBetweenCharacters",
             styled("わたしは、ゆうしょくをつくって、そして、しあわせです。", 18), 200, 130},
        Case{"LeadingAndTrailingSpaces", styled("   Hello   ", 18, Align::Center), 200, 30},
        Case{"TrailingSpacesRight", styled("Hello   ", 18, Align::Right), 200, 30},
        Case{"IdeographicSpaces",
             styled("です　ダニエルは　（ひとりの）　やきゅうの　　　せんしゅ" + spaces(10), 18), 900, 30},
        // Spaces that fit on the first line and push the next words onto the second.
        Case{"RunPushingOnALine",
             styled(spaces(6) + "What do you do" + spaces(24) + "after you study math?", 48, Align::Center),
             1001, 136},
        Case{"RunPushingLeftAligned", styled("Why do you swim?" + spaces(17) + "February is winter.", 48),
             1001, 136},
        Case{"TwoLinesJustTallEnough", styled("That's too bad." + spaces(23) + "It is a ball.", 48), 1001,
             129}),
    caseName<Case>);

// ---------------------------------------------------------------------------------------------------------
// Captions too long for their label are drawn whole, smaller, their words unbroken.

class TooLong : public ::testing::TestWithParam<Case> {};

TEST_P(TooLong, IsDrawnWholeInsideTheLabelAtTheLargestSizeThatFits) {
    const Case& c = GetParam();
    EXPECT_FALSE(labelFits(c.style, c.width, c.height));
    double points = fittedPoints(c.style, c.width, c.height);
    EXPECT_LT(points, c.style.points);
    LabelStyle fitted = c.style;
    fitted.points = points;
    EXPECT_TRUE(labelFits(fitted, c.width, c.height));
    fitted.points = points + 0.25;
    EXPECT_FALSE(labelFits(fitted, c.width, c.height)) << "a quarter point larger no longer fits";

    Bitmap drawn = renderLabel(c.style, c.width, c.height);
    fitted.points = points;
    EXPECT_TRUE(drawn.pixels == renderLabel(fitted, c.width, c.height).pixels);
    // Nothing is cut off: in a label three times as tall the same lines show and nothing lies lower.
    Bitmap tall = renderLabel(fitted, c.width, 3 * c.height);
    Extent ink = inkExtent(drawn);
    EXPECT_EQ(inkExtent(tall).count, ink.count);
    EXPECT_LT(inkExtent(tall).bottom, c.height);
    EXPECT_GE(ink.left, 0);
    EXPECT_LT(ink.right, c.width);

    std::vector<Extent> lines = inkLines(drawn);
    EXPECT_GT(lines.size(), 1u);
    if (c.words > 0) {
        int words = 0, gap = std::max(2, static_cast<int>(points * 4 / 3 * 0.22));
        for (const Extent& line : lines)
            words += inkWords(drawn, line, gap);
        EXPECT_EQ(words, c.words) << "no word is split over two lines or lost";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Label, TooLong,
    ::testing::Values(
        Case{"English", styled("I go to your house with Lisa and Bob and Daniel.", 27.75), 300, 80, 11},
        Case{"EnglishCentred", styled("Do you play soccer or baseball?", 36, Align::Center), 420, 57, 6},
        Case{"TwoLinesWithAPushingRun",
             styled("He is Hana's sister's friend and" + spaces(7) + "he is a junior high school student.",
                    48, Align::Center),
             1001, 129, 13},
        Case{"Japanese",
             styled("わたしは、リサと、ボブと、ダニエルといっしょに、あなたのいえにいきます。", 21.75), 313,
             60, 0},
        Case{"Yen", styled("りんごは \\120 です。みかんは \\80 です。", 27.75), 200, 40, 0}),
    caseName<Case>);

// ---------------------------------------------------------------------------------------------------------
// Captions drawn smaller keep the breaks that their runs of spaces make at their own size.

struct Shrunk : Case {
    std::vector<std::string> lines; ///< as drawn, without the spaces at their ends
    bool afresh;                    ///< the lines are those the caption takes when laid out at the drawn size
    bool english = true;            ///< its words can be counted in the ink
};

std::string trimmed(std::string line) {
    for (std::string_view space : {" ", "　"}) {
        while (line.starts_with(space))
            line.erase(0, space.size());
        while (line.ends_with(space))
            line.erase(line.size() - space.size());
    }
    return line;
}

std::vector<std::string> trimmed(std::vector<std::string> lines) {
    for (std::string& line : lines)
        line = trimmed(line);
    return lines;
}

int wordsIn(std::string_view line) {
    int words = 0;
    for (size_t i = 0; i < line.size(); ++i)
        words += line[i] != ' ' && (i == 0 || line[i - 1] == ' ');
    return words;
}

class Shrinking : public ::testing::TestWithParam<Shrunk> {};

TEST_P(Shrinking, KeepsTheBreaksItsRunsOfSpacesMakeAtItsOwnSize) {
    const Shrunk& c = GetParam();
    ASSERT_FALSE(labelFits(c.style, c.width, c.height));
    DrawnCaption drawn = drawnCaption(c.style, c.width, c.height);
    EXPECT_LT(drawn.points, c.style.points);
    EXPECT_EQ(drawn.points, fittedPoints(c.style, c.width, c.height));
    EXPECT_TRUE(drawn.whole);
    EXPECT_EQ(trimmed(drawn.lines), c.lines);

    LabelStyle atThatSize = c.style;
    atThatSize.points = drawn.points;
    if (c.afresh) {
        EXPECT_EQ(drawnCaption(atThatSize, c.width, c.height).lines, drawn.lines);
    } else {
        EXPECT_NE(trimmed(drawnCaption(atThatSize, c.width, c.height).lines), c.lines)
            << "laid out afresh at that size the caption would break elsewhere";
    }

    Bitmap pixels = renderLabel(c.style, c.width, c.height);
    std::vector<Extent> lines = inkLines(pixels);
    ASSERT_EQ(lines.size(), c.lines.size());
    EXPECT_LT(inkExtent(pixels).bottom, c.height);
    for (size_t i = 0; c.english && i < lines.size(); ++i) {
        int gap = std::max(2, static_cast<int>(drawn.points * 4 / 3 * 0.22));
        EXPECT_EQ(inkWords(pixels, lines[i], gap), wordsIn(c.lines[i])) << c.lines[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Label, Shrinking,
    ::testing::Values(
        // The run pushes "and" down; the rest needs three lines, so the caption shrinks, and at that size
        // "and" would fit behind the run.
        Shrunk{{"ARunPushingAWordDown",
                styled("I cook" + spaces(22) + "and my mother is happy.", 18, Align::Center), 230, 50},
               {"I cook", "and my mother is happy."},
               false},
        Shrunk{{"IdeographicSpaces",
                styled("きょうは" + spaces(4, "　") + "がっこうでサッカーをしました。", 18), 210, 50},
               {"きょうは", "がっこうでサッカーをしました。"},
               false,
               false},
        // Split at its own size only because it is wider than the label: smaller, it stands whole.
        Shrunk{{"AWordSplitAtItsOwnSize", styled("Hi" + spaces(10) + "and xylophones", 18), 100, 60},
               {"Hi", "and", "xylophones"},
               true},
        // The run breaks the line, but the label holds one line: the caption shrinks onto it.
        Shrunk{{"MoreLinesThanTheLabelHolds", styled("Hi" + spaces(12) + "Bob", 18), 100, 26},
               {"Hi" + spaces(12) + "Bob"},
               true}),
    caseName<Shrunk>);

// ---------------------------------------------------------------------------------------------------------
// Where the lines break.

TEST(LabelLines, ARunOfSpacesTooLongForTheLineHangsAndPushesTheNextWordDown) {
    // Natively Pango would move "swim?" down with the spaces and shift the centred line out of the label.
    LabelStyle s = styled("Why do you swim?" + spaces(60) + "February is winter.", 48, Align::Center);
    EXPECT_TRUE(labelFits(s, 1001, 136));
    Bitmap drawn = renderLabel(s, 1001, 136);
    std::vector<Extent> lines = inkLines(drawn);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(inkWords(drawn, lines[0], 14), 4);
    EXPECT_EQ(inkWords(drawn, lines[1], 14), 3);
    EXPECT_LT(lines[0].left, 20) << "the spaces that fit still count: the first line stands at the left";

    // Ideographic spaces hang the same way.
    LabelStyle japanese = styled("です　ダニエルは" + spaces(40, "　") + "やきゅうの　せんしゅ", 18);
    EXPECT_TRUE(labelFits(japanese, 300, 60));
    EXPECT_EQ(linesAt(japanese, 300, 60)[1], "やきゅうの　せんしゅ");
}

TEST(LabelLines, LeadingAndRepeatedSpacesCountAsStored) {
    LabelStyle plain = styled("What", 18), indented = styled(spaces(6) + "What", 18);
    int shift = inkExtent(renderLabel(indented, 300, 30)).left - inkExtent(renderLabel(plain, 300, 30)).left;
    LabelStyle oneSpace = styled("a b", 18), fourSpaces = styled("a    b", 18);
    int wider =
        inkExtent(renderLabel(fourSpaces, 300, 30)).right - inkExtent(renderLabel(oneSpace, 300, 30)).right;
    EXPECT_NEAR(shift, 2 * wider, 2) << "six spaces indent as far as three more spaces widen";
    EXPECT_GT(shift, 20);
}

TEST(LabelLines, OnlyAWordWiderThanTheLabelIsSplit) {
    LabelStyle s = styled("It is supercalifragilistic and long", 18);
    ASSERT_GT(inkExtent(renderLabel(styled("supercalifragilistic", 18), 1000, 40)).right, 150);
    EXPECT_TRUE(labelFits(s, 150, 130)) << "splitting that word is the only way";
    EXPECT_EQ(fittedPoints(s, 150, 130), 18);
    EXPECT_EQ(linesAt(s, 150, 130),
              (std::vector<std::string>{"It is", "supercalifragi", "listic and", "long"}))
        << "the word starts a line of its own; the space at the wrap has no width, as at any wrap";
}

TEST(LabelLines, JapaneseBreaksBetweenCharactersButNeverBeforeSmallKanaOrClosingMarks) {
    LabelStyle s = styled("きょうは、がっこうで、みんなとサッカーをしました。ちょっとつかれました。", 21.75);
    for (int width : {120, 150, 170, 200, 230}) {
        std::vector<std::string> lines = linesAt(s, width, 400);
        EXPECT_GT(lines.size(), 2u);
        for (size_t i = 1; i < lines.size(); ++i)
            for (std::string_view mark : {"、", "。", "っ", "ょ", "ッ", "ー"})
                EXPECT_FALSE(lines[i].starts_with(mark)) << width << ": " << lines[i];
    }
}

TEST(LabelLines, AnEmptyCaptionFitsAnyLabel) {
    EXPECT_TRUE(labelFits(styled("", 48), 1, 1));
    EXPECT_EQ(inkExtent(renderLabel(styled("", 48), 10, 10)).count, 0);
}

} // namespace
} // namespace art
