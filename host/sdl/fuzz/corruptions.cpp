#include "host/sdl/fuzz/corruptions.h"

#include "art/jpeg.h"
#include "art/keys.h"
#include "art/render.h"
#include "test_support/process.h"
#include "test_support/wav_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <jpeglib.h>
#include <random>

namespace zarnavel::sdl::fuzz {

namespace {

using test_support::toneWav;
using test_support::WavShape;
using Random = std::mt19937_64;

size_t below(Random& random, size_t n) {
    return n == 0 ? 0 : static_cast<size_t>(random() % n);
}

std::string jpegOf(const art::Bitmap& bitmap, const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name;
    art::saveJpeg(bitmap, path);
    return test_support::readFile(path);
}

/// Progressive files decode scan by scan into a buffer of the whole picture: a path of its own.
std::string progressiveJpegOf(const art::Bitmap& bitmap) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(bitmap.width);
    info.image_height = static_cast<JDIMENSION>(bitmap.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(bitmap.width) * 3);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const uint32_t p = bitmap.pixels[static_cast<size_t>(y) * bitmap.width + x];
            row[x * 3] = static_cast<unsigned char>(p >> 16);
            row[x * 3 + 1] = static_cast<unsigned char>(p >> 8);
            row[x * 3 + 2] = static_cast<unsigned char>(p);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

void putLe(std::string& bytes, size_t at, uint32_t value, int width) {
    for (int k = 0; k < width && at + k < bytes.size(); ++k)
        bytes[at + k] = static_cast<char>(value >> (8 * k) & 0xFF);
}

void putBe16(std::string& bytes, size_t at, uint32_t value) {
    if (at + 1 >= bytes.size()) return;
    bytes[at] = static_cast<char>(value >> 8 & 0xFF);
    bytes[at + 1] = static_cast<char>(value & 0xFF);
}

/// A value a lying header might hold.
uint32_t lie(Random& random, size_t fileSize) {
    const uint32_t lies[] = {0,
                             1,
                             2,
                             3,
                             0xFFFF,
                             0x7FFFFFFF,
                             0xFFFFFFFF,
                             static_cast<uint32_t>(fileSize + 1),
                             static_cast<uint32_t>(fileSize * 2),
                             static_cast<uint32_t>(fileSize * 1000),
                             static_cast<uint32_t>(random())};
    return lies[below(random, std::size(lies))];
}

void flipBits(std::string& bytes, Random& random, std::string& how) {
    const size_t flips = 1 + below(random, 8);
    for (size_t k = 0; k < flips && !bytes.empty(); ++k) {
        // Half the flips land in the headers, where they matter most.
        const size_t at = below(random, random() % 2 ? std::min<size_t>(bytes.size(), 700) : bytes.size());
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(random, 8)));
    }
    how += " flipped " + std::to_string(flips) + " bits;";
}

void cut(std::string& bytes, Random& random, std::string& how) {
    bytes.resize(below(random, bytes.size()));
    how += " cut at " + std::to_string(bytes.size()) + ";";
}

void splice(std::string& bytes, const std::vector<SeedFile>& files, Random& random, std::string& how) {
    const SeedFile& other = files[below(random, files.size())];
    const size_t head = below(random, bytes.size() + 1), tail = below(random, other.bytes.size() + 1);
    bytes = bytes.substr(0, head) + other.bytes.substr(tail);
    how += " its first " + std::to_string(head) + " bytes on " + other.name + " from " +
           std::to_string(tail) + ";";
}

void lieInWav(std::string& bytes, Random& random, std::string& how) {
    // Offsets in the canonical header; a "data" found further on stands for any later data chunk.
    struct Field {
        const char* name;
        size_t at;
        int width;
    };
    std::vector<Field> fields = {{"RIFF size", 4, 4}, {"fmt size", 16, 4}, {"format", 20, 2},
                                 {"channels", 22, 2}, {"rate", 24, 4},     {"byte rate", 28, 4},
                                 {"block", 32, 2},    {"bits", 34, 2},     {"data size", 40, 4}};
    if (size_t data = bytes.rfind("data"); data != std::string::npos)
        fields.push_back({"last data size", data + 4, 4});
    const Field& field = fields[below(random, fields.size())];
    const uint32_t value = lie(random, bytes.size());
    putLe(bytes, field.at, value, field.width);
    how += std::string(" ") + field.name + " set to " + std::to_string(value) + ";";
}

void lieInJpeg(std::string& bytes, Random& random, std::string& how) {
    // The frame header (SOF0 to SOF2) gives the size; any segment's length may lie too.
    std::vector<size_t> frames, segments;
    for (size_t at = 2; at + 4 < bytes.size(); ++at) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) continue;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker >= 0xC0 && marker <= 0xC2) frames.push_back(at);
        if (marker >= 0xC0 && marker != 0xFF && (marker < 0xD0 || marker > 0xD9)) segments.push_back(at);
    }
    if (!frames.empty() && random() % 3 != 0) {
        const size_t at = frames[below(random, frames.size())];
        const uint32_t sizes[] = {0, 1, 60000, 65535, 8193, 2049, static_cast<uint32_t>(random() & 0xFFFF)};
        const uint32_t height = sizes[below(random, std::size(sizes))],
                       width = sizes[below(random, std::size(sizes))];
        putBe16(bytes, at + 5, height);
        putBe16(bytes, at + 7, width);
        how += " size set to " + std::to_string(width) + " by " + std::to_string(height) + ";";
    } else if (!segments.empty()) {
        const size_t at = segments[below(random, segments.size())];
        const uint32_t length = lie(random, bytes.size()) & 0xFFFF;
        putBe16(bytes, at + 2, length);
        how += " a segment's length set to " + std::to_string(length) + ";";
    } else {
        flipBits(bytes, random, how);
    }
}

void noise(std::string& bytes, const SeedFile& from, Random& random, std::string& how) {
    const size_t size = below(random, 4097);
    bytes.clear();
    // Half of it behind the file's own magic, so the readers look further than the first bytes.
    if (random() % 2)
        bytes =
            from.picture ? std::string("\xFF\xD8\xFF\xE0", 4) : std::string("RIFF\x24\x00\x00\x00WAVE", 12);
    while (bytes.size() < size)
        bytes += static_cast<char>(random() & 0xFF);
    how += " noise of " + std::to_string(bytes.size()) + " bytes;";
}

} // namespace

std::vector<SeedFile> seedFiles() {
    std::vector<SeedFile> files;
    const std::string folder = test_support::makeTemporaryFolder("zarnavel-fuzz-seeds");
    const art::Bitmap close = art::render(art::closeFace(), 61, 61);
    files.push_back({"tojiru.jpg", jpegOf(close, folder, "tojiru.jpg"), true});
    files.push_back({"start.jpg", jpegOf(art::render(art::startFace(), 129, 49), folder, "start.jpg"), true});
    files.push_back({"hosi.jpg", jpegOf(art::render(art::star(true), 72, 58), folder, "hosi.jpg"), true});
    files.push_back(
        {"progressive.jpg", progressiveJpegOf(art::render(art::numeral(7, {200, 60, 30}), 96, 80)), true});
    std::filesystem::remove_all(folder);

    files.push_back({"voice.wav", toneWav(0.08), false});
    files.push_back({"music.wav", toneWav(0.08, {.rate = 22050}), false});
    files.push_back({"stereo8.wav", toneWav(0.05, {.channels = 2, .rate = 11025, .bits = 8}), false});
    files.push_back(
        {"float.wav", toneWav(0.03, {.tag = 3, .channels = 2, .rate = 44100, .bits = 32}), false});
    // A chunk before the data, as many writers put one.
    std::string listed = toneWav(0.05);
    listed.insert(36, std::string("LIST\x05\x00\x00\x00zarnv\x00", 14));
    files.push_back({"listed.wav", listed, false});
    return files;
}

Corruption corrupt(const std::vector<SeedFile>& files, uint64_t seed) {
    Random random(seed);
    Corruption c;
    c.from = &files[below(random, files.size())];
    c.bytes = c.from->bytes;
    // Mostly one change, so that many cases get deep into the decoders; now and then two.
    const size_t steps = random() % 4 == 0 ? 2 : 1;
    for (size_t k = 0; k < steps; ++k) {
        const size_t pick = below(random, 20);
        if (pick < 7)
            flipBits(c.bytes, random, c.how);
        else if (pick < 11)
            cut(c.bytes, random, c.how);
        else if (pick < 14)
            splice(c.bytes, files, random, c.how);
        else if (pick < 18)
            c.from->picture ? lieInJpeg(c.bytes, random, c.how) : lieInWav(c.bytes, random, c.how);
        else
            noise(c.bytes, *c.from, random, c.how);
    }
    return c;
}

} // namespace zarnavel::sdl::fuzz
