/*
 * Runs xwd on a display's root window, decodes the dump into 0xRRGGBB pixels, counts pixels near a
 * colour, and encodes a picture as PNG by hand. screenshot() hands the child's standard output to
 * parseXwd(). savePng() builds the raw rows, wraps them in a zlib stream and puts that into
 * chunks. The helpers share no state and work on byte strings, with the checksums taken over
 * exactly the bytes that the format names.
 */
#include "test_support/screenshot.h"

#include "test_support/process.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace zarnavel::test_support {

namespace {

// There is no bounds check, so the caller makes sure that at + 3 lies inside the data. Going
// through unsigned char keeps bytes from 0x80 up from being sign-extended.
uint32_t bigEndian(const std::string& data, size_t at) {
    auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(data[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// Counts the zero bits below the lowest set bit: 0xFF0000 gives 16. Testing the mask itself ends
// the loop for a zero mask, which gives 0.
int shiftOf(uint32_t mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

void putBigEndian(std::string& out, uint32_t value) {
    for (int shift : {24, 16, 8, 0})
        out += static_cast<char>(value >> shift & 0xFF);
}

// Goes bit by bit without a table. 0u - (crc & 1) is all ones when the low bit is set and zero
// otherwise, so the constant is mixed in only for a set bit.
uint32_t crc32(const std::string& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

uint32_t adler32(const std::string& data) {
    uint32_t a = 1, b = 0;
    for (unsigned char byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// The length counts the body alone, while the checksum covers the type and the body, hence the
// joined string.
void putChunk(std::string& png, const std::string& type, const std::string& body) {
    putBigEndian(png, static_cast<uint32_t>(body.size()));
    const std::string typed = type + body;
    png += typed;
    putBigEndian(png, crc32(typed));
}

} // namespace

// The tolerance is inclusive and applies to each channel alone: with 0x808080 and 8, 0x888078
// counts and 0x898080 does not.
int Screenshot::count(int left, int top, int w, int h, uint32_t rgb, int tolerance) const {
    int n = 0;
    for (int y = std::max(top, 0); y < std::min(top + h, height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + w, width); ++x) {
            uint32_t p = at(x, y);
            bool near = true;
            for (int shift : {16, 8, 0})
                near = near && std::abs(int((p >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) <= tolerance;
            n += near;
        }
    return n;
}

std::optional<Screenshot> parseXwd(const std::string& data) {
    // Must come before the header is read: field() goes as far as word 19, bytes 76 to 79.
    if (data.size() < 100) return std::nullopt;
    auto field = [&](int k) { return bigEndian(data, size_t(k) * 4); };
    const uint32_t headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7);
    const uint32_t bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    const uint32_t masks[3] = {field(14), field(15), field(16)};
    // The shifts bring each channel down to bit 0, whatever order the masks have. With red in
    // 0x0000FF and blue in 0xFF0000, the pixel 0x112233 comes out as 0x332211.
    const int shifts[3] = {shiftOf(masks[0]), shiftOf(masks[1]), shiftOf(masks[2])};
    // The pixels follow the header and a colour map of 12 bytes an entry: a header of 107 bytes
    // and 256 colours put them at 3179.
    const size_t start = headerSize + size_t(colours) * 12;
    // The loops below read through raw pointers, so a dump shorter than its header promises is
    // turned down here. A row may be longer than its pixels; the rest is padding.
    if (bitsPerPixel != 32 || bytesPerLine < size_t(width) * 4 ||
        data.size() < start + size_t(bytesPerLine) * height)
        return std::nullopt;
    // Plain pointers: the tests run unoptimised, and a screenshot is 786,432 pixels.
    Screenshot shot{static_cast<int>(width), static_cast<int>(height), {}};
    shot.pixels.resize(size_t(width) * height);
    uint32_t* out = shot.pixels.data();
    for (uint32_t y = 0; y < height; ++y) {
        const auto* in =
            reinterpret_cast<const unsigned char*>(data.data()) + start + size_t(y) * bytesPerLine;
        for (uint32_t x = 0; x < width; ++x, in += 4) {
            const uint32_t p = byteOrder == 0 ? in[0] | in[1] << 8 | in[2] << 16 | uint32_t(in[3]) << 24
                                              : in[3] | in[2] << 8 | in[1] << 16 | uint32_t(in[0]) << 24;
            *out++ = ((p & masks[0]) >> shifts[0] & 0xFF) << 16 | ((p & masks[1]) >> shifts[1] & 0xFF) << 8 |
                     ((p & masks[2]) >> shifts[2] & 0xFF);
        }
    }
    return shot;
}

std::optional<Screenshot> screenshot(const std::string& display) {
    Outcome run = runToEnd({.argv = {"xwd", "-root", "-silent", "-display", display}}, milliseconds(10'000));
    // An empty status, from a run that was out of time, also differs from 0 and counts as a
    // failure.
    if (run.status != 0) return std::nullopt;
    return parseXwd(run.out);
}

bool savePng(const Screenshot& shot, const std::string& path) {
    if (shot.width <= 0 || shot.height <= 0) return false;
    // Each row: filter type 0, then red, green and blue.
    std::string rows;
    // For 1024 by 768 this is 768 * 3073 = 2,360,064 bytes.
    rows.reserve(static_cast<size_t>(shot.height) * (1 + 3 * size_t(shot.width)));
    for (int y = 0; y < shot.height; ++y) {
        rows += '\0';
        for (int x = 0; x < shot.width; ++x)
            for (int shift : {16, 8, 0})
                rows += static_cast<char>(shot.at(x, y) >> shift & 0xFF);
    }
    // A zlib stream of stored deflate blocks, at most 65535 bytes each.
    std::string stream = "\x78\x01";
    for (size_t at = 0; at < rows.size(); at += 65535) {
        const auto length = static_cast<uint16_t>(std::min<size_t>(65535, rows.size() - at));
        // Only the last block carries the final flag. Those 2,360,064 bytes make 36 full blocks
        // and a last one of 804.
        stream += static_cast<char>(at + length == rows.size() ? 1 : 0);
        // Each block states its length and then the complement, both low byte first, unlike the
        // big-endian numbers in the rest of the file.
        for (uint16_t half : {length, static_cast<uint16_t>(~length)}) {
            stream += static_cast<char>(half & 0xFF);
            stream += static_cast<char>(half >> 8);
        }
        stream.append(rows, at, length);
    }
    // The checksum is over the rows themselves, not over the blocks with their headers.
    putBigEndian(stream, adler32(rows));

    std::string header;
    putBigEndian(header, static_cast<uint32_t>(shot.width));
    putBigEndian(header, static_cast<uint32_t>(shot.height));
    // The explicit length is needed because the bytes include zeros, at which a plain literal
    // would end.
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits a channel, RGB, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", stream);
    putChunk(png, "IEND", "");
    std::ofstream out(path, std::ios::binary);
    out << png;
    // Flushing first lets a late write error reach the result; a file that could not be opened
    // gives false too.
    return static_cast<bool>(out.flush());
}

} // namespace zarnavel::test_support
