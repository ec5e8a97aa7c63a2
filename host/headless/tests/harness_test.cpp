// The harness reads whether a label's caption fits as the desktop host would draw it.
#include "host/headless/harness.h"

#include "common/screen.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace zarnavel::headless {
namespace {

constexpr const char* kLong = "I go to your house with Lisa and Bob and Daniel.";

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

    EXPECT_FALSE(h.captionFits("Label3", 0));
    h.click("Image2");
    EXPECT_TRUE(h.captionFits("Label3", 1));
    EXPECT_FALSE(h.captionFits("Label3", 0)) << "each member of an array has its own caption";

    EXPECT_THROW((void)h.captionFits("Image1"), std::logic_error);
    EXPECT_THROW((void)h.captionFits("Label9"), std::logic_error);
}

} // namespace
} // namespace zarnavel::headless
