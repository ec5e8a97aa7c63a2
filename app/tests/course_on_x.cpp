/*
 * Runs the program against a private X server and judges it from outside, by its screenshots, exit
 * status and error output. A test first calls startServer, which makes the temporary folder, then
 * startProgram, which needs that folder and the server's display. After that, waitFor polls the
 * screen with predicates such as showsTitle, and the click helpers act on fixed coordinates.
 * TearDown undoes it all in reverse order.
 */
#include "app/tests/course_on_x.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

namespace zarnavel::e2e {

using test_support::click;
using test_support::makeTemporaryFolder;
using test_support::screenshot;

const MenuCase kMenus[8] = {
    {"アルファベット", 136, 280, 249, 65, 0xE62828}, {"word1", 136, 384, 249, 65, 0x285ADC},
    {"えいご", 136, 488, 265, 73, 0x3CC828},         {"かず", 136, 600, 257, 65, 0xC89628},
    {"word2", 560, 280, 305, 65, 0xFAD214},          {"ビーどうし", 560, 384, 313, 65, 0xF582B4},
    {"いっぱんどうし", 536, 488, 425, 73, 0x808000}, {"なにどこ", 536, 592, 433, 73, 0x9696F0},
};

bool showsTopBar(const Screenshot& shot) {
    return shot.count(8, 8, 1001, 33, 0xFFC0FF, 2) == 1001 * 33;
}

// Each stripe needs at least 800 of the 11200 pixels in the 20 by 560 strip, so its exact edges do
// not matter. The last check rejects a shot in which any of the pink bar still shows.
bool showsTitle(const Screenshot& shot) {
    constexpr uint32_t kStripes[] = {0xEB2D2D, 0xFF8C14, 0xFFCD00, 0x2DB446, 0x1E7DEB, 0x4B41C3, 0xA54BD7};
    for (uint32_t stripe : kStripes)
        if (shot.count(10, 120, 20, 560, stripe, 2) < 800) return false;
    return shot.count(8, 8, 1001, 33, 0xFFC0FF, 2) == 0;
}

bool showsMenuFrame(const Screenshot& shot, uint32_t border) {
    return shot.count(19, 200, 12, 400, border, 2) == 12 * 400 &&
           shot.count(952, 200, 12, 400, border, 2) == 12 * 400;
}

void keep(const Screenshot& shot, const std::string& name) {
    const char* folder = std::getenv("ZARNAVEL_E2E_SHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    const std::string path = (std::filesystem::path(folder) / (name + ".png")).string();
    EXPECT_TRUE(test_support::savePng(shot, path)) << path;
}

void CourseOnX::TearDown() {
    // The program first: it may still talk to the server.
    program.reset();
    server.reset();
    // Removed last, since the program's output and sound go there; the name is empty if
    // startServer never made it.
    if (!folder.empty()) std::filesystem::remove_all(folder);
}

bool CourseOnX::startServer(std::unique_ptr<XServer> (*start)(std::string&), std::string& whyNot) {
    folder = makeTemporaryFolder("zarnavel-e2e");
    if (folder.empty()) {
        whyNot = "cannot make a temporary folder";
        return false;
    }
    // By now the folder is set, so TearDown removes it even when the server fails to start.
    server = start(whyNot);
    return server != nullptr;
}

bool CourseOnX::startProgram(const std::vector<std::pair<std::string, std::optional<std::string>>>& env) {
    // Its sound goes to a file; its sanitizers stay quiet about the libraries' leaks.
    const char* asan = std::getenv("ASAN_OPTIONS");
    Launch launch{.argv = {programPath},
                  .env = {{"DISPLAY", display()},
                          {"WAYLAND_DISPLAY", std::nullopt},
                          {"SDL_VIDEODRIVER", "x11"},
                          {"SDL_AUDIODRIVER", "disk"},
                          {"SDL_DISKAUDIOFILE", folder + "/sound.raw"},
                          {"ASAN_OPTIONS", asan ? asan : "detect_leaks=0"}},
                  .outFile = folder + "/out",
                  .errFile = folder + "/err"};
    // The caller's settings follow the defaults because they are meant to override them.
    launch.env.insert(launch.env.end(), env.begin(), env.end());
    program = Child::start(launch);
    return program != nullptr;
}

std::string CourseOnX::said() const {
    return readFile(folder + "/err");
}

std::optional<Screenshot> CourseOnX::waitFor(const std::function<bool(const Screenshot&)>& seen,
                                             milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        // A program that has ended can show nothing more, so the wait stops early instead of using
        // up its timeout.
        if (program && program->wait(milliseconds(0))) return std::nullopt;
        // A failed screenshot counts as not seen yet and is tried again after the pause.
        if (auto shot = screenshot(display()); shot && seen(*shot)) return shot;
        std::this_thread::sleep_for(milliseconds(100));
    }
    return std::nullopt;
}

bool CourseOnX::clickIn(int left, int top, int width, int height) {
    // Halves are rounded down: the quit button, 129 by 49 at (712, 648), is clicked at (776, 672).
    return click(display(), left + width / 2, top + height / 2);
}

bool CourseOnX::clickQuit() {
    const bool clicked = clickIn(712, 648, 129, 49); // Image14
    quitClicked = Clock::now();
    return clicked;
}

void CourseOnX::expectTheEndAfterQuit() {
    ASSERT_TRUE(program);
    // Waits well beyond the 10 s allowed below, so that a late end is reported with its time and
    // not as a program that never ended. Call clickQuit first, as the time is measured from its
    // click.
    auto status = program->wait(milliseconds(30'000));
    ASSERT_TRUE(status) << "the program did not end after its quit button";
    EXPECT_EQ(*status, 0) << said();
    const auto goodbye = Clock::now() - quitClicked;
    EXPECT_GE(goodbye, milliseconds(3'500)) << "the goodbye runs about 4 s before the end";
    EXPECT_LE(goodbye, milliseconds(10'000)) << "the goodbye runs about 4 s before the end";
}

} // namespace zarnavel::e2e
