/*
 * Builds a WAV file in memory, a 440 Hz tone at a quarter of full scale behind a 44-byte header,
 * and writes byte strings to disk. The samples are made first because the header states their
 * size.
 */
#include "test_support/wav_file.h"

#include <cmath>
#include <cstring>
#include <fstream>

namespace zarnavel::test_support {

namespace {

void put(std::string& out, uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k)
        out += static_cast<char>(value >> (8 * k) & 0xFF);
}

} // namespace

std::string toneWav(double seconds, WavShape shape) {
    const auto frames = static_cast<uint32_t>(shape.rate * seconds);
    const uint32_t frameBytes = shape.channels * shape.bits / 8u;
    std::string samples;
    for (uint32_t i = 0; i < frames; ++i) {
        const double wave = 0.25 * std::sin(i * 2 * M_PI * 440.0 / shape.rate);
        for (int c = 0; c < shape.channels; ++c) {
            // Float samples always take 4 bytes, so bits must be 32 for the header to agree.
            if (shape.tag == 3) {
                float f = static_cast<float>(wave);
                uint32_t raw = 0;
                std::memcpy(&raw, &f, 4);
                put(samples, raw, 4);
            } else if (shape.bits == 8) {
                // Samples of 8 bits are unsigned around 128, so this tone runs from 96 to 160.
                put(samples, static_cast<uint32_t>(128 + std::lround(wave * 127)), 1);
            } else {
                const double scale = shape.bits == 32 ? 2147483647.0 : 32767.0;
                // The cast through int32_t keeps negative values in two's complement, of which
                // put() writes the low bytes.
                put(samples, static_cast<uint32_t>(static_cast<int32_t>(std::lround(wave * scale))),
                    shape.bits / 8);
            }
        }
    }
    std::string out = "RIFF";
    // 36 is the part of the 44-byte header that follows this size field.
    put(out, 36 + static_cast<uint32_t>(samples.size()), 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, shape.tag, 2);
    put(out, shape.channels, 2);
    put(out, shape.rate, 4);
    put(out, shape.rate * frameBytes, 4);
    put(out, frameBytes, 2);
    put(out, shape.bits, 2);
    out += "data";
    put(out, static_cast<uint32_t>(samples.size()), 4);
    return out + samples;
}

bool writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out.flush());
}

} // namespace zarnavel::test_support
