#include "tools/asset_pack/audio.h"

#include <algorithm>
#include <cmath>
#include <sndfile.h>

namespace assets {

void normalise(Audio& audio, float peak) {
    float loudest = 0;
    for (float s : audio.samples)
        loudest = std::max(loudest, std::abs(s));
    if (loudest < 1e-6f) return;
    float gain = peak / loudest;
    for (float& s : audio.samples)
        s *= gain;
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
    return sf_close(file) == 0 && written == static_cast<sf_count_t>(pcm.size());
}

} // namespace assets
