// The box that opens on a right or wrong mark after every judged answer, frame by frame.
#pragma once

#include <array>
#include <string>

namespace zarnavel {

enum class Side { Right, Wrong };

/// Everything of a quiz that belongs to one side of the tally.
struct SideLook {
    const char* timer;      ///< the feedback timer of this side
    const char* countLabel; ///< the tally label of its count
    int openBox;            ///< the box picture with this side's mark
    const char* sound;      ///< heard in its feedback and, ending a game, at every frame
};

inline constexpr SideLook kRightSide{"Timer2", "Label4", 5, "\\ongen\\yes.wav"};
inline constexpr SideLook kWrongSide{"Timer3", "Label5", 4, "\\ongen\\no.wav"};

constexpr const SideLook& look(Side side) {
    return side == Side::Right ? kRightSide : kWrongSide;
}

/// What one frame of a feedback run does, in this order: the side's sound, the side's count, then the box
/// picture (1 to 5, kOpenBox for the side's own mark, 0 for no change).
struct FeedbackFrame {
    bool sound = false;
    bool count = false;
    int box = 0;
};

/// The FeedbackAnimation: one frame per 100 ms tick of the side's timer. The frame counter is the
/// screen's `feedbackFrame`; a run cut off keeps it there, so the next run resumes at that frame.
struct FeedbackAnimation {
    static constexpr int kOpenBox = -1;
    static constexpr int kFrames = 20;
    static constexpr int kInterval = 100;

    /// "\hako\hako1.jpg" to "\hako\hako5.jpg".
    static std::string boxPicture(int n) { return "\\hako\\hako" + std::to_string(n) + ".jpg"; }
    /// The box of a frame for a side: its own mark for kOpenBox.
    static int boxOf(const FeedbackFrame& frame, Side side) {
        return frame.box == kOpenBox ? look(side).openBox : frame.box;
    }
};

/// The box run, frame by frame. Its last frame also puts the counter back to 0 and stops the run's timer.
// clang-format off
inline constexpr std::array<FeedbackFrame, FeedbackAnimation::kFrames> kBoxRun = {{
    {.box = 1},                                          // 0: 100 ms after the answer
    {.box = 2},
    {.box = 3},
    {.box = FeedbackAnimation::kOpenBox},
    {.box = 3},
    {.sound = true, .box = FeedbackAnimation::kOpenBox}, // 5: the right or wrong sound
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},          // 6 to 16
    {.count = true, .box = 3},                           // 17: the new count
    {.box = 2},
    {.box = 1},                                          // 19: at rest again
}};
// clang-format on

} // namespace zarnavel
