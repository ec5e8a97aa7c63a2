// The real program on a real X server: started, looked at, clicked, and ended.
#include "app/tests/process.h"
#include "app/tests/x_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace zarnavel::e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kProgram = ZARNAVEL_PROGRAM;

/// The program on this display, its sound written to a file, its sanitizers quiet about the libraries'
/// leaks.
Launch course(const std::string& display, const std::string& folder) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    return {.argv = {kProgram},
            .env = {{"DISPLAY", display},
                    {"WAYLAND_DISPLAY", std::nullopt},
                    {"SDL_AUDIODRIVER", "disk"},
                    {"SDL_DISKAUDIOFILE", folder + "/sound.raw"},
                    {"ASAN_OPTIONS", asan ? asan : "detect_leaks=0"}},
            .outFile = folder + "/out",
            .errFile = folder + "/err"};
}

TEST(CommandLineTest, HelpAndVersionPrintAndEndWithoutAWindow) {
    struct Case {
        std::string argument;
        int status;
        std::string said;
    };
    const Case cases[] = {
        {"--help", 0, "Usage: zarnavel"}, {"--version", 0, "zarnavel "}, {"--bogus", 2, "--bogus"}};
    for (const Case& c : cases) {
        Outcome run = runToEnd({.argv = {kProgram, c.argument}, .env = {{"DISPLAY", std::nullopt}}},
                               milliseconds(20'000));
        EXPECT_EQ(run.status, c.status) << c.argument << ": " << run.err;
        EXPECT_NE((run.out + run.err).find(c.said), std::string::npos)
            << c.argument << ": " << run.out << run.err;
    }
}

TEST(CommandLineTest, WithoutADisplayItSaysSoAndEndsWithStatusOne) {
    Outcome run = runToEnd({.argv = {kProgram},
                            .env = {{"DISPLAY", std::nullopt},
                                    {"WAYLAND_DISPLAY", std::nullopt},
                                    {"XDG_RUNTIME_DIR", std::nullopt}, // where a Wayland socket would be
                                    {"SDL_VIDEODRIVER", std::nullopt},
                                    {"SDL_AUDIODRIVER", "dummy"}}},
                           milliseconds(20'000));
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("zarnavel: cannot open the course's window"), std::string::npos) << run.err;
}

class OnXTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string whyNot;
        display = XDisplay::start(whyNot);
        ASSERT_TRUE(display) << whyNot;
        folder = (fs::temp_directory_path() / "zarnavel-e2e-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(folder.data()));
    }
    void TearDown() override {
        program.reset();
        fs::remove_all(folder);
    }
    std::string said() const { return readFile(folder + "/err"); }

    /// Screenshots until `seen` holds of one, at most `timeout`.
    template <class Seen> std::optional<Screenshot> waitFor(Seen seen, milliseconds timeout) {
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            if (program && program->wait(milliseconds(0))) return std::nullopt;
            if (auto shot = screenshot(display->name()); shot && seen(*shot)) return shot;
            std::this_thread::sleep_for(milliseconds(100));
        }
        return std::nullopt;
    }

    std::unique_ptr<XDisplay> display;
    std::string folder;
    std::unique_ptr<Child> program;
};

TEST_F(OnXTest, OpensOnTheStartUpScreenAndTheQuitButtonEndsTheProgram) {
    program = Child::start(course(display->name(), folder));
    ASSERT_TRUE(program);

    // The top bar Picture1, &H00FFC0FF, at (8, 8), 1001 by 33, on the white window.
    auto topBar = [](const Screenshot& s) { return s.count(8, 8, 1001, 33, 0xFFC0FF, 2) == 1001 * 33; };
    auto opened = waitFor(topBar, milliseconds(30'000));
    ASSERT_TRUE(opened) << "the start-up screen never showed; the program said:\n" << said();
    EXPECT_EQ(opened->at(3, 3), 0xFFFFFFu);
    EXPECT_EQ(opened->at(8, 42), 0xFFFFFFu) << "nothing of the bar outside its rectangle";
    Outcome geometry = runToEnd({.argv = {"xdotool", "search", "--name", "^Zarnavel$", "getwindowgeometry"},
                                 .env = {{"DISPLAY", display->name()}}},
                                milliseconds(10'000));
    EXPECT_NE(geometry.out.find("Position: 0,0"), std::string::npos) << geometry.out;
    EXPECT_NE(geometry.out.find("Geometry: 1024x768"), std::string::npos) << geometry.out;

    // Quit (Image14 at 712, 648, 129 by 49): the credit lines come at 1.12 s, the program ends at 4 s.
    ASSERT_TRUE(click(display->name(), 712 + 64, 648 + 24));
    const auto clicked = Clock::now();
    auto credits = [](const Screenshot& s) { return s.count(200, 504, 641, 57, 0x0000FF, 60) > 30; };
    EXPECT_TRUE(waitFor(credits, milliseconds(3'500))) << "the blue credit lines never showed";
    auto status = program->wait(milliseconds(30'000));
    ASSERT_TRUE(status) << "the program did not end after its quit button";
    EXPECT_EQ(*status, 0) << said();
    EXPECT_GE(Clock::now() - clicked, milliseconds(3'500)) << "the goodbye runs about 4 s before the end";

    if (fs::exists(fs::path(kProgram).parent_path() / "ongen" / "ending.wav")) {
        std::string sound = readFile(folder + "/sound.raw");
        EXPECT_TRUE(std::ranges::any_of(sound, [](char byte) { return byte != 0; })) << "no sound was heard";
    }
}

} // namespace
} // namespace zarnavel::e2e
