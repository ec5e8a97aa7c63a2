// MouthFlap: a talking mouth. While a recording plays, a timer of the screen swaps one picture between an
// open and a closed mouth along a frame schedule, and its last frame shows the rest picture and stops the
// timer. The schedule runs on time alone: the mouth never learns when its voice ends.
#pragma once

#include "common/screen_part.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

namespace zarnavel {

/// What one frame shows.
enum class MouthShape { Unchanged, Open, Closed };

/// Which count names a tick's frame: the counter before the tick adds 1 (a start from 0 makes frame 0
/// first), or after it (frame 1 first).
enum class FrameCount { BeforeIncrement, AfterIncrement };

/// How a start treats a timer that may still be running: stopped first, so the first frame comes one full
/// interval after the start; or only enabled, so a running countdown goes on.
enum class FlapRestart { StopFirst, KeepCountdown };

/// The image a flap works on, looked up at every frame: one fixed control, or whichever control a screen
/// variable names at that moment. No image (null) leaves every picture as it is.
using FlapTarget = std::function<Control*()>;

struct MouthFlapConfig {
    std::string timer;  ///< the screen's Timer that runs the frames
    FlapTarget target;  ///< see FlapTarget
    std::string open;   ///< the open-mouth picture file
    std::string closed; ///< the closed-mouth picture file
    /// When set, the file of a shape, asked at each frame: for a place whose face changes between runs
    /// (open and closed are then unused).
    std::function<std::string(MouthShape)> pictureOf;
    FrameCount count = FrameCount::BeforeIncrement;
    /// What each frame shows; frames left out change nothing.
    std::function<MouthShape(int frame)> schedule;
    /// Whether a frame is the last one: a fixed number, one set for each run, or a condition of the use.
    std::function<bool(int frame)> isLast;
    MouthShape rest = MouthShape::Closed; ///< shown at the last frame and by a stop
    bool zeroAtEnd = false;               ///< the last frame sets the counter back to 0
    /// Steps of the use joined to its frames, done after the frame's picture (the last frame too).
    std::function<void(int frame)> alsoAtFrame;
};

/// A frame schedule given as a table; frames missing from it change nothing.
std::function<MouthShape(int)> scheduleTable(std::initializer_list<std::pair<const int, MouthShape>> frames);
/// A frame schedule by parity.
std::function<MouthShape(int)> scheduleByParity(MouthShape odd, MouthShape even);
/// A fixed last frame.
std::function<bool(int)> lastFrame(int frame);
/// The target `name` (a member of a control array when index >= 0).
FlapTarget fixedTarget(Screen& screen, std::string name, int index = -1);

/// One use of the mechanic on one timer. The screen's handler of that timer calls tick(); a shared counter
/// serves two uses whose runs never overlap.
class MouthFlap : public ScreenPart {
  public:
    MouthFlap(Screen& screen, int& counter, MouthFlapConfig config);

    /// Starts a run: the counter to 0 when `zeroCounter`, then the timer enabled, as `restart` says. The
    /// recording is the starting step's own playSound, in the same step.
    void start(bool zeroCounter, FlapRestart restart);
    /// One tick: the frame's picture, or at the last frame the rest picture and the timer stopped.
    void tick();
    /// Shows frame f's picture without counting or stopping: for frames that are the ticks of a longer
    /// scripted timer of the screen.
    void showFrame(int frame);
    /// Stops the run at once and shows the rest picture.
    void stop();

    const MouthFlapConfig& config() const { return config_; }

  private:
    void show(MouthShape shape);

    int& counter_;
    MouthFlapConfig config_;
};

} // namespace zarnavel
