/*
 * Forwards the three display-mode calls to another DisplayModeCalls and notes from their results
 * the first mode read and whether a switch followed, which restore uses to put that mode back.
 */
#include "display_mode/mode_keeper.h"

namespace zarnavel {

int32_t ModeKeeper::enumDisplay(int32_t& width, int32_t& height, int32_t& bitsPerPixel,
                                int32_t& refreshRate) {
    return calls_.enumDisplay(width, height, bitsPerPixel, refreshRate);
}

int32_t ModeKeeper::getDisplay(int32_t& width, int32_t& height, int32_t& bitsPerPixel, int32_t& refreshRate) {
    const int32_t result = calls_.getDisplay(width, height, bitsPerPixel, refreshRate);
    // A later read may show a switched mode, so only the first is kept.
    if (result == 1 && !found_) found_ = DisplayMode{width, height, bitsPerPixel, refreshRate};
    return result;
}

int32_t ModeKeeper::setDisplay(int32_t& width, int32_t& height, int32_t& bitsPerPixel, int32_t& refreshRate) {
    const int32_t result = calls_.setDisplay(width, height, bitsPerPixel, refreshRate);
    if (result == 1 && found_) switched_ = true;
    return result;
}

void ModeKeeper::restore() {
    if (!found_ || !switched_) return;
    // A copy, because setDisplay takes references and could otherwise alter the saved mode.
    DisplayMode mode = *found_;
    calls_.setDisplay(mode.width, mode.height, mode.bitsPerPixel, mode.refreshRate);
    switched_ = false;
}

} // namespace zarnavel
