// The platform side of the display-mode library: a list of modes, the mode in use, and a switch.
#pragma once

#include <cstdint>
#include <optional>

namespace zarnavel::tarvex {

/// One display mode as the platform reports it. The values are unsigned; the exports copy them bit for bit
/// to and from the caller's signed values.
struct ModeRecord {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t bitsPerPixel = 0;
    uint32_t refreshRate = 0; ///< whole hertz; 0 or 1 stand for a hardware default rate
    friend bool operator==(const ModeRecord&, const ModeRecord&) = default;
};

/// What the rules need from a platform. One source object serves one exported call, so its list does not
/// change while that call runs.
class ModeSource {
  public:
    virtual ~ModeSource() = default;
    /// The mode at a position of the list, counted from 0; nothing past the end.
    virtual std::optional<ModeRecord> listedMode(uint32_t position) = 0;
    /// The mode the display runs in now; nothing when it cannot be read.
    virtual std::optional<ModeRecord> currentMode() = 0;
    /// Switches the display at once to the listed mode at that position; true when the switch is done.
    virtual bool switchTo(uint32_t position) = 0;
};

} // namespace zarnavel::tarvex
