// The program on a server that can switch modes: 1024x768 at 60 Hz while it runs, and the mode it found
// given back however it ends.
#include "app/tests/course_on_x.h"

#include <signal.h>

#include <functional>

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

struct WayOut {
    std::string name;
    std::function<bool()> take;
    int status; // as the test sees it: 128 + the signal for a process a signal ended
};

TEST_F(OnDummyXorgTest, EveryWayOutFromOutsideGivesTheFoundModeBack) {
    auto signal = [this](int number) {
        return [this, number] { return ::kill(program->pid(), number) == 0; };
    };
    const WayOut ways[] = {
        {"SIGTERM", signal(SIGTERM), 128 + SIGTERM},
        {"SIGINT", signal(SIGINT), 128 + SIGINT},
        {"SIGHUP", signal(SIGHUP), 128 + SIGHUP},
        // Ends like the quit button, at once and with status 0.
        {"the window's close request", [this] { return askToCloseTheWindow(); }, 0},
    };
    const XrandrView server = askXrandr(display());
    ASSERT_TRUE(server.ok) << server.said;
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(useMode(display(), server.output, "1280x1024"));
        ASSERT_TRUE(startProgram());
        ASSERT_TRUE(waitFor(showsTopBar, milliseconds(30'000)))
            << "the start-up screen never showed; the program said:\n"
            << said();
        EXPECT_TRUE(askXrandr(display()).inUse("1024x768", "60.00"));

        ASSERT_TRUE(way.take());
        auto status = program->wait(milliseconds(3'000));
        ASSERT_TRUE(status) << "the program did not end at once; it said:\n" << said();
        EXPECT_EQ(*status, way.status) << said();
        const XrandrView after = askXrandr(display());
        EXPECT_EQ(after.screenWidth, 1280);
        EXPECT_EQ(after.screenHeight, 1024);
        EXPECT_TRUE(after.inUse("1280x1024", "60.00")) << after.currentLine;
        program.reset();
    }
}

} // namespace
} // namespace zarnavel::e2e
