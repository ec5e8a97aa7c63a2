// What the desktop host is made of; shared by its setup and its main loop.
#pragma once

#include "host/sdl/desktop_host.h"
#include "host/sdl/hand_pointer.h"
#include "host/sdl/mixer_audio.h"
#include "host/sdl/painter.h"
#include "host/sdl/picture_files.h"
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
    Parts(WindowHandle w, RendererHandle r, bool windowedMode)
        : window(std::move(w)), renderer(std::move(r)), pictures(renderer.get()),
          painter(renderer.get(), kWidth, kHeight), windowed(windowedMode) {}

    SdlQuitter quitter;
    WindowHandle window;
    RendererHandle renderer;
    SteadyClock clock;
    MixerAudio audio;
    PictureFiles pictures;
    Painter painter;
    HandPointer pointer;
    bool windowed;
    bool shown = false;
    uint64_t drawnRevision = 0;
};

} // namespace zarnavel::sdl
