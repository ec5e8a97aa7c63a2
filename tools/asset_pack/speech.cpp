#include "tools/asset_pack/speech.h"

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
    pad(audio, 0.05);
    normalise(audio);
    return audio;
}

JapaneseVoice::JapaneseVoice() {
    rate_ = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate_ <= 0) return;
    espeak_SetSynthCallback(collect);
    if (espeak_SetVoiceByName("ja") != EE_OK) rate_ = 0;
    espeak_SetParameter(espeakRATE, 150, 0);
}

JapaneseVoice::~JapaneseVoice() {
    if (rate_ > 0) espeak_Terminate();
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
    pad(audio, 0.05);
    normalise(audio);
    return audio;
}

} // namespace assets
