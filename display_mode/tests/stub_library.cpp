// A stand-in libtarvex.so without EnumDisplay. GetDisplay reports 800 x 600, 16 bits, 75 Hz; SetDisplay
// accepts only 1024 x 768, 32 bits, 60 Hz, so a test sees the values cross by reference both ways.
#include "display_mode/tarvex.h"

extern "C" {

int32_t GetDisplay(int32_t* width, int32_t* height, int32_t* bitsPerPixel, int32_t* refreshRate) {
    *width = 800;
    *height = 600;
    *bitsPerPixel = 16;
    *refreshRate = 75;
    return 1;
}

int32_t SetDisplay(int32_t* width, int32_t* height, int32_t* bitsPerPixel, int32_t* refreshRate) {
    return *width == 1024 && *height == 768 && *bitsPerPixel == 32 && *refreshRate == 60 ? 1 : 0;
}

} // extern "C"
