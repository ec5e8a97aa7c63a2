// The rules of GetDisplay, SetDisplay and EnumDisplay over any ModeSource.
#include "display_mode/mode_rules.h"

namespace zarnavel::tarvex {
namespace {

// Rates 0 and 1 mean the hardware default; as unsigned values they fall below the limit like any rate < 10.
constexpr uint32_t lowestUsableRate = 10;

// Keeps the bits: 4294967295 becomes -1, and asUnsigned turns it back.
int32_t asSigned(uint32_t value) {
    return static_cast<int32_t>(value);
}
uint32_t asUnsigned(int32_t value) {
    return static_cast<uint32_t>(value);
}

void write(const ModeRecord& mode, int32_t& width, int32_t& height, int32_t& bitsPerPixel,
           int32_t& refreshRate) {
    width = asSigned(mode.width);
    height = asSigned(mode.height);
    bitsPerPixel = asSigned(mode.bitsPerPixel);
    refreshRate = asSigned(mode.refreshRate);
}

} // namespace

int32_t getDisplay(ModeSource& source, int32_t& width, int32_t& height, int32_t& bitsPerPixel,
                   int32_t& refreshRate) {
    const auto mode = source.currentMode();
    if (!mode || mode->refreshRate < lowestUsableRate) return 0;
    write(*mode, width, height, bitsPerPixel, refreshRate);
    return 1;
}

int32_t setDisplay(ModeSource& source, int32_t width, int32_t height, int32_t bitsPerPixel,
                   int32_t refreshRate) {
    // Compared as unsigned, so values written out by enumDisplay or getDisplay match their listed
    // mode again.
    const ModeRecord wanted{asUnsigned(width), asUnsigned(height), asUnsigned(bitsPerPixel),
                            asUnsigned(refreshRate)};
    for (uint32_t position = 0;; ++position) {
        const auto mode = source.listedMode(position);
        if (!mode) return 0;
        // No lower limit on the rate applies here, so a listed mode with rate 0 or 1 can be set by
        // asking for exactly that rate, though the other two calls refuse it.
        if (*mode == wanted && source.switchTo(position)) return 1;
    }
}

int32_t enumDisplay(ModeSource& source, uint32_t& position, int32_t& width, int32_t& height,
                    int32_t& bitsPerPixel, int32_t& refreshRate) {
    // With two usable modes listed, four zeros write mode 0 and leave position at 1; passing those
    // values back writes mode 1 and leaves 2; a third call returns 0 and stays at 2. A written
    // mode has a rate of at least 10, so its values never cause a restart.
    if (width == 0 && height == 0 && bitsPerPixel == 0 && refreshRate == 0) position = 0;
    const auto mode = source.listedMode(position);
    if (!mode || mode->refreshRate < lowestUsableRate) return 0;
    write(*mode, width, height, bitsPerPixel, refreshRate);
    ++position;
    return 1;
}

} // namespace zarnavel::tarvex
