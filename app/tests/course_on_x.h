// The real program on an X server that the test starts: the program's output and sound go to a temporary
// folder, and the program and the server are stopped when the test ends, passed or failed.
#pragma once

#include "test_support/process.h"
#include "test_support/screenshot.h"
#include "test_support/x_server.h"
#include "test_support/x_tools.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarnavel::e2e {

using test_support::Child;
using test_support::Launch;
using test_support::milliseconds;
using test_support::Outcome;
using test_support::readFile;
using test_support::runToEnd;
using test_support::Screenshot;
using test_support::XrandrView;
using test_support::XServer;
using Clock = std::chrono::steady_clock;

inline constexpr const char* kProgram = ZARNAVEL_PROGRAM;

/// The start-up screen's top bar, Picture1: &H00FFC0FF at (8, 8), 1001 by 33.
bool showsTopBar(const Screenshot& shot);
/// The title's rainbow frame (Image22 at 8, 48) shows all seven stripe colours down its left edge, and the
/// title covers the start-up screen's pink bar.
bool showsTitle(const Screenshot& shot);
/// The left and right bands of a menu's background frame, solid in the menu's border colour.
bool showsMenuFrame(const Screenshot& shot, uint32_t border);
/// With ZARNAVEL_E2E_SHOTS naming a folder, keeps the screenshot there as `name`.png, to be looked at.
void keep(const Screenshot& shot, const std::string& name);

/// A course menu as the title opens it: its course button there and its frame's colour.
struct MenuCase {
    std::string id;
    int left, top, width, height; // its course button on the title
    uint32_t border;              // its frame's colour
};
/// The eight menus in the title's course order.
extern const MenuCase kMenus[8];

class CourseOnX : public ::testing::Test {
  protected:
    void TearDown() override;
    /// Makes the folder, then gives the server from `start`; false with the reason when there is none.
    bool startServer(std::unique_ptr<XServer> (*start)(std::string&), std::string& whyNot);
    /// Starts the program on the server's display, with `env` over the test's own settings; false when it
    /// cannot be started.
    bool startProgram(const std::vector<std::pair<std::string, std::optional<std::string>>>& env = {});
    /// What the program wrote to standard error.
    std::string said() const;
    /// Screenshots until `seen` holds of one; nothing when `timeout` passes first or the program ends.
    std::optional<Screenshot> waitFor(const std::function<bool(const Screenshot&)>& seen,
                                      milliseconds timeout);
    /// Clicks the middle of a rectangle.
    bool clickIn(int left, int top, int width, int height);
    /// Clicks the start-up screen's おわる and notes when.
    bool clickQuit();
    /// The program ends with status 0, about 4 s after its quit button: the goodbye runs first.
    void expectTheEndAfterQuit();
    /// The window manager's close button, as far as the program can tell.
    bool askToCloseTheWindow() { return test_support::askToClose(display(), "Zarnavel"); }
    const std::string& display() const { return server->name(); }

    std::unique_ptr<XServer> server;
    std::string folder;
    std::unique_ptr<Child> program;
    std::string programPath = kProgram; ///< the program that startProgram starts
    Clock::time_point quitClicked;
};

/// On Xvfb, which the test needs: without it the test fails.
class OnXTest : public CourseOnX {
  protected:
    void SetUp() override {
        std::string whyNot;
        ASSERT_TRUE(startServer(&XServer::xvfb, whyNot)) << whyNot;
    }
};

/// On Xorg with the dummy video driver, whose mode can be switched; skipped where Xorg cannot run.
class OnDummyXorgTest : public CourseOnX {
  protected:
    void SetUp() override {
        std::string whyNot;
        if (!startServer(&XServer::dummyXorg, whyNot))
            GTEST_SKIP() << "Xorg with the dummy video driver could not be started: " << whyNot;
    }
};

} // namespace zarnavel::e2e
