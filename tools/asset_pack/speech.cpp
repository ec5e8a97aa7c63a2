#include "tools/asset_pack/speech.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <espeak-ng/speak_lib.h>
#include <flite/flite.h>
#include <functional>
#include <string>

extern "C" {
cst_voice* register_cmu_us_slt(const char* voxdir);
cst_voice* register_cmu_us_awb(const char* voxdir);
cst_voice* register_cmu_us_kal16(const char* voxdir);
cst_voice* register_cmu_us_rms(const char* voxdir);
}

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

// Each base voice is registered once per process and shared by the speakers made from it, so a speaker's
// settings go on each utterance, never on the voice.
cst_voice* registerBase(BaseVoice base) {
    switch (base) {
    case BaseVoice::Slt:
        return register_cmu_us_slt(nullptr);
    case BaseVoice::Awb:
        return register_cmu_us_awb(nullptr);
    case BaseVoice::Kal16:
        return register_cmu_us_kal16(nullptr);
    case BaseVoice::Rms:
        return register_cmu_us_rms(nullptr);
    }
    return nullptr;
}

// The rate of a resampled recording: wide enough for the band that the resampling raised.
constexpr int resampledRate = 22050;

void setStyle(cst_features* features, const cst_voice* voice, const VoiceStyle& style) {
    // The resampling raises the pitch and shortens the speech by `size`; the engine is set to make up for it.
    if (style.pitch > 0) feat_set_float(features, "int_f0_target_mean", float(style.pitch / style.size));
    if (style.spread > 0) feat_set_float(features, "int_f0_target_stddev", float(style.spread / style.size));
    float own = get_param_float(voice->features, "duration_stretch", 1.0f);
    feat_set_float(features, "duration_stretch", float(own * style.pace * style.size));
}

// Spoken without its silent ends and, where that is not enough, faster by the engine's own pace (which keeps
// the voice's pitch) until it lasts at most `seconds`; what is still too long loses its end, faded out.
// `speakAt(pace)` says the text at `pace` times its own length.
Audio fitWithin(double seconds, const std::function<Audio(double)>& speakAt) {
    constexpr float quiet = 0.02f;   // well under speech, which is normalised to peak near full scale
    constexpr double margin = 0.015; // enough that the sound neither starts nor ends on a click
    double pace = 1;
    Audio audio;
    for (int attempt = 0; attempt < 5; ++attempt) {
        audio = speakAt(pace);
        trimSilence(audio, quiet, margin);
        double length = static_cast<double>(audio.samples.size()) / audio.rate;
        if (audio.samples.empty() || length <= seconds) break;
        pace *= seconds / length * 0.97;
    }
    auto limit = static_cast<size_t>(seconds * audio.rate);
    if (audio.samples.size() > limit) {
        audio.samples.resize(limit);
        size_t fade = std::min(limit, static_cast<size_t>(margin * audio.rate));
        for (size_t i = 0; i < fade; ++i)
            audio.samples[limit - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return audio;
}

} // namespace

EnglishVoice::EnglishVoice(Speaker speaker) : style_(voiceStyle(speaker)) {
    flite_init();
    voice_ = registerBase(style_.base);
}

Audio EnglishVoice::speak(std::string_view text) {
    return speak(text, 1);
}

Audio EnglishVoice::speak(std::string_view text, double pace) {
    Audio audio;
    if (voice_ == nullptr) return audio;
    // The engine draws the noise of its unvoiced sounds from rand(); seeded alike for every utterance, a
    // recording depends on its text and speaker alone, not on what the process said before it.
    std::srand(1);
    // What flite_text_to_wave does, with the speaker's settings on the utterance.
    cst_utterance* utterance = new_utterance();
    utt_set_input_text(utterance, std::string(text).c_str());
    VoiceStyle style = style_;
    style.pace *= pace;
    if (!style.plain()) setStyle(utterance->features, voice_, style);
    utterance = flite_do_synth(utterance, voice_, utt_synth);
    if (utterance == nullptr) return audio;
    const cst_wave* wave = utt_wave(utterance);
    if (wave != nullptr) {
        audio.rate = wave->sample_rate;
        audio.samples.reserve(static_cast<size_t>(wave->num_samples));
        for (int i = 0; i < wave->num_samples * wave->num_channels; i += wave->num_channels)
            audio.samples.push_back(wave->samples[i] / 32768.0f);
    }
    delete_utterance(utterance);
    if (saidNothing(audio)) return Audio{};
    if (style_.size != 1) audio = resample(audio, style_.size, resampledRate);
    pad(audio, 0.05);
    normalise(audio);
    return audio;
}

Audio EnglishVoice::speakWithin(std::string_view text, double seconds) {
    return fitWithin(seconds, [&](double pace) { return speak(text, pace); });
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

JapaneseVoice::JapaneseVoice() : rate_(startEspeak()) {}

Audio JapaneseVoice::speak(std::string_view text) {
    return speak(text, 1);
}

Audio JapaneseVoice::speakWithin(std::string_view text, double seconds) {
    return fitWithin(seconds, [&](double pace) { return speak(text, pace); });
}

Audio JapaneseVoice::speak(std::string_view text, double pace) {
    constexpr double wordsPerMinute = 150;
    Audio audio;
    if (rate_ <= 0) return audio;
    audio.rate = rate_;
    espeak_SetParameter(espeakRATE, static_cast<int>(std::lround(wordsPerMinute / pace)), 0);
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
