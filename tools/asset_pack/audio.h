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

/// The sound played `speed` times faster, so that every frequency in it rises by that factor, at the
/// sample rate `rate`. Band-limited: nothing above the lower of the two Nyquist frequencies is kept.
Audio resample(const Audio& audio, double speed, int rate);

/// Cuts the quiet before the first and after the last sample at or above `threshold`, keeping `margin`
/// seconds of it at each end; a sound that is quiet throughout is left as it is.
void trimSilence(Audio& audio, float threshold, double margin);

/// Writes the sound as a 16-bit PCM mono WAV file; false when it cannot be written.
bool writeWav(const Audio& audio, const std::string& path);

} // namespace assets
