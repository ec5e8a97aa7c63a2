// The mouth button that swaps a quiz's spoken prompt for a beep and back.
#pragma once

#include "common/screen_part.h"

#include <string>
#include <string_view>

namespace zarnavel {

/// The VoiceToggle: a mouth button that flips its screen's `voiceOn` (1 spoken, 0 the beep). Its MouseDown
/// shows the pressed face of the state in force, its Click flips the state and shows the new plain face;
/// the change counts from the next prompt.
class VoiceToggle : public ScreenPart {
  public:
    static constexpr std::string_view kBeep = "\\ongen\\piko.wav";

    VoiceToggle(Screen& screen, std::string button, int& voiceOn);

    /// The button's design row: the open mouth.
    static ControlDesign row(std::string button, Rect rect);
    /// What a prompt plays: its recording while the voice is on, the beep while it is off.
    std::string prompt(std::string recording) const;

  private:
    int& voiceOn_;
};

} // namespace zarnavel
