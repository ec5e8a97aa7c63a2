// A private X server for a test (Xvfb on a display it picks itself), its screenshots and clicks.
#pragma once

#include "app/tests/process.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarnavel::e2e {

class XDisplay {
  public:
    /// Starts Xvfb at 1024 by 768; null, with the reason in `whyNot`, when it does not come up in time.
    static std::unique_ptr<XDisplay> start(std::string& whyNot);
    /// ":N", for DISPLAY.
    const std::string& name() const { return name_; }

  private:
    XDisplay(std::unique_ptr<Child> server, std::string name)
        : server_(std::move(server)), name_(std::move(name)) {}
    std::unique_ptr<Child> server_;
    std::string name_;
};

/// The whole screen as 0xRRGGBB values.
struct Screenshot {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    /// How many pixels of the rectangle are within `tolerance` of `rgb` in every channel.
    int count(int left, int top, int w, int h, uint32_t rgb, int tolerance) const;
};

/// The root window through xwd; nothing when it cannot be read.
std::optional<Screenshot> screenshot(const std::string& display);
/// Pixels of an XWD file (32 bits per pixel, the form X servers give at depth 24).
std::optional<Screenshot> parseXwd(const std::string& data);

/// Moves the pointer there and clicks the left button, through xdotool.
bool click(const std::string& display, int x, int y);

} // namespace zarnavel::e2e
