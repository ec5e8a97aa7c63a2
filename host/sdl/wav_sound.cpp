/*
 * Turns the bytes of a WAV file into samples in the device's format. checkWav walks the chunks,
 * refuses what cannot be played and keeps the bytes together with the place of the samples;
 * convertWav then sends those samples through SDL's resampler and counts on the values checkWav
 * let through. decodeWav does both in one go. A failure gives nullopt with the reason in why,
 * which is left alone on success.
 */
#include "host/sdl/wav_sound.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace zarnavel::sdl {

namespace {

// WAV numbers are little-endian, so they are put together byte by byte whatever the machine's own
// order. The caller makes sure that the bytes are there.
uint16_t le16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Each byte is widened to 32 bits first: a top byte of 0x80 or more shifted by 24 would not fit an
// int.
uint32_t le32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
           uint32_t{bytes[at + 3]} << 24;
}

bool named(std::span<const uint8_t> bytes, size_t at, const char* id) {
    return std::memcmp(bytes.data() + at, id, 4) == 0;
}

/// The fmt chunk, as far as playing needs it.
struct Layout {
    SDL_AudioFormat format = 0;
    int channels = 0;
    int rate = 0;
    size_t frameBytes = 0;
};

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
// The tail every standard sub-format GUID shares; its first two bytes are the format tag.
constexpr uint8_t kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                   0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::optional<Layout> readLayout(std::span<const uint8_t> fmt, std::string& why) {
    // Everything read below lies in the first 16 bytes, apart from the extensible part, which
    // checks for 40 itself.
    if (fmt.size() < 16) {
        why = "its fmt chunk is too short";
        return std::nullopt;
    }
    uint16_t tag = le16(fmt, 0);
    // The extensible form keeps the real tag at the start of a GUID at offset 24. With an unknown
    // tail the tag stays 0xFFFE and is refused below.
    if (tag == kExtensible && fmt.size() >= 40 && std::memcmp(fmt.data() + 26, kGuidTail, 14) == 0)
        tag = le16(fmt, 24);
    const int channels = le16(fmt, 2);
    const uint32_t rate = le32(fmt, 4);
    const int bits = le16(fmt, 14);
    Layout layout;
    if (tag == kPcm && bits == 8)
        layout.format = AUDIO_U8;
    else if (tag == kPcm && bits == 16)
        layout.format = AUDIO_S16LSB;
    else if (tag == kPcm && bits == 32)
        layout.format = AUDIO_S32LSB;
    else if (tag == kFloat && bits == 32)
        layout.format = AUDIO_F32LSB;
    else {
        why = "its format (tag " + std::to_string(tag) + ", " + std::to_string(bits) +
              " bits) cannot be played";
        return std::nullopt;
    }
    // These bounds also let the rate fit an int and the channels the Uint8 that SDL takes.
    if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) {
        why = "its " + std::to_string(channels) + " channels at " + std::to_string(rate) +
              " Hz cannot be played";
        return std::nullopt;
    }
    layout.channels = channels;
    layout.rate = static_cast<int>(rate);
    layout.frameBytes = static_cast<size_t>(channels) * static_cast<size_t>(bits / 8);
    // The header states the frame size a second time: 16-bit stereo must say 2 * 2 = 4. Past this
    // point frameBytes is never zero, so it can be divided by.
    if (le16(fmt, 12) != layout.frameBytes) {
        why = "its header does not add up (block size " + std::to_string(le16(fmt, 12)) + ")";
        return std::nullopt;
    }
    return layout;
}

/// The size of the sound once converted: as many frames as it lasts at the device's rate.
uint64_t convertedBytes(uint64_t frames, const Layout& from, const DeviceFormat& to) {
    const auto rate = static_cast<uint64_t>(from.rate);
    // Rounds up, so a last part of a frame still gets its place: 3 frames from 44100 to 22050 Hz
    // give 2, not 1. The 64 bits keep the product from overflowing.
    const uint64_t outFrames = (frames * static_cast<uint64_t>(to.rate) + rate - 1) / rate;
    return outFrames * static_cast<uint64_t>(to.channels) * SDL_AUDIO_BITSIZE(to.format) / 8;
}

/// SDL's resampler keeps back the last 512 frames or so even when flushed: silence put after the sound
/// pushes all of it out, and the result is cut to the sound's own length.
constexpr size_t kTailFrames = 1024;

struct StreamFree {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

/// Converts through SDL's resampler a block at a time, so that no more than the result is ever held.
std::optional<std::vector<uint8_t>> convert(std::span<const uint8_t> samples, const Layout& from,
                                            const DeviceFormat& to, size_t length, std::string& why) {
    std::unique_ptr<SDL_AudioStream, StreamFree> stream(
        SDL_NewAudioStream(from.format, static_cast<Uint8>(from.channels), from.rate, to.format,
                           static_cast<Uint8>(to.channels), to.rate));
    if (!stream) {
        why = std::string("it cannot be converted: ") + SDL_GetError();
        return std::nullopt;
    }
    // Room for the sound and twice the silent tail once converted; more output than that makes
    // drain() fail instead of growing without end.
    const size_t limit = length + static_cast<size_t>(convertedBytes(2 * kTailFrames, from, to));
    std::vector<uint8_t> out;
    out.reserve(length);
    auto drain = [&] {
        while (int ready = SDL_AudioStreamAvailable(stream.get())) {
            size_t at = out.size();
            if (at + static_cast<size_t>(ready) > limit) return false;
            out.resize(at + static_cast<size_t>(ready));
            int got = SDL_AudioStreamGet(stream.get(), out.data() + at, ready);
            // The buffer was enlarged by what SDL said was ready and is cut back to what it really
            // gave; an error, being negative, counts as nothing.
            out.resize(at + static_cast<size_t>(std::max(got, 0)));
            // Without this a read that gives nothing would repeat for ever while bytes are still
            // reported ready.
            if (got <= 0) break;
        }
        return true;
    };
    // A block holds whole frames only: with 6-byte frames 65536 % 6 is 4, so blocks are 65532
    // bytes.
    const size_t block = 65536 - 65536 % from.frameBytes;
    for (size_t at = 0; at < samples.size(); at += block) {
        const size_t length = std::min(block, samples.size() - at);
        if (SDL_AudioStreamPut(stream.get(), samples.data() + at, static_cast<int>(length)) != 0 ||
            !drain()) {
            why = "it cannot be converted";
            return std::nullopt;
        }
    }
    // Silence is 0x80 for unsigned 8-bit samples, whose middle is 128, and zero for the signed and
    // float formats.
    const std::vector<uint8_t> tail(kTailFrames * from.frameBytes, from.format == AUDIO_U8 ? 0x80 : 0);
    // The flush comes after the silence, as SDL may hold back input until then, and the last drain
    // collects the rest.
    if (SDL_AudioStreamPut(stream.get(), tail.data(), static_cast<int>(tail.size())) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0 || !drain()) {
        why = "it cannot be converted";
        return std::nullopt;
    }
    // Cuts off the silence that came through after the sound; a result that is already shorter
    // stays as it is.
    out.resize(std::min(out.size(), length));
    return out;
}

} // namespace

std::optional<WavFile> checkWav(std::vector<uint8_t> bytes, const DeviceFormat& device, std::string& why) {
    const std::span<const uint8_t> file(bytes);
    if (file.size() < 12 || !named(file, 0, "RIFF") || !named(file, 8, "WAVE")) {
        why = file.empty() ? "the file is empty" : "not a WAV file";
        return std::nullopt;
    }
    // The RIFF size is often wrong; the chunks are walked to the real end of the file instead.
    std::optional<std::span<const uint8_t>> fmt;
    // Kept as an offset into the file, so it still holds after the bytes are moved into the
    // result.
    std::optional<size_t> dataAt;
    size_t dataBytes = 0, at = 12;
    // Stops once both chunks are found, so damage after them does not matter. Each round needs the
    // 8 bytes of a chunk's name and length.
    while (at + 8 <= file.size() && !(fmt && dataAt)) {
        const size_t body = at + 8;
        const size_t length = le32(file, at + 4);
        // The loop condition makes sure that body is not beyond the end, so the subtraction cannot
        // wrap, whatever length the file claims.
        if (length > file.size() - body) {
            why = named(file, at, "data") ? "its data chunk runs past the end of the file"
                                          : "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (!fmt && named(file, at, "fmt ")) fmt = file.subspan(body, length);
        if (!dataAt && named(file, at, "data")) {
            dataAt = body;
            dataBytes = length;
        }
        // Chunks begin at even offsets, so an odd one is followed by a pad byte: a body at 20 with
        // 5 bytes puts the next chunk at 26.
        at = body + length + (length & 1);
    }
    if (!fmt || !dataAt) {
        why = !fmt ? "it has no fmt chunk" : "it has no data chunk";
        return std::nullopt;
    }
    std::optional<Layout> layout = readLayout(*fmt, why);
    if (!layout) return std::nullopt;
    // Whole frames only: 10 bytes of 4-byte frames count as 2, and the last 2 bytes are left out
    // of the result's dataBytes.
    const uint64_t frames = dataBytes / layout->frameBytes;
    if (frames == 0) {
        why = "it holds no samples";
        return std::nullopt;
    }
    // The limit is on the converted size, worked out before anything is converted, so a small file
    // that would grow too large for this device is refused too.
    if (convertedBytes(frames, *layout, device) > kMaxSoundBytes) {
        why = "it is too long (" + std::to_string(frames / static_cast<uint64_t>(layout->rate)) + " s)";
        return std::nullopt;
    }
    return WavFile{std::move(bytes), *dataAt,          static_cast<size_t>(frames * layout->frameBytes),
                   layout->format,   layout->channels, layout->rate};
}

std::optional<std::vector<uint8_t>> convertWav(const WavFile& wav, const DeviceFormat& device,
                                               std::string& why) {
    // The frame size is not stored in WavFile and is worked out again. It is zero for a WavFile
    // that was never filled in, so wav has to come from checkWav.
    const Layout layout{wav.format, wav.channels, wav.rate,
                        static_cast<size_t>(wav.channels) * SDL_AUDIO_BITSIZE(wav.format) / 8};
    const uint64_t frames = wav.dataBytes / layout.frameBytes;
    return convert(std::span(wav.bytes).subspan(wav.dataAt, wav.dataBytes), layout, device,
                   static_cast<size_t>(convertedBytes(frames, layout, device)), why);
}

std::optional<std::vector<uint8_t>> decodeWav(std::span<const uint8_t> file, const DeviceFormat& device,
                                              std::string& why) {
    // checkWav takes over a vector of its own, so the caller's bytes are copied and need not
    // outlive the call.
    std::optional<WavFile> wav = checkWav(std::vector<uint8_t>(file.begin(), file.end()), device, why);
    if (!wav) return std::nullopt;
    return convertWav(*wav, device, why);
}

} // namespace zarnavel::sdl
