// The three exports of libtarvex.so. Each call opens its own XRandR source, so it sees the display as it is
// now; the enumeration position is the library's only state.
#include "display_mode/tarvex.h"

#include "display_mode/mode_rules.h"
#include "display_mode/xrandr_source.h"

namespace {

using namespace zarnavel::tarvex;

// 0 when the library is loaded; changed only by EnumDisplay.
uint32_t enumerationPosition = 0;

// No exception may cross into the caller; a call that cannot run fails like any other.
template <class Rule>
int32_t run(int32_t* width, int32_t* height, int32_t* bitsPerPixel, int32_t* refreshRate,
            Rule rule) noexcept {
    if (!width || !height || !bitsPerPixel || !refreshRate) return 0;
    try {
        const auto source = openXrandrSource();
        return rule(*source, *width, *height, *bitsPerPixel, *refreshRate);
    } catch (...) {
        return 0;
    }
}

} // namespace

extern "C" {

int32_t EnumDisplay(int32_t* width, int32_t* height, int32_t* bitsPerPixel, int32_t* refreshRate) {
    return run(width, height, bitsPerPixel, refreshRate,
               [](ModeSource& source, int32_t& w, int32_t& h, int32_t& b, int32_t& r) {
                   return enumDisplay(source, enumerationPosition, w, h, b, r);
               });
}

int32_t GetDisplay(int32_t* width, int32_t* height, int32_t* bitsPerPixel, int32_t* refreshRate) {
    return run(width, height, bitsPerPixel, refreshRate,
               [](ModeSource& source, int32_t& w, int32_t& h, int32_t& b, int32_t& r) {
                   return getDisplay(source, w, h, b, r);
               });
}

int32_t SetDisplay(int32_t* width, int32_t* height, int32_t* bitsPerPixel, int32_t* refreshRate) {
    return run(width, height, bitsPerPixel, refreshRate,
               [](ModeSource& source, int32_t& w, int32_t& h, int32_t& b, int32_t& r) {
                   return setDisplay(source, w, h, b, r);
               });
}

} // extern "C"
