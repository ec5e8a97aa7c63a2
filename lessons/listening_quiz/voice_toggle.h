// The mouth button that swaps a quiz's spoken prompt for a beep and back.
#pragma once

#include <string_view>

namespace zarnavel {

/// The VoiceToggle's looks and its flip of `voiceOn` (1 spoken, 0 the beep). A screen binds its button's
/// MouseDown to `pressedFace` and its Click to `flip`; the change counts from the next prompt.
struct VoiceToggle {
    static constexpr std::string_view kBeep = "\\ongen\\piko.wav";

    /// The pressed face of the state in force.
    static constexpr std::string_view pressedFace(int voiceOn) {
        return voiceOn == 1 ? "\\hako\\kuchion.jpg" : "\\hako\\mukuchion.jpg";
    }
    /// Switches the state and gives the plain face of the new one.
    static constexpr std::string_view flip(int& voiceOn) {
        voiceOn = voiceOn == 1 ? 0 : 1;
        return voiceOn == 1 ? "\\hako\\kuchi.jpg" : "\\hako\\mukuchi.jpg";
    }
};

} // namespace zarnavel
