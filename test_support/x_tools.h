// A test's hands and eyes on an X server besides screenshots: clicks through xdotool, modes through xrandr.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarnavel::test_support {

/// Moves the pointer there and clicks the left button, through xdotool.
bool click(const std::string& display, int x, int y);

struct Point {
    int x = 0, y = 0;
};
/// Presses the left button at the first point, moves through the others one move each, and releases it
/// there, through xdotool.
bool drag(const std::string& display, const std::vector<Point>& points);

/// Asks the top-level window of that title to close, as a window manager's close button does (the
/// WM_DELETE_WINDOW message); false when there is no such window.
bool askToClose(const std::string& display, const std::string& title);

/// Width, height, bits per pixel and refresh rate in whole hertz.
using ModeValues = std::array<int32_t, 4>;

/// What xrandr says about the screen and the output in use.
struct XrandrView {
    bool ok = false;                       // both queries ran and ended with 0
    std::string said;                      // their output, for a failure message
    std::string output;                    // the name of the output in use
    int screenWidth = 0, screenHeight = 0; // "current W x H"
    std::string currentLine;               // the mode line with the '*'
    std::vector<ModeValues> modes;         // from --verbose: width, height, 32, rounded vertical clock

    /// Whether the mode in use is the one named so, at this rate as xrandr prints it ("60.00").
    bool inUse(std::string_view name, std::string_view rate) const;
};

XrandrView askXrandr(const std::string& display);

/// Switches the output to the mode of that name, through xrandr.
bool useMode(const std::string& display, const std::string& output, const std::string& mode);

} // namespace zarnavel::test_support
