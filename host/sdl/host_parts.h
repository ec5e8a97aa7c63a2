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

namespace zarnavel::sdl {

/// Ends SDL when the host goes, after everything made with it.
struct SdlQuitter {
    SdlQuitter() = default;
    ~SdlQuitter() { SDL_Quit(); }
    SdlQuitter(const SdlQuitter&) = delete;
    SdlQuitter& operator=(const SdlQuitter&) = delete;
};

struct DesktopHost::Parts {
    Parts(std::unique_ptr<RenderPool> p, WindowHandle w, RendererHandle r, bool windowedMode,
          Uint32 firstEvent)
        : pool(std::move(p)), window(std::move(w)), renderer(std::move(r)), audio(firstEvent + kQuietEvent),
          painter(renderer.get(), kWidth, kHeight, pool.get()), windowed(windowedMode),
          firstEvent(firstEvent) {}

    // The host's own events, numbered from `firstEvent`.
    static constexpr Uint32 kQuietEvent = 0; // the last sound ended
    static constexpr int kEvents = 1;

    SdlQuitter quitter;
    std::unique_ptr<RenderPool> pool;
    WindowHandle window;
    RendererHandle renderer;
    SteadyClock clock;
    MixerAudio audio;
    PictureFiles pictures;
    Painter painter;
    HandPointer pointer;
    bool windowed;
    Uint32 firstEvent;
    std::vector<Stage> stages;
    bool shown = false;
    uint64_t drawnRevision = 0;
};

} // namespace zarnavel::sdl
