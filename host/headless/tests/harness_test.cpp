// The harness reads whether a label's caption fits as the desktop host would draw it, and aims its clicks by
// name where a child would.
#include "host/headless/harness.h"

#include "common/screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace zarnavel::headless {
namespace {

// Long enough to overflow Label2 at 27.75 points and either Label3 at 18.
constexpr const char* kLong = "I go to your house with Lisa and Bob and Daniel.";

// The two buttons change captions in opposite directions: Label2 starts empty and becomes too
// long, while one member of Label3 starts too long and becomes short. Reading the design's text
// instead of the current caption would fail both ways.
class CaptionScreen : public Screen {
  public:
    CaptionScreen() : Screen("captions") {
        onClick("Image1", [this] { label("Label2").setCaption(kLong); });
        onClick("Image2", [this] { label("Label3", 1).setCaption("Bob"); });
    }
    ScreenDesign design() const override {
        return {.controls = {
                    Image("Image1", 0, 0, 50, 50).hand(),
                    Image("Image2", 50, 0, 50, 50).hand(),
                    Label("Label1", 0, 100, 300, 40).text("Good morning!").size(18).centered(),
                    Label("Label2", 0, 200, 300, 80).size(27.75),
                    Label("Label3", 0, 300, 60, 40).at(0).text(kLong).size(18),
                    Label("Label3", 100, 300, 60, 40).at(1).text(kLong).size(18),
                }};
    }
};

TEST(HarnessCaptionFits, ReadsTheCurrentCaptionAtTheDesignSizeInTheLabelsRectangle) {
    Harness h;
    h.add<CaptionScreen>();
    h.show("captions");
    EXPECT_TRUE(h.captionFits("Label1"));
    EXPECT_TRUE(h.captionFits("Label2")) << "an empty caption fits";
    h.click("Image1");
    EXPECT_FALSE(h.captionFits("Label2")) << "four lines at 27.75 points need more than 80 pixels";

    // Both members start with the long text in a 60 by 40 rectangle; the click on Image2 shortens
    // member 1 alone.
    EXPECT_FALSE(h.captionFits("Label3", 0));
    h.click("Image2");
    EXPECT_TRUE(h.captionFits("Label3", 1));
    EXPECT_FALSE(h.captionFits("Label3", 0)) << "each member of an array has its own caption";

    // An image is no label and Label9 is not on the screen; the test wants an exception for each,
    // not a plain false.
    EXPECT_THROW((void)h.captionFits("Image1"), std::logic_error);
    EXPECT_THROW((void)h.captionFits("Label9"), std::logic_error);
}

// Five buttons side by side: one in the open, one with a lid over its top 40 rows, one with a dot over its
// centre, one buried under a slab and one under a veil that shows nothing.
class CoveredButtons : public Screen {
  public:
    CoveredButtons() : Screen("covered") {}
    ScreenDesign design() const override {
        // The covers are listed ahead of the buttons they overlap. Slab and Veil have the same
        // rectangles as their buttons, so the two cases differ just in whether the cover shows
        // anything.
        return {.controls = {
                    Label("Lid", 200, 0, 100, 40),
                    Label("Dot", 440, 40, 20, 20),
                    Label("Slab", 600, 0, 100, 100),
                    Label("Veil", 800, 0, 100, 100).transparent(),
                    Image("Open", 0, 0, 100, 100).hand(),
                    Image("Topped", 200, 0, 100, 100).hand(),
                    Image("Ringed", 400, 0, 100, 100).hand(),
                    Image("Buried", 600, 0, 100, 100).hand(),
                    Image("Veiled", 800, 0, 100, 100).hand(),
                }};
    }
};

TEST(HarnessPressPoint, AimsAtTheMiddleOfThePartOfTheControlThatClicksLandOn) {
    Harness h;
    h.add<CoveredButtons>();
    h.show("covered");
    using Point = std::pair<int, int>;
    EXPECT_EQ(h.pressPoint("Open"), (Point{50, 50}));
    EXPECT_EQ(h.pressPoint("Veiled"), (Point{850, 50})) << "a cover that shows nothing takes no part of it";
    EXPECT_FALSE(h.pressPoint("Buried"));
    EXPECT_FALSE(h.reachable("Veil"));

    auto topped = h.pressPoint("Topped");
    // ASSERT leaves the test here, before an empty result would be dereferenced.
    ASSERT_TRUE(topped);
    auto [x, y] = *topped;
    EXPECT_LE(std::abs(x - 250), 2);
    // Rows 40 to 99 are open, so their middle is 40 + 60 / 2 = 70, not the control's own 50.
    EXPECT_LE(std::abs(y - 70), 2) << "the middle of the rows below the lid";
    auto ringed = h.pressPoint("Ringed");
    ASSERT_TRUE(ringed);
    const Control* at = h.runtime().front()->window()->controlAt(ringed->first, ringed->second);
    EXPECT_EQ(at->name(), "Ringed");
    // The centre (450, 50) lies under the dot, which takes 440 to 459 across. The nearest open
    // point to the right, (460, 50), is 10 away, so 16 leaves a little slack.
    EXPECT_LE(std::abs(ringed->first - 450) + std::abs(ringed->second - 50), 16) << "beside the dot";
}

} // namespace
} // namespace zarnavel::headless
