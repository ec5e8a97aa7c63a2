/*
 * Works on buffers of mono samples: scales them to a peak, changes speed and rate, cuts quiet
 * ends, and writes 16-bit WAV files through libsndfile. normalise() and trimSilence() change the
 * buffer in place, while resample() returns a new one. The threshold for trimming is an absolute
 * level, so scaling before or after it changes what is cut.
 */
#include "tools/asset_pack/audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sndfile.h>

namespace assets {

void normalise(Audio& audio, float peak) {
    float loudest = 0;
    for (float s : audio.samples)
        loudest = std::max(loudest, std::abs(s));
    // Near silence is left alone, as the gain would blow up; an empty buffer also ends here.
    if (loudest < 1e-6f) return;
    float gain = peak / loudest;
    for (float& s : audio.samples)
        s *= gain;
}

Audio resample(const Audio& audio, double speed, int rate) {
    Audio out{rate, {}};
    if (audio.samples.empty() || speed <= 0 || rate <= 0) return out;
    // Input samples per output sample, and the low-pass cutoff as a fraction of the input's Nyquist
    // frequency, a little below it so that the window's slope stays inside the band.
    const double step = speed * audio.rate / rate;
    // From 48000 to 16000 at speed 1 the step is 3, the cutoff about 0.317 and the reach about 101
    // input samples.
    const double cutoff = 0.95 * std::min(1.0, 1.0 / step);
    const double reach = 32 / cutoff; // 32 zero crossings of the sinc on each side
    const auto count = static_cast<size_t>(double(audio.samples.size()) / step);
    const auto last = static_cast<long>(audio.samples.size()) - 1;
    out.samples.reserve(count);
    for (size_t n = 0; n < count; ++n) {
        const double t = double(n) * step;
        // Clamping to the buffer treats the input beyond either end as silence.
        const long from = std::max(0L, static_cast<long>(std::ceil(t - reach)));
        const long to = std::min(last, static_cast<long>(std::floor(t + reach)));
        double sum = 0;
        for (long j = from; j <= to; ++j) {
            const double d = t - double(j);
            const double x = std::numbers::pi * cutoff * d;
            // The limit at zero is 1; dividing there would give NaN.
            const double sinc = x == 0 ? 1 : std::sin(x) / x;
            const double w = std::numbers::pi * d / reach; // Blackman window over -reach..reach
            const double window = 0.42 + 0.5 * std::cos(w) + 0.08 * std::cos(2 * w);
            // The factor cutoff keeps the level steady, since a lower cutoff widens the sinc and
            // raises its sum.
            sum += audio.samples[static_cast<size_t>(j)] * cutoff * sinc * window;
        }
        out.samples.push_back(static_cast<float>(sum));
    }
    return out;
}

void trimSilence(Audio& audio, float threshold, double margin) {
    auto loud = [threshold](float s) { return std::abs(s) >= threshold; };
    auto first = std::find_if(audio.samples.begin(), audio.samples.end(), loud);
    // A buffer with no loud sample stays whole rather than becoming empty.
    if (first == audio.samples.end()) return;
    // base() lies one past the last loud sample, so it serves as an exclusive end.
    auto last = std::find_if(audio.samples.rbegin(), audio.samples.rend(), loud).base();
    // The margin is in seconds: 0.05 at 16000 Hz keeps 800 samples, or fewer where the buffer ends
    // sooner.
    auto keep = static_cast<std::ptrdiff_t>(audio.rate * margin);
    auto begin = first - std::min(keep, first - audio.samples.begin());
    auto end = last + std::min(keep, audio.samples.end() - last);
    audio.samples = std::vector<float>(begin, end);
}

bool writeWav(const Audio& audio, const std::string& path) {
    SF_INFO info{};
    info.samplerate = audio.rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) return false;
    // Round to the nearest step ourselves: libsndfile's float conversion would clip at full scale.
    std::vector<short> pcm(audio.samples.size());
    std::transform(audio.samples.begin(), audio.samples.end(), pcm.begin(), [](float s) {
        return static_cast<short>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    sf_count_t written = sf_write_short(file, pcm.data(), static_cast<sf_count_t>(pcm.size()));
    // sf_close comes first in the condition, so the file is closed even after a short write.
    return sf_close(file) == 0 && written == static_cast<sf_count_t>(pcm.size());
}

} // namespace assets
