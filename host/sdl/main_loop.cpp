// The main loop: one thread, asleep until the next input event or the next timer.
#include "host/sdl/desktop_host.h"

#include "host/sdl/host_parts.h"
#include "host/sdl/mouse_input.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace zarnavel::sdl {

namespace {

/// Waits for the next event, at most until the next timer is due; false when none came.
bool nextEvent(Runtime& runtime, Clock& clock, SDL_Event& event) {
    int64_t due = runtime.nextDue();
    if (due == Runtime::kNever) return SDL_WaitEvent(&event) == 1;
    int64_t wait = due - clock.now();
    if (wait <= 0) return SDL_PollEvent(&event) == 1;
    return SDL_WaitEventTimeout(&event, static_cast<int>(std::min<int64_t>(wait, INT_MAX))) == 1;
}

bool revealed(Uint8 windowEvent) {
    return windowEvent == SDL_WINDOWEVENT_EXPOSED || windowEvent == SDL_WINDOWEVENT_SHOWN ||
           windowEvent == SDL_WINDOWEVENT_RESTORED || windowEvent == SDL_WINDOWEVENT_SIZE_CHANGED;
}

} // namespace

std::optional<StopRequest> DesktopHost::run(Runtime& runtime) {
    Parts& parts = *parts_;
    std::optional<SDL_Point> pointer;
    bool stale = !parts.shown;
    while (!runtime.ended()) {
        // Between handlers, so that the caller may end the program at once.
        if (int signal = parts.stops->arrived()) return StopRequest{signal};
        if (stale || runtime.revision() != parts.drawnRevision) {
            draw(runtime);
            stale = false;
        }
        if (pointer) parts.pointer.show(runtime.handCursorAt(pointer->x, pointer->y));
        // Once the last sound has ended the device sleeps; the event that says so only wakes this loop.
        parts.audio.settle();

        SDL_Event event;
        bool got = nextEvent(runtime, parts.clock, event);
        while (got && !runtime.ended()) {
            if (auto at = routeMouse(event, runtime)) {
                pointer = at;
            } else if (event.type == SDL_WINDOWEVENT) {
                stale = stale || revealed(event.window.event);
                if (event.window.event == SDL_WINDOWEVENT_LEAVE) pointer.reset();
            } else if (event.type == SDL_RENDER_TARGETS_RESET) {
                parts.painter.targetsLost();
                stale = true;
            } else if (event.type == SDL_RENDER_DEVICE_RESET) {
                parts.painter.texturesLost();
                stale = true;
            } else if (event.type == SDL_QUIT) {
                // The window's close request (SDL's own signal handlers are off).
                return StopRequest{};
            }
            got = SDL_PollEvent(&event) == 1;
        }
        runtime.runDueTimers();
    }
    return std::nullopt;
}

} // namespace zarnavel::sdl
