#include "tools/asset_pack/speech.h"

#include <algorithm>
#include <cmath>
#include <espeak-ng/speak_lib.h>
#include <flite/flite.h>
#include <string>

extern "C" cst_voice* register_cmu_us_slt(const char* voxdir);

namespace assets {

namespace {

// A short breath of silence around each recording, so that playback never starts or ends on a click.
void pad(Audio& audio, double seconds) {
    auto n = static_cast<size_t>(audio.rate * seconds);
    audio.samples.insert(audio.samples.begin(), n, 0.0f);
    audio.samples.insert(audio.samples.end(), n, 0.0f);
}

// An engine that cannot say a text gives a moment of near silence; normalised, it would be a loud hiss.
bool saidNothing(const Audio& audio) {
    constexpr float quietest = 0.01f; // about -40 dBFS; speech peaks far above it
    return std::none_of(audio.samples.begin(), audio.samples.end(),
                        [](float s) { return std::abs(s) >= quietest; });
}

int collect(short* wav, int count, espeak_EVENT* events) {
    auto* out = static_cast<Audio*>(events->user_data);
    if (wav != nullptr && out != nullptr)
        for (int i = 0; i < count; ++i)
            out->samples.push_back(wav[i] / 32768.0f);
    return 0;
}

} // namespace

EnglishVoice::EnglishVoice() {
    flite_init();
    voice_ = register_cmu_us_slt(nullptr);
}

Audio EnglishVoice::speak(std::string_view text) {
    Audio audio;
    if (voice_ == nullptr) return audio;
    cst_wave* wave = flite_text_to_wave(std::string(text).c_str(), voice_);
    if (wave == nullptr) return audio;
    audio.rate = wave->sample_rate;
    audio.samples.reserve(static_cast<size_t>(wave->num_samples));
    for (int i = 0; i < wave->num_samples * wave->num_channels; i += wave->num_channels)
        audio.samples.push_back(wave->samples[i] / 32768.0f);
    delete_wave(wave);
    if (saidNothing(audio)) return Audio{};
    pad(audio, 0.05);
    normalise(audio);
    return audio;
}

namespace {

// Once stopped, espeak-ng cannot be started again in the same process (its next synthesis never ends), so
// it starts with the first Japanese voice and runs until the process ends. Its sample rate, 0 if it failed.
int startEspeak() {
    static const int rate = [] {
        int started = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (started <= 0) return 0;
        espeak_SetSynthCallback(collect);
        return espeak_SetVoiceByName("ja") == EE_OK ? started : 0;
    }();
    return rate;
}

} // namespace

JapaneseVoice::JapaneseVoice() : rate_(startEspeak()) {
    if (rate_ > 0) espeak_SetParameter(espeakRATE, 150, 0);
}

Audio JapaneseVoice::speak(std::string_view text) {
    Audio audio;
    if (rate_ <= 0) return audio;
    audio.rate = rate_;
    std::string copy(text);
    espeak_ERROR result =
        espeak_Synth(copy.c_str(), copy.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &audio);
    if (result != EE_OK) return Audio{};
    espeak_Synchronize();
    if (saidNothing(audio)) return Audio{};
    pad(audio, 0.05);
    normalise(audio);
    return audio;
}

} // namespace assets
