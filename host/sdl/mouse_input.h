// SDL's mouse events in the frame's terms: buttons as the frame numbers them, points in window pixels.
#pragma once

#include "common/runtime.h"

#include <SDL.h>

#include <optional>

namespace zarnavel::sdl {

/// The frame's button bit for an SDL button, or 0 for a button the course does not know.
int frameButton(uint8_t sdlButton);
/// The frame's button state (1 left, 2 right, 4 middle) for SDL's button mask.
int frameButtons(uint32_t sdlState);

/// Hands a mouse event to the runtime. The pointer's place when it was a mouse event, else nothing.
std::optional<SDL_Point> routeMouse(const SDL_Event& event, Runtime& runtime);

} // namespace zarnavel::sdl
