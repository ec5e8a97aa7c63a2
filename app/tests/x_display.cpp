/*
 * Runs Xvfb, xwd and xdotool as child programs, so that a test gets a screen of its own, reads it
 * as plain colours and clicks on it. A server must be started first: the display name made from
 * the number it reports is what screenshots and clicks are given. A screenshot passes from the
 * tool's output through the XWD parser into pixels, which can then be searched by colour.
 */
#include "app/tests/x_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>

namespace zarnavel::e2e {

namespace {

constexpr milliseconds kToolTime{10'000};

// The caller makes sure that four bytes lie at `at`. The step through unsigned char keeps a byte
// such as 0xFF from being sign-extended over the others.
uint32_t bigEndian(const std::string& data, size_t at) {
    auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(data[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// The mask 0x00FF00 gives 8; a zero mask gives 0 instead of looping for ever.
int shiftOf(uint32_t mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

/// Reads the number the server writes once it accepts connections; empty when it says nothing in time.
std::string readDisplayNumber(int fd, milliseconds timeout) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return {};
        pollfd wait{fd, POLLIN, 0};
        // A timeout or an interrupted wait goes back to the deadline check, which decides whether
        // to give up.
        if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
        char c = 0;
        if (read(fd, &c, 1) <= 0) return {};
        if (c == '\n') return number;
        number += c;
    }
}

} // namespace

std::unique_ptr<XDisplay> XDisplay::start(std::string& whyNot) {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        whyNot = "cannot make a pipe";
        return nullptr;
    }
    Launch launch{.argv = {"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "1024x768x24",
                           "-nolisten", "tcp", "-noreset"},
                  .keepFd = ready[1]};
    auto server = Child::start(launch);
    // With this copy of the write end closed, a server that exits early ends the pipe, and the
    // read fails at once instead of waiting out the 20 seconds.
    close(ready[1]);
    std::string number = server ? readDisplayNumber(ready[0], milliseconds(20'000)) : std::string();
    close(ready[0]);
    if (number.empty()) {
        whyNot = "Xvfb did not report a display (is the package xvfb installed?)";
        return nullptr;
    }
    return std::unique_ptr<XDisplay>(new XDisplay(std::move(server), ":" + number));
}

int Screenshot::count(int left, int top, int w, int h, uint32_t rgb, int tolerance) const {
    int n = 0;
    for (int y = top; y < top + h; ++y)
        for (int x = left; x < left + w; ++x) {
            // The rectangle must lie within the screen, as `at` checks no bounds.
            uint32_t p = at(x, y);
            bool near = true;
            for (int shift : {16, 8, 0})
                near = near && std::abs(int((p >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) <= tolerance;
            n += near;
        }
    return n;
}

std::optional<Screenshot> parseXwd(const std::string& data) {
    if (data.size() < 100) return std::nullopt;
    auto field = [&](int k) { return bigEndian(data, size_t(k) * 4); };
    const uint32_t headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7);
    const uint32_t bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    const uint32_t masks[3] = {field(14), field(15), field(16)};
    // The pixels follow the header and the colour map, whose entries take 12 bytes each, even at a
    // depth that needs no map.
    const size_t start = headerSize + size_t(colours) * 12;
    if (bitsPerPixel != 32 || data.size() < start + size_t(bytesPerLine) * height) return std::nullopt;
    Screenshot shot{static_cast<int>(width), static_cast<int>(height), {}};
    shot.pixels.reserve(size_t(width) * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            // Rows are bytesPerLine apart, which may be more than width times 4.
            size_t at = start + size_t(y) * bytesPerLine + size_t(x) * 4;
            auto byte = [&](size_t i) {
                return static_cast<uint32_t>(static_cast<unsigned char>(data[at + i]));
            };
            uint32_t p = byteOrder == 0 ? byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24
                                        : byte(3) | byte(2) << 8 | byte(1) << 16 | byte(0) << 24;
            uint32_t rgb = 0;
            // Each channel is brought down by its own mask and put in its RRGGBB place: with the
            // mask 0xFF0000, 0x123456 yields 0x12, moved up by 16.
            for (int c = 0; c < 3; ++c)
                rgb |= ((p & masks[c]) >> shiftOf(masks[c]) & 0xFF) << (16 - 8 * c);
            shot.pixels.push_back(rgb);
        }
    return shot;
}

std::optional<Screenshot> screenshot(const std::string& display) {
    Outcome run = runToEnd({.argv = {"xwd", "-root", "-silent", "-display", display}}, kToolTime);
    if (run.status != 0) return std::nullopt;
    return parseXwd(run.out);
}

bool click(const std::string& display, int x, int y) {
    Outcome run = runToEnd(
        {.argv = {"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"},
         .env = {{"DISPLAY", display}}},
        kToolTime);
    return run.status == 0;
}

} // namespace zarnavel::e2e
