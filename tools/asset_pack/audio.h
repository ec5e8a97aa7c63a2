// Mono sound in memory and its WAV file: 16-bit PCM through libsndfile.
#pragma once

#include <string>
#include <vector>

namespace assets {

struct Audio {
    int rate = 22050;
    std::vector<float> samples; ///< -1 to 1
};

/// Scales the sound so that its loudest sample is `peak` (about -1 dBFS by default); silence stays silent.
void normalise(Audio& audio, float peak = 0.89f);

/// Writes the sound as a 16-bit PCM mono WAV file; false when it cannot be written.
bool writeWav(const Audio& audio, const std::string& path);

} // namespace assets
