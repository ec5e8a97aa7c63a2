// The program on a server that can switch modes: 1024x768 at 60 Hz while it runs, and the mode it found
// given back when it ends.
#include "app/tests/course_on_x.h"

namespace zarnavel::e2e {
namespace {

using test_support::askXrandr;
using test_support::useMode;

struct StartMode {
    std::string name, rate; // as xrandr names and prints them
    int width, height;
};

// A larger mode, and the same size at another rate: the program switches and gives back the rate too.
const StartMode kStartModes[] = {{"1280x1024", "60.00", 1280, 1024}, {"1024x768_75", "75.00", 1024, 768}};

TEST_F(OnDummyXorgTest, SwitchesTo1024x768At60WhileItRunsAndGivesTheFoundModeBackAtTheEnd) {
    for (const StartMode& start : kStartModes) {
        SCOPED_TRACE("started in " + start.name);
        const XrandrView server = askXrandr(display());
        ASSERT_TRUE(server.ok) << server.said;
        ASSERT_TRUE(useMode(display(), server.output, start.name));
        const XrandrView before = askXrandr(display());
        ASSERT_TRUE(before.inUse(start.name, start.rate)) << before.currentLine;

        ASSERT_TRUE(startProgram());
        auto opened = waitFor(showsTopBar, milliseconds(30'000));
        ASSERT_TRUE(opened) << "the start-up screen never showed; the program said:\n" << said();
        EXPECT_EQ(opened->width, 1024) << "the screen has the mode's size";
        EXPECT_EQ(opened->height, 768);
        const XrandrView running = askXrandr(display());
        EXPECT_TRUE(running.ok) << running.said;
        EXPECT_EQ(running.screenWidth, 1024);
        EXPECT_EQ(running.screenHeight, 768);
        EXPECT_TRUE(running.inUse("1024x768", "60.00")) << running.currentLine;

        ASSERT_TRUE(clickQuit());
        expectTheEndAfterQuit();
        const XrandrView after = askXrandr(display());
        EXPECT_TRUE(after.ok) << after.said;
        EXPECT_EQ(after.screenWidth, start.width);
        EXPECT_EQ(after.screenHeight, start.height);
        EXPECT_TRUE(after.inUse(start.name, start.rate)) << after.currentLine;
    }
}

} // namespace
} // namespace zarnavel::e2e
