// The real program on a real X server: started, looked at, clicked, and ended.
#include "app/tests/course_on_x.h"

#include <algorithm>
#include <filesystem>

namespace zarnavel::e2e {
namespace {

namespace fs = std::filesystem;

// Both streams are searched together, so a case holds wherever the text is printed: --bogus must
// end with status 2 and name the bad argument on either one.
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

// Every variable that could lead to a display is given as nullopt, so opening the window has to
// fail. The dummy audio driver keeps sound hardware out of the result.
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

TEST_F(OnXTest, OpensOnTheStartUpScreenAndTheQuitButtonEndsTheProgram) {
    ASSERT_TRUE(startProgram());

    // The top bar on the white window.
    auto opened = waitFor(showsTopBar, milliseconds(30'000));
    // The assertion must come before the pixel checks, because opened holds no screenshot when the
    // wait runs out.
    ASSERT_TRUE(opened) << "the start-up screen never showed; the program said:\n" << said();
    EXPECT_EQ(opened->at(3, 3), 0xFFFFFFu);
    EXPECT_EQ(opened->at(8, 42), 0xFFFFFFu) << "nothing of the bar outside its rectangle";
    // The anchored pattern matches only a window titled exactly Zarnavel, and xdotool then prints
    // the geometry of the window it found.
    Outcome geometry = runToEnd({.argv = {"xdotool", "search", "--name", "^Zarnavel$", "getwindowgeometry"},
                                 .env = {{"DISPLAY", display()}}},
                                milliseconds(10'000));
    EXPECT_NE(geometry.out.find("Position: 0,0"), std::string::npos) << geometry.out;
    EXPECT_NE(geometry.out.find("Geometry: 1024x768"), std::string::npos) << geometry.out;

    // Quit (Image14 at 712, 648, 129 by 49): the credit lines come at 1.12 s, the program ends at 4 s.
    ASSERT_TRUE(clickQuit());
    // The box covers x 200 to 840 and y 504 to 560, which is 36,537 pixels. Thin lettering fills
    // little of it, so more than 30 pixels near pure blue are enough.
    auto credits = [](const Screenshot& s) { return s.count(200, 504, 641, 57, 0x0000FF, 60) > 30; };
    // The wait stays under the 4 s life of the closing screen. A miss is only an EXPECT, so the
    // ending is still checked after it.
    EXPECT_TRUE(waitFor(credits, milliseconds(3'500))) << "the blue credit lines never showed";
    expectTheEndAfterQuit();

    // The recording is read after the program has ended, and only where the pack beside the
    // program has the ending sound. Silence is all zero bytes, so one other byte proves that
    // something was played.
    if (fs::exists(fs::path(kProgram).parent_path() / "ongen" / "ending.wav")) {
        std::string sound = readFile(folder + "/sound.raw");
        EXPECT_TRUE(std::ranges::any_of(sound, [](char byte) { return byte != 0; })) << "no sound was heard";
    }
}

TEST_F(OnXTest, WithoutAUsableSoundDeviceItRunsSilentAndSaysSoOnce) {
    // The disk driver cannot write its sound into a folder.
    ASSERT_TRUE(startProgram({{"SDL_DISKAUDIOFILE", folder}}));
    ASSERT_TRUE(waitFor(showsTopBar, milliseconds(30'000)))
        << "the start-up screen never showed; the program said:\n"
        << said();
    ASSERT_TRUE(clickQuit());
    expectTheEndAfterQuit();
    // Read only after the end, so that complaints about the closing sound are counted too.
    const std::string err = said();
    size_t lines = 0;
    for (size_t at = err.find("zarnavel: no sound"); at != std::string::npos;
         at = err.find("zarnavel: no sound", at + 1))
        ++lines;
    // The loop counts occurrences, not mere presence: a missing notice gives 0 and one repeated
    // for each sound gives 2 or more, and both fail.
    EXPECT_EQ(lines, 1u) << err;
    EXPECT_EQ(err.find("cannot play"), std::string::npos)
        << "silence is no reason to complain of every file:\n"
        << err;
}

} // namespace
} // namespace zarnavel::e2e
