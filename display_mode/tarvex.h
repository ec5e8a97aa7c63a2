/* The exports of libtarvex.so: read, list and switch the display mode. Each takes the four values of a
   mode (width, height, bits per pixel, refresh rate) by pointer and returns 1 or 0; a call that returns 0
   leaves the four values as they were. */
#pragma once

#include <stdint.h>

#define TARVEX_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Writes the next mode of the list. Four zeros start the list again; 0 at its end. */
TARVEX_EXPORT int32_t EnumDisplay(int32_t* width, int32_t* height, int32_t* bitsPerPixel,
                                  int32_t* refreshRate);
/* Writes the mode the display runs in. */
TARVEX_EXPORT int32_t GetDisplay(int32_t* width, int32_t* height, int32_t* bitsPerPixel,
                                 int32_t* refreshRate);
/* Switches the display at once to the first listed mode equal in all four values that the platform
   accepts. */
TARVEX_EXPORT int32_t SetDisplay(int32_t* width, int32_t* height, int32_t* bitsPerPixel,
                                 int32_t* refreshRate);

#ifdef __cplusplus
}
#endif
