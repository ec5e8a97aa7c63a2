// A conversation's script as data: per line its English and Japanese, who speaks it, how long the mouth
// moves, and the small steps its tick does to the pictures before the line is spoken.
#pragma once

#include <array>
#include <string_view>

namespace zarnavel {

/// What one step of a line does.
enum class StepKind {
    None,       ///< an unused place in a line's steps
    Show,       ///< a picture file into a control
    Clear,      ///< the control's picture removed
    Reveal,     ///< a hidden control shown
    Hide,       ///< a control hidden
    StartRun,   ///< the screen's picture run (the dog) started from its first frame
    MuteLeft,   ///< the left mouth held still
    UnmuteLeft, ///< the left mouth moving again
};

struct LineStep {
    StepKind kind = StepKind::None;
    std::string_view control; ///< Show, Clear, Reveal, Hide
    std::string_view file;    ///< Show: stored as the screen writes it, trailing space and all
};

constexpr LineStep shows(std::string_view control, std::string_view file) {
    return {StepKind::Show, control, file};
}
constexpr LineStep cleared(std::string_view control) {
    return {StepKind::Clear, control, {}};
}
constexpr LineStep revealed(std::string_view control) {
    return {StepKind::Reveal, control, {}};
}
constexpr LineStep hidden(std::string_view control) {
    return {StepKind::Hide, control, {}};
}
constexpr LineStep runStarted() {
    return {StepKind::StartRun, {}, {}};
}
constexpr LineStep leftMouthMuted(bool muted) {
    return {muted ? StepKind::MuteLeft : StepKind::UnmuteLeft, {}, {}};
}

/// `speaker` of a line: 1 the left character, any other value the right one.
inline constexpr int kLeft = 1, kRight = 0;

struct ScriptLine {
    std::string_view english, japanese;
    int speaker = kRight;
    int talkFrames = 2;              ///< mouth frames; also picks the time until the next line
    std::array<LineStep, 3> steps{}; ///< done in order; None ends them
};

} // namespace zarnavel
