#include "host/sdl/desktop_host.h"

#include "art/keys.h"
#include "art/render.h"
#include "host/sdl/host_parts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace zarnavel::sdl {

namespace {

void failed(const char* what) {
    std::fprintf(stderr, "zarnavel: %s: %s\n", what, SDL_GetError());
    SDL_Quit();
}

/// SDL falls back to drawing into memory when it finds no display; that counts as a display only when
/// asked for by name (SDL_VIDEODRIVER).
bool onADisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (std::getenv("SDL_VIDEODRIVER")) return true;
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

/// Without a session bus, SDL's start has libdbus fork dbus-launch to make one: tens of milliseconds before
/// the first frame, for a bus on which there would be no screen saver and no input method to talk to.
void withoutAMadeUpBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        const std::string bus = std::string(runtime) + "/bus";
        if (::access(bus.c_str(), F_OK) == 0) return;
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

/// SDL opens an X input method although nothing is typed here, and Xlib then parses the locale's whole
/// table of compose keys (thousands of lines) before the first frame. The course reads no keys.
void withoutComposeKeys() {
    ::setenv("XCOMPOSEFILE", "/dev/null", 1);
}

/// Loads the Japanese face into this thread's text engine, as the first lettered picture would.
void warmFonts() {
    art::render(art::face("あ", art::Rgb{0, 0, 0}), 16, 16);
}

} // namespace

std::unique_ptr<DesktopHost> DesktopHost::open(const HostOptions& options) {
    // The stop signals are the host's own (StopSignals); SDL turns only the window's close request into
    // SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Frames are few (only after a change) and simple, so drawing them in memory and handing them to the
    // display is fast enough, starts sooner and takes far less memory than loading a GL driver. The
    // environment variables SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION still choose otherwise.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    withoutAMadeUpBus();
    withoutComposeKeys();
    std::vector<Stage> stages;
    const Uint32 firstEvent = SDL_RegisterEvents(Parts::kEvents);
    // Before any thread is made, so that every thread keeps the stop signals blocked.
    auto stops = std::make_unique<StopSignals>([firstEvent] {
        SDL_Event event{};
        event.type = firstEvent + Parts::kStopEvent;
        SDL_PushEvent(&event);
    });
    // Started next: the fonts load on the pool while SDL waits for the display.
    auto pool = std::make_unique<RenderPool>(RenderPool::fittingThreads(), [] { warmFonts(); });
    auto done = [&stages](const char* what) { stages.push_back({what, std::chrono::steady_clock::now()}); };
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !onADisplay()) {
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetError("no X or Wayland display (is DISPLAY set?)");
        failed("cannot open the course's window");
        return nullptr;
    }
    // SDL starts taking text by default; nothing is typed here, and a key would open the input method's box
    // over the course.
    SDL_StopTextInput();
    done("video");
    Uint32 flags = SDL_WINDOW_HIDDEN;
    int place = 0;
    if (options.windowed) {
        place = SDL_WINDOWPOS_CENTERED;
    } else {
        flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR;
    }
    WindowHandle window(SDL_CreateWindow("Zarnavel", place, place, kWidth, kHeight, flags));
    if (!window) {
        failed("cannot open the window");
        return nullptr;
    }
    done("window");
    RendererHandle renderer(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer) {
        window.reset();
        failed("cannot draw in the window");
        return nullptr;
    }
    // Places stay window pixels even if a window manager gives the window another size.
    SDL_RenderSetLogicalSize(renderer.get(), kWidth, kHeight);
    done("renderer");
    auto parts = std::make_unique<Parts>(std::move(stops), std::move(pool), std::move(window),
                                         std::move(renderer), firstEvent);
    done("sound and pointer");
    parts->stages = std::move(stages);
    return std::unique_ptr<DesktopHost>(new DesktopHost(std::move(parts)));
}

DesktopHost::DesktopHost(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

DesktopHost::~DesktopHost() = default;

Clock& DesktopHost::clock() {
    return parts_->clock;
}

AudioOut& DesktopHost::audio() {
    return parts_->audio;
}

PictureLoader& DesktopHost::pictures() {
    return parts_->pictures;
}

void DesktopHost::stopSound() {
    parts_->audio.stopAll();
}

const std::vector<DesktopHost::Stage>& DesktopHost::openStages() const {
    return parts_->stages;
}

void DesktopHost::watchSound(std::function<void()> heard) {
    if (!heard) return parts_->audio.watchFills(nullptr);
    parts_->audio.watchFills([heard = std::move(heard)](bool carried) {
        if (carried) heard();
    });
}

std::string DesktopHost::describe() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(parts_->renderer.get(), &info);
    const char* video = SDL_GetCurrentVideoDriver();
    return std::string("video ") + (video ? video : "?") + ", renderer " + (info.name ? info.name : "?") +
           (parts_->audio.ready() ? ", sound on" : ", no sound");
}

void DesktopHost::draw(const Runtime& runtime) {
    if (!parts_->shown) {
        SDL_ShowWindow(parts_->window.get());
        SDL_RaiseWindow(parts_->window.get());
        parts_->shown = true;
    }
    parts_->painter.paint(runtime);
    parts_->drawnRevision = runtime.revision();
}

} // namespace zarnavel::sdl
