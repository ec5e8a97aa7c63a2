// Spoken recordings: English by flite (a voice per speaker), Japanese by espeak-ng (voice ja).
#pragma once

#include "assets/catalogue.h"
#include "tools/asset_pack/audio.h"
#include "tools/asset_pack/voices.h"

#include <string_view>

struct cst_voice_struct;

namespace assets {

/// Neither engine may be used from two threads at once; each voice object belongs to one thread and
/// engines keep process-wide state, so a process uses at most one of each at a time.
class EnglishVoice {
  public:
    explicit EnglishVoice(Speaker speaker = Speaker::Narrator);
    /// The text spoken, normalised below full scale; empty audio when the engine fails or says nothing.
    Audio speak(std::string_view text);
    /// The text spoken without its silent ends, and faster where needed, to last at most `seconds`.
    Audio speakWithin(std::string_view text, double seconds);

  private:
    /// `pace` times the speaker's own length of speech.
    Audio speak(std::string_view text, double pace);

    VoiceStyle style_;
    ::cst_voice_struct* voice_;
};

class JapaneseVoice {
  public:
    JapaneseVoice();
    JapaneseVoice(const JapaneseVoice&) = delete;
    JapaneseVoice& operator=(const JapaneseVoice&) = delete;
    Audio speak(std::string_view text);
    /// The text spoken without its silent ends, and faster where needed, to last at most `seconds`.
    Audio speakWithin(std::string_view text, double seconds);

  private:
    /// `pace` times the usual length of speech.
    Audio speak(std::string_view text, double pace);

    int rate_ = 0;
};

} // namespace assets
