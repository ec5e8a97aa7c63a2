// The note of the mode found at the start, and what giving it back does after each kind of start.
#include "display_mode/mode_keeper.h"

#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

namespace zarnavel {
namespace {

using headless::FakeDisplayModes;

/// The start-up screen's two calls: read the mode, then switch to 1024 by 768 at 60 Hz.
void startUp(DisplayModeCalls& calls) {
    DisplayMode saved;
    calls.getDisplay(saved.width, saved.height, saved.bitsPerPixel, saved.refreshRate);
    DisplayMode course{1024, 768, 32, 60};
    calls.setDisplay(course.width, course.height, course.bitsPerPixel, course.refreshRate);
}

TEST(ModeKeeperTest, GivesBackTheModeFoundAtTheStartOnceASwitchWasMade) {
    FakeDisplayModes display;
    ModeKeeper keeper(display);
    startUp(keeper);
    ASSERT_EQ(display.current, (DisplayMode{1024, 768, 32, 60}));
    keeper.restore();
    EXPECT_EQ(display.current, (DisplayMode{1280, 1024, 32, 60}));
    ASSERT_EQ(display.calls().size(), 3u);
    EXPECT_EQ(display.calls().back().name, "SetDisplay");
    keeper.restore();
    EXPECT_EQ(display.calls().size(), 3u) << "given back once";
}

TEST(ModeKeeperTest, GivesNothingBackWhenNothingWasReadOrNothingSwitched) {
    struct Case {
        const char* what;
        bool readable;
        std::vector<DisplayMode> modes;
    };
    const Case cases[] = {
        // As the course's own end, which would set 0, 0, 0, 0 and so change nothing.
        {"the mode could not be read", false, {{1024, 768, 32, 60}, {1280, 1024, 32, 60}}},
        {"the switch failed", true, {{1280, 1024, 32, 60}}},
    };
    for (const Case& c : cases) {
        FakeDisplayModes display;
        display.readable = c.readable;
        display.modes = c.modes;
        ModeKeeper keeper(display);
        startUp(keeper);
        const DisplayMode before = display.current;
        const size_t calls = display.calls().size();
        keeper.restore();
        EXPECT_EQ(display.current, before) << c.what;
        EXPECT_EQ(display.calls().size(), calls) << c.what;
    }
}

} // namespace
} // namespace zarnavel
