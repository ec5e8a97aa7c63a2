// WAV files for tests and benchmarks: a tone in any of the layouts a recording may come in.
#pragma once

#include <cstdint>
#include <string>

namespace zarnavel::test_support {

struct WavShape {
    uint16_t tag = 1; // 1 PCM, 3 float
    uint16_t channels = 1;
    uint32_t rate = 16000;
    uint16_t bits = 16;
};

/// The bytes of a WAV file holding `seconds` of a tone; the default shape is the pack's voices'.
std::string toneWav(double seconds, WavShape shape = {});

/// Writes `bytes` to `path`; false when it cannot.
bool writeBytes(const std::string& path, const std::string& bytes);

} // namespace zarnavel::test_support
