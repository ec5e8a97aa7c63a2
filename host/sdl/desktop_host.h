// The desktop host: one borderless window at the top-left of the display with its renderer, the sound, the
// picture files, the pointer, and the main loop that runs the course in it.
#pragma once

#include "common/host.h"
#include "common/runtime.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarnavel::sdl {

struct HostOptions {
    /// An ordinary movable window for development, instead of the borderless one on top of everything.
    bool windowed = false;
};

/// A way out from outside the course: the window's close request, or a signal asking the program to stop.
struct StopRequest {
    int signal = 0; ///< SIGTERM, SIGINT or SIGHUP; 0 for the close request
};

class DesktopHost {
  public:
    /// Opens the window and the sound. Null, after one line on stderr, when there is no display.
    static std::unique_ptr<DesktopHost> open(const HostOptions& options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    Clock& clock();
    AudioOut& audio();
    PictureLoader& pictures();
    /// Silences every sound at once.
    void stopSound();
    /// Which video and render drivers SDL chose, for benchmarks and bug reports.
    std::string describe() const;
    /// When each step of opening was done, for benchmarks.
    struct Stage {
        const char* what;
        std::chrono::steady_clock::time_point done;
    };
    const std::vector<Stage>& openStages() const;
    /// Calls `heard`, on the sound's own thread, after each fill of the device that carried a sound; null
    /// stops it. For benchmarks.
    void watchSound(std::function<void()> heard);

    /// Draws the front screen and shows it; the window appears with its first frame.
    void draw(const Runtime& runtime);
    /// Runs the course until it ends: sleeps until the next input or timer, runs due timers, routes the
    /// mouse, and draws again only after something changed. Returns early, with the request, when the
    /// window is asked to close or a stop signal comes (SIGTERM, SIGINT, SIGHUP, which are held off from
    /// the moment the host opens): what the program does then is the caller's.
    std::optional<StopRequest> run(Runtime& runtime);

    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

  private:
    struct Parts;
    explicit DesktopHost(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

} // namespace zarnavel::sdl
