// The DrawingCanvas on each of its three pads: what a move draws, the swatches and the ink, the way back.
#include "lessons/picture/tests/drawing_fixture.h"

namespace zarnavel::testing {
namespace {

// Runs each TEST_P once per entry of kPads; GetParam() is the pad, and SetUp enters it before the
// test body starts.
class CanvasTest : public PadTest, public ::testing::WithParamInterface<Pad> {
  protected:
    void SetUp() override { enter(GetParam().id); }
};

// The suffix follows the pad's place in kPads, so reordering the table moves the names to other
// pads. An index above 1 gives Smalls, and GoogleTest refuses duplicate names, so a fourth pad
// needs a branch of its own.
INSTANTIATE_TEST_SUITE_P(Pads, CanvasTest, ::testing::ValuesIn(kPads), [](const auto& info) {
    return std::string(info.index == 0 ? "Drawing" : info.index == 1 ? "Capitals" : "Smalls");
});

TEST_P(CanvasTest, OnlyAMoveWithTheLeftButtonAloneDrawsADiscCentredOnThePointer) {
    struct Case {
        const char* buttons;
        int state;
        bool draws;
    };
    const Case cases[] = {{"none", 0, false},
                          {"left", LeftButton, true},
                          {"right", RightButton, false},
                          {"middle", MiddleButton, false},
                          {"left and right", LeftButton | RightButton, false},
                          {"left and middle", LeftButton | MiddleButton, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        size_t before = harness.dots().size();
        // The x is 300 until the first disc exists and 301 after it. The move with no button comes
        // first and leaves nothing, so the left-button move still lands on 300, the x checked
        // below.
        harness.move(300 + static_cast<int>(before), 350, c.state);
        ASSERT_EQ(harness.dots().size(), before + (c.draws ? 1 : 0));
    }
    ASSERT_EQ(harness.dots().size(), 1u);
    const Dot& dot = harness.dots().front();
    EXPECT_EQ(dot.x, 300);
    EXPECT_EQ(dot.y, 350);
    EXPECT_EQ(dot.width, 15);
    EXPECT_EQ(dot.color, kBlack) << "the first ink of a run is black";

    // Adds three discs to the one above. The points lie 1 and about 315 pixels apart, so a total
    // of 4 rules out both dropping close moves and filling in the gap of a long one.
    stroke({{100, 300}, {101, 300}, {400, 200}});
    EXPECT_EQ(harness.dots().size(), 4u) << "one disc per move, however near or far";
    EXPECT_TRUE(harness.words().empty()) << "drawing is silent";
}

TEST_P(CanvasTest, NothingIsDrawnOverAControlNorOnAPressOrReleaseWithoutAMove) {
    std::vector<std::string> controls{"Image14", "Image1", "Picture2", "Picture3", "Picture12"};
    if (isDrawingPad(GetParam()))
        controls.push_back("Label1"); // empty, white and still in the way
    else
        controls.insert(controls.end(), {"Image2", "Image3", "Image4"});
    // The left button is held in each move, so the control under the pointer is what keeps a disc
    // from appearing.
    for (const std::string& name : controls) {
        auto [x, y] = centreOf(name);
        harness.move(x, y, LeftButton);
        EXPECT_TRUE(harness.dots().empty()) << name;
    }
    // Bare surface this time: a press, a release and a whole click at places where a move with the
    // left button held would draw.
    harness.pressAt(kBareX, kBareY);
    harness.releaseAt(kBareX, kBareY);
    harness.clickAt(kBareX + 50, kBareY);
    EXPECT_TRUE(harness.dots().empty());
}

TEST_P(CanvasTest, ADragBegunOnASwatchDrawsOnceOverTheBareSurfaceAndChoosesNothing) {
    harness.click("Picture10"); // blue
    // Clears what the blue click logged, so the empty words() at the end speaks for the drag
    // alone.
    harness.clearLog();
    harness.press("Picture2"); // red, never released over itself
    auto [x, y] = centreOf("Picture2");
    // This move leaves the swatch and draws the single disc; the next is over Picture2 again and
    // adds none, which the count and the y checked below confirm.
    harness.move(x, y - 40, LeftButton); // just above the swatch row
    harness.move(x + 1, y, LeftButton);  // back over the swatch
    harness.releaseAt(kBareX, kBareY);
    ASSERT_EQ(harness.dots().size(), 1u);
    EXPECT_EQ(harness.dots().front().y, y - 40);
    EXPECT_EQ(harness.dots().front().color, 0x00FF0000u) << "the ink of the last click";
    EXPECT_TRUE(harness.words().empty());
}

TEST_P(CanvasTest, EachSwatchSetsItsVariablesAndItsInk) {
    struct Case {
        const char* swatch;
        int colourIndex; // -1: left as it was
        int fleshMode;
        Color ink;
    };
    // Three inks differ from their swatches: pink, light blue and flesh.
    const Case cases[] = {
        {"Picture2", 12, 0, 0x000000FF}, {"Picture11", 13, 0, 0x00FF00FF}, {"Picture10", 9, 0, 0x00FF0000},
        {"Picture9", 11, 0, 0x00FFFF00}, {"Picture8", 14, 0, 0x0000FFFF},  {"Picture7", 2, 0, 0x00008000},
        {"Picture6", 10, 0, 0x0000FF00}, {"Picture5", 4, 0, 0x00000080},   {"Picture4", -1, 1, 0x00B4F7FF},
        {"Picture3", 15, 0, 0x00FFFFFF}, {"Picture14", 0, 0, 0x00000000},  {"Picture13", 5, 0, 0x00800080},
        {"Picture12", 7, 0, 0x00C0C0C0},
    };
    // Carries the expected index from row to row, because flesh leaves it alone. Picture5 sets 4,
    // Picture4 then expects 4 with fleshMode 1, and Picture3 expects 15 with fleshMode back at 0.
    // The order of the rows is therefore part of the test.
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swatch);
        harness.click(c.swatch);
        index = c.colourIndex < 0 ? index : c.colourIndex;
        EXPECT_EQ(canvas(GetParam().id).inkChoice().colourIndex, index);
        EXPECT_EQ(canvas(GetParam().id).inkChoice().fleshMode, c.fleshMode);
        EXPECT_EQ(nextInk(), c.ink);
    }
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(harness.rect("Picture4"), (Rect{624, 696, 57, 57}));
    for (const Swatch& s : kSwatches) {
        EXPECT_TRUE(harness.control(s.control).border()) << s.control << ": a frame, so white shows on white";
        EXPECT_TRUE(harness.control(s.control).handCursor()) << s.control;
    }
}

TEST_P(CanvasTest, AfterFleshTheNextSwatchGivesItsPaletteInkAtOnce) {
    harness.click("Picture10"); // blue
    harness.click("Picture4");  // flesh
    EXPECT_EQ(canvas(GetParam().id).inkChoice().colourIndex, 9) << "flesh keeps the palette index";
    EXPECT_EQ(nextInk(), kFleshInk);
    harness.click("Picture7"); // green
    EXPECT_EQ(nextInk(), 0x00008000u);
    harness.click("Picture4");
    harness.click("Picture10");
    EXPECT_EQ(nextInk(), 0x00FF0000u);
    // nextInk leaves its disc on the surface, so the first one is the flesh disc from before the
    // green click.
    EXPECT_EQ(harness.dots()[0].color, kFleshInk) << "dots keep the ink they were drawn in";
}

TEST_P(CanvasTest, OnlyTheLeftButtonChoosesAnInk) {
    harness.press("Picture2", -1, RightButton);
    harness.release("Picture2", -1, RightButton);
    harness.press("Picture8", -1, MiddleButton);
    harness.release("Picture8", -1, MiddleButton);
    // A left press released off the swatch is no click, so blue is not chosen either and the ink
    // is still the black of a new run.
    harness.press("Picture10");
    harness.releaseAt(kBareX, kBareY);
    EXPECT_EQ(nextInk(), kBlack);
    EXPECT_TRUE(harness.words().empty());
}

TEST_P(CanvasTest, TheInkOutlastsAVisitWhileTheDrawingGoes) {
    harness.click("Picture13"); // purple
    stroke({{200, 300}, {210, 300}});
    harness.click("Image14");
    EXPECT_EQ(harness.front(), GetParam().parent);
    enter(GetParam().id);
    EXPECT_TRUE(harness.dots().empty()) << "a fresh surface at each showing";
    EXPECT_EQ(nextInk(), 0x00800080u) << "the colour chosen on the previous visit";
    if (isDrawingPad(GetParam())) {
        EXPECT_EQ(harness.caption("Label1"), "") << "its name is not shown";
    }
}

TEST_P(CanvasTest, TheBackButtonLeavesOnlyOnItsClick) {
    harness.press("Image14");
    harness.releaseAt(kBareX, kBareY);
    EXPECT_EQ(harness.front(), GetParam().id) << "released outside, it stays";
    EXPECT_EQ(harness.picture("Image14"), "\\hako\\tojiruon.jpg");
    EXPECT_TRUE(harness.words().empty()) << "the press stops nothing";

    harness.click("Image14");
    EXPECT_FALSE(harness.isOpen(GetParam().id));
    EXPECT_EQ(harness.front(), GetParam().parent);
    EXPECT_EQ(harness.words(GetParam().id), (Strings{"close"}));
    EXPECT_EQ(harness.played(), (Strings{"\\ongen\\title.wav"})) << "the menu's music, and nothing after";
    // Three more seconds, so that a sound started late would be counted too.
    harness.advance(3000);
    EXPECT_EQ(harness.played().size(), 1u);
}

// Built on PadTest directly because one test visits all three pads. Red chosen on the first must
// not show on the second, nor blue on the third; the two return visits then find red and blue
// where they were chosen.
TEST_F(PadTest, NoPadSharesItsInkWithAnother) {
    enter(kDrawingPad.id);
    harness.click("Picture2"); // red
    harness.click("Image14");
    enter(kCapitalLetterPad.id);
    EXPECT_EQ(nextInk(), kBlack);
    harness.click("Picture10"); // blue
    harness.click("Image14");
    enter(kSmallLetterPad.id);
    EXPECT_EQ(nextInk(), kBlack);
    harness.click("Image14");
    enter(kDrawingPad.id);
    EXPECT_EQ(nextInk(), 0x000000FFu);
    harness.click("Image14");
    enter(kCapitalLetterPad.id);
    EXPECT_EQ(nextInk(), 0x00FF0000u);
}

} // namespace
} // namespace zarnavel::testing
