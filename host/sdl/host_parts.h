// What the desktop host is made of; shared by its setup and its main loop.
#pragma once

#include "host/sdl/desktop_host.h"
#include "host/sdl/hand_pointer.h"
#include "host/sdl/mixer_audio.h"
#include "host/sdl/painter.h"
#include "host/sdl/picture_files.h"
#include "host/sdl/render_pool.h"
#include "host/sdl/sdl_handles.h"
#include "host/sdl/steady_clock.h"
#include "host/sdl/stop_signals.h"

namespace zarnavel::sdl {

/// Ends SDL when the host goes, after everything made with it.
struct SdlQuitter {
    SdlQuitter() = default;
    ~SdlQuitter() { SDL_Quit(); }
    SdlQuitter(const SdlQuitter&) = delete;
    SdlQuitter& operator=(const SdlQuitter&) = delete;
};

struct DesktopHost::Parts {
    Parts(std::unique_ptr<StopSignals> s, std::unique_ptr<RenderPool> p, WindowHandle w, RendererHandle r,
          Uint32 firstEvent)
        : stops(std::move(s)), pool(std::move(p)), window(std::move(w)), renderer(std::move(r)),
          audio(firstEvent + kQuietEvent), painter(renderer.get(), kWidth, kHeight, pool.get()) {}

    // The host's own events, numbered from the first it registered. Each only wakes the main loop.
    static constexpr Uint32 kQuietEvent = 0; // the last sound ended
    static constexpr Uint32 kStopEvent = 1;  // a stop signal came
    static constexpr int kEvents = 2;

    SdlQuitter quitter;
    std::unique_ptr<StopSignals> stops;
    std::unique_ptr<RenderPool> pool;
    WindowHandle window;
    RendererHandle renderer;
    SteadyClock clock;
    MixerAudio audio;
    PictureFiles pictures;
    Painter painter;
    HandPointer pointer;
    std::vector<Stage> stages;
    bool shown = false;
    uint64_t drawnRevision = 0;
};

} // namespace zarnavel::sdl
