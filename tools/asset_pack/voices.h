// Each speaker's English voice: one of flite's voices with its pitch, pace and size set.
#pragma once

#include "assets/catalogue.h"

#include <string>

namespace assets {

/// The flite voices the speakers are made from.
enum class BaseVoice {
    Slt,   ///< a woman, American
    Awb,   ///< a man, Scottish
    Kal16, ///< a man, American, joined from recorded diphones
    Rms,   ///< a man, American; sets its own pitch contour, so only its pace can change
};

struct VoiceStyle {
    BaseVoice base = BaseVoice::Slt;
    double pitch = 0;  ///< mean F0 as heard, Hz; 0 keeps the base voice's own
    double spread = 0; ///< standard deviation of F0 as heard, Hz; 0 keeps the base voice's own
    double pace = 1;   ///< length of speech against the base voice's own; above 1 is slower
    double size = 1;   ///< the recording played this much faster, as a smaller speaker sounds: formants
                       ///< and pitch rise together (pitch and pace are set so that they come out as given)

    /// Whether the base voice speaks as it is, without a feature set or a resampling.
    bool plain() const { return pitch == 0 && spread == 0 && pace == 1 && size == 1; }
};

VoiceStyle voiceStyle(Speaker speaker);

/// What decides the speaker's sound, for the stamps: "" for the narrator, whose files never change with
/// the others' voices.
std::string voiceKey(Speaker speaker);

} // namespace assets
