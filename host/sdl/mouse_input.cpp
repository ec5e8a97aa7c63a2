/*
 * Translates SDL mouse events into the frame's button bits and passes them to the runtime.
 * routeMouse() picks the runtime call by event type; motion carries every held button, a press or
 * release just the one that changed.
 */
#include "host/sdl/mouse_input.h"

namespace zarnavel::sdl {

int frameButton(uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return LeftButton;
    case SDL_BUTTON_RIGHT:
        return RightButton;
    case SDL_BUTTON_MIDDLE:
        return MiddleButton;
    default:
        return 0;
    }
}

int frameButtons(uint32_t sdlState) {
    int buttons = 0;
    if (sdlState & SDL_BUTTON_LMASK) buttons |= LeftButton;
    if (sdlState & SDL_BUTTON_RMASK) buttons |= RightButton;
    // Left and right held together give 1 | 2 = 3; SDL's side buttons have no bit here and are
    // dropped.
    if (sdlState & SDL_BUTTON_MMASK) buttons |= MiddleButton;
    return buttons;
}

std::optional<SDL_Point> routeMouse(const SDL_Event& event, Runtime& runtime) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        runtime.mouseMove(event.motion.x, event.motion.y, frameButtons(event.motion.state));
        return SDL_Point{event.motion.x, event.motion.y};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& press = event.button;
        // A button that maps to 0 reaches neither call, yet the pointer's place is still returned.
        if (int button = frameButton(press.button)) {
            if (event.type == SDL_MOUSEBUTTONDOWN)
                runtime.mouseDown(press.x, press.y, button);
            else
                runtime.mouseUp(press.x, press.y, button);
        }
        return SDL_Point{press.x, press.y};
    }
    default:
        return std::nullopt;
    }
}

} // namespace zarnavel::sdl
