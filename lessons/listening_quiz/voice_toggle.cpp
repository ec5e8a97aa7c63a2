/*
 * Shows the pressed face on mouse down, then flips the caller's flag and shows the new face on
 * click, while prompt() reads that same flag for each prompt.
 */
#include "lessons/listening_quiz/voice_toggle.h"

#include "art/keys.h"

namespace zarnavel {

VoiceToggle::VoiceToggle(Screen& screen, std::string button, int& voiceOn)
    : ScreenPart(screen), voiceOn_(voiceOn) {
    // The handlers copy the button name because they outlive the constructor's parameter.
    onMouseDown(button, [this, button] {
        showPicture(image(button), voiceOn_ == 1 ? "\\hako\\kuchion.jpg" : "\\hako\\mukuchion.jpg");
    });
    onClick(button, [this, button] {
        voiceOn_ = voiceOn_ == 1 ? 0 : 1;
        showPicture(image(button), voiceOn_ == 1 ? "\\hako\\kuchi.jpg" : "\\hako\\mukuchi.jpg");
    });
}

ControlDesign VoiceToggle::row(std::string button, Rect r) {
    return Image(std::move(button), r).pic(art::mouth(art::Mouth::Open)).hand();
}

std::string VoiceToggle::prompt(std::string recording) const {
    return voiceOn_ == 1 ? recording : std::string(kBeep);
}

} // namespace zarnavel
