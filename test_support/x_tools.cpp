/*
 * Drives an X server from a test: pointer actions and mode changes run xdotool and xrandr as
 * short-lived processes, while askToClose() speaks Xlib itself. click() and drag() put a whole
 * gesture on one xdotool command line. askXrandr() runs two queries and picks their text apart
 * with regular expressions into a view, on which inUse() then works without asking again. Nothing
 * is kept between calls, so the display is passed each time.
 */
#include "test_support/x_tools.h"

#include "test_support/process.h"

#include <cmath>
#include <regex>
#include <sstream>

// Last: Xlib defines macros (None, Bool, Status) that other headers may use as names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zarnavel::test_support {

namespace {

// The limit for one run of a tool. A run that exceeds it has an empty status, which does not equal
// 0 and so counts as failed.
constexpr milliseconds kToolTime{20'000};

// The last parameter is passed as a single argument, so it must be one word such as --query.
Outcome xrandr(const std::string& display, const std::string& what) {
    return runToEnd({.argv = {"xrandr", "--display", display, what}}, kToolTime);
}

// xdotool's words that bring the pointer to a point and wait until it is there. A synced move waits for the
// pointer to leave where it is, forever if that is the target already: so it starts from a pixel beside it.
std::vector<std::string> pointerTo(int x, int y) {
    // For (10, 5) the pointer goes to (9, 5) first; for (0, 5) it goes to (1, 5), as nothing lies
    // further left.
    const std::string toX = std::to_string(x), toY = std::to_string(y);
    return {"xdotool", "mousemove", std::to_string(x > 0 ? x - 1 : x + 1), toY, "mousemove", "--sync",
            toX,       toY};
}

bool xdotool(const std::string& display, std::vector<std::string> argv) {
    return runToEnd({.argv = std::move(argv), .env = {{"DISPLAY", display}}}, kToolTime).status == 0;
}

} // namespace

bool click(const std::string& display, int x, int y) {
    std::vector<std::string> argv = pointerTo(x, y);
    argv.insert(argv.end(), {"click", "1"});
    return xdotool(display, std::move(argv));
}

bool drag(const std::string& display, const std::vector<Point>& points) {
    // pointerTo() needs a first point. A single point is allowed and gives a press and a release
    // in place.
    if (points.empty()) return false;
    std::vector<std::string> argv = pointerTo(points.front().x, points.front().y);
    argv.insert(argv.end(), {"mousedown", "1"});
    for (size_t i = 1; i < points.size(); ++i)
        argv.insert(argv.end(), {"mousemove", std::to_string(points[i].x), std::to_string(points[i].y)});
    argv.insert(argv.end(), {"mouseup", "1"});
    return xdotool(display, std::move(argv));
}

// Looks for the name at the start of the line and the rate directly before the asterisk. In "
// 1024x768  60.00*  75.00" the rate 60.00 matches and 75.00 does not. Dots in the rate are escaped
// to match only themselves; the name goes in as it is, so it must not hold characters special to a
// regular expression.
bool XrandrView::inUse(std::string_view name, std::string_view rate) const {
    std::string hertz;
    for (char c : rate)
        hertz += c == '.' ? std::string(R"(\.)") : std::string(1, c);
    return std::regex_search(currentLine,
                             std::regex(R"(^\s+)" + std::string(name) + R"(\s.*)" + hertz + R"(\*)"));
}

bool useMode(const std::string& display, const std::string& output, const std::string& mode) {
    return runToEnd({.argv = {"xrandr", "--display", display, "--output", output, "--mode", mode}}, kToolTime)
               .status == 0;
}

namespace {

/// The first window below `under` whose name is `title`.
Window findWindow(Display* x, Window under, const std::string& title) {
    // The search goes depth first and tests a window before its children. The name belongs to
    // Xlib's allocator, so the comparison is made before XFree.
    char* name = nullptr;
    if (XFetchName(x, under, &name) && name) {
        const bool same = title == name;
        XFree(name);
        if (same) return under;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(x, under, &root, &parent, &children, &count)) {
        // A hit ends the loop rather than returning, so the list of children is still freed.
        for (unsigned k = 0; k < count && !found; ++k)
            found = findWindow(x, children[k], title);
        if (children) XFree(children);
    }
    return found;
}

} // namespace

// True means that the message was sent, not that the window has closed; the program may take its
// time or refuse.
bool askToClose(const std::string& display, const std::string& title) {
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return false;
    const Window window = findWindow(x, DefaultRootWindow(x), title);
    if (window) {
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = window;
        message.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
        message.xclient.format = 32;
        message.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
        message.xclient.data.l[1] = CurrentTime;
        // With an empty event mask the event goes to the client that created the window.
        XSendEvent(x, window, False, NoEventMask, &message);
        // Pushes the buffered event out and waits until the server has processed it, before the
        // connection closes.
        XSync(x, False);
    }
    XCloseDisplay(x);
    return window != 0;
}

// The text is parsed even when a query failed, and fields without a match keep their defaults, so
// callers need to look at ok.
XrandrView askXrandr(const std::string& display) {
    XrandrView view;
    const Outcome brief = xrandr(display, "--query");
    const Outcome verbose = xrandr(display, "--verbose");
    view.ok = brief.status == 0 && verbose.status == 0;
    view.said = brief.out + brief.err + verbose.err;

    std::smatch match;
    if (std::regex_search(brief.out, match, std::regex(R"(current (\d+) x (\d+))"))) {
        view.screenWidth = std::stoi(match[1]);
        view.screenHeight = std::stoi(match[2]);
    }
    if (std::regex_search(brief.out, match, std::regex(R"((?:^|\n)(\S+) connected primary)")))
        view.output = match[1];
    std::istringstream lines(brief.out);
    for (std::string line; std::getline(lines, line);) {
        // Mode lines are indented and output lines are not. If several lines carry an asterisk,
        // the last one wins.
        if (!line.empty() && line[0] == ' ' && line.find('*') != std::string::npos) view.currentLine = line;
    }

    const std::regex outputInUse(R"(^\S+ connected primary)");
    const std::regex modeLine(R"(^  \S+ \(0x[0-9a-f]+\))");
    const std::regex horizontal(R"(^\s+h: width\s+(\d+))");
    // The refresh rate is taken from the vertical line, where the clock is in Hz.
    const std::regex vertical(R"(^\s+v: height\s+(\d+).*clock\s+([0-9.]+)Hz)");
    bool inOutput = false;
    ModeValues mode{};
    std::istringstream verboseLines(verbose.out);
    for (std::string line; std::getline(verboseLines, line);) {
        // An unindented line opens a new section, so the modes of other outputs are passed over.
        if (!line.empty() && line[0] != ' ' && line[0] != '\t')
            inOutput = std::regex_search(line, outputInUse);
        if (!inOutput) continue;
        // A mode is spread over three lines: its heading clears the values, the horizontal line
        // gives the width, and the vertical line completes and stores it.
        if (std::regex_search(line, modeLine))
            mode = {};
        else if (std::regex_search(line, match, horizontal))
            mode[0] = std::stoi(match[1]);
        else if (std::regex_search(line, match, vertical)) {
            mode[1] = std::stoi(match[1]);
            mode[2] = 32;
            // Rounds to whole hertz: 59.94 becomes 60.
            mode[3] = static_cast<int32_t>(std::lround(std::stod(match[2])));
            view.modes.push_back(mode);
        }
    }
    return view;
}

} // namespace zarnavel::test_support
