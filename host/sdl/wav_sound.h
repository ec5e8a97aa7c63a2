// WAV recordings: the header checked against the bytes that follow it when the sound is opened, the samples
// converted for the device once, at its first play, so playing it again costs nothing but mixing.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zarnavel::sdl {

/// What the device plays.
struct DeviceFormat {
    int rate = 44100;
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 2;
};

/// The converted sound may take at most this much memory (about six minutes of CD sound).
inline constexpr size_t kMaxSoundBytes = size_t{64} << 20;
/// No recording of the course comes near this; a larger file is not one of its recordings.
inline constexpr size_t kMaxSoundFileBytes = size_t{64} << 20;

/// A WAV file whose header has been checked: its bytes, where its samples lie and how they are laid out.
struct WavFile {
    std::vector<uint8_t> bytes;
    size_t dataAt = 0, dataBytes = 0; // whole frames only
    SDL_AudioFormat format = 0;
    int channels = 0;
    int rate = 0;
};

/// Checks a WAV file that is to be played on `device`. Nothing, with the reason in `why`, for a file that
/// is not a WAV, whose chunks run past its end, whose header does not add up, whose format cannot be
/// played (PCM of 8, 16 or 32 bits and 32-bit float can), that holds no samples, or that would take more
/// than kMaxSoundBytes once converted.
std::optional<WavFile> checkWav(std::vector<uint8_t> bytes, const DeviceFormat& device, std::string& why);

/// The file's samples in the device's format; nothing, with the reason, when SDL cannot convert them.
std::optional<std::vector<uint8_t>> convertWav(const WavFile& wav, const DeviceFormat& device,
                                               std::string& why);

/// Both steps at once.
std::optional<std::vector<uint8_t>> decodeWav(std::span<const uint8_t> file, const DeviceFormat& device,
                                              std::string& why);

} // namespace zarnavel::sdl
