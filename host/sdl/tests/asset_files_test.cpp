// The desktop host's checks on the files it loads: what each kind of bad file gets, and that good files
// of every layout come through.
#include "host/sdl/file_bytes.h"
#include "host/sdl/jpeg_picture.h"
#include "host/sdl/wav_sound.h"

#include "art/jpeg.h"
#include "test_support/process.h"
#include "test_support/wav_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace zarnavel::sdl {
namespace {

namespace fs = std::filesystem;
using test_support::toneWav;
using test_support::WavShape;

std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Overwrites `width` bytes in place, lowest byte first, as WAV fields are stored: 0x7FFFFFFF over
// 4 bytes becomes FF FF FF 7F. The bytes must already exist, since the string is not grown.
void putLe(std::string& bytes, size_t at, uint32_t value, int width) {
    for (int k = 0; k < width; ++k)
        bytes[at + k] = static_cast<char>(value >> (8 * k) & 0xFF);
}

// Gives each test an empty folder of its own and removes it afterwards. The process id in the name
// keeps test processes running at the same time apart.
class AssetFilesTest : public ::testing::Test {
  protected:
    AssetFilesTest() { fs::create_directories(folder); }
    ~AssetFilesTest() override { fs::remove_all(folder); }
    std::string file(const char* name) const { return (folder / name).string(); }

    fs::path folder = fs::temp_directory_path() / ("asset_files_test_" + std::to_string(::getpid()));
};

// Most cases damage one field or cut one sound recording short, so the refusal can be traced to
// that change. The offsets count from the start of a plain 44-byte header: 16 is the fmt chunk's
// size, 20 the format tag, 22 the channels, 24 the rate, 32 the block size, 34 the bits and 40 the
// data size.
TEST_F(AssetFilesTest, ABadRecordingIsRefusedWithItsReason) {
    const std::string good = toneWav(0.1);
    auto with = [&good](size_t at, uint32_t value, int width) {
        std::string bytes = good;
        putLe(bytes, at, value, width);
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
        const char* why;
    };
    // Cutting at 36 keeps the 12-byte RIFF header and the whole fmt chunk, 8 + 16 bytes, and
    // nothing of the data chunk. A data size of 1 is less than one 16-bit sample. The last
    // recording has only 400 * 1000 = 400000 frames in the file, but would need 17640000 at 44100
    // Hz.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"text", "just some words, long enough to be read", "not a WAV file"},
        {"cut in its data", good.substr(0, good.size() / 2), "data chunk runs past the end"},
        {"a data chunk longer than the file", with(40, 0x7FFFFFFF, 4), "data chunk runs past the end"},
        {"a fmt chunk longer than the file", with(16, 0xFFFFFFF0, 4), "a chunk runs past the end"},
        {"no data chunk", good.substr(0, 36), "no data chunk"},
        {"ADPCM", with(20, 2, 2), "format (tag 2, 16 bits) cannot be played"},
        {"24 bits", with(34, 24, 2), "format (tag 1, 24 bits) cannot be played"},
        {"no channels", with(22, 0, 2), "0 channels"},
        {"500 Hz", with(24, 500, 4), "at 500 Hz"},
        {"a block size that does not fit", with(32, 3, 2), "does not add up"},
        {"no samples", with(40, 1, 4), "holds no samples"},
        {"hours at 1 kHz", toneWav(400, {.rate = 1000}), "too long"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(decodeWav(bytesOf(c.bytes), DeviceFormat{}, why)) << c.what;
        // Looks for a part of the message, so the wording around it may change without breaking
        // the test.
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
    }
}

// Runs mono and stereo, 8, 16 and 32 bits, integer and float (tag 3) through the decoder, and
// checks length, whole frames and loudness in the device's format.
TEST_F(AssetFilesTest, RecordingsOfEveryPlayableLayoutComeOutInTheDevicesFormat) {
    struct Case {
        WavShape shape;
        double seconds;
    };
    const Case cases[] = {
        {{}, 0.5},                                         // the pack's voices
        {{.rate = 22050}, 0.5},                            // its music
        {{.channels = 2, .rate = 11025, .bits = 8}, 0.25}, // old 8-bit stereo
        {{.tag = 3, .channels = 2, .rate = 48000, .bits = 32}, 0.25},
        {{.channels = 1, .rate = 44100, .bits = 32}, 0.25},
    };
    const DeviceFormat device; // 44.1 kHz, 16 bits, stereo
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shape.rate) + " Hz, " + std::to_string(c.shape.bits) + " bits");
        std::string why;
        auto samples = decodeWav(bytesOf(toneWav(c.seconds, c.shape)), device, why);
        ASSERT_TRUE(samples) << why;
        // A frame is 4 bytes, two channels of 16 bits, so half a second at 44100 Hz is 22050
        // frames or 88200 bytes. The tolerance of 0.01 s leaves room for 441 frames gained or lost
        // in resampling.
        const double frames = static_cast<double>(samples->size()) / 4;
        EXPECT_NEAR(frames / device.rate, c.seconds, 0.01);
        EXPECT_EQ(samples->size() % 4, 0u);
        int16_t loudest = 0;
        // Rebuilds each 16-bit sample from its low and high byte. The peak should be near 32768 /
        // 4 = 8192; a wrong reading of the bit depth or of float samples would miss it widely.
        for (size_t at = 0; at + 1 < samples->size(); at += 2)
            loudest =
                std::max<int16_t>(loudest, static_cast<int16_t>((*samples)[at] | (*samples)[at + 1] << 8));
        EXPECT_NEAR(loudest, 8192, 800) << "the tone at a quarter of full scale";
    }

    // A wrong RIFF size and a chunk before the data are common and harmless.
    std::string listed = toneWav(0.1);
    putLe(listed, 4, 12, 4);
    // The inserted chunk sits between fmt and data: 8 bytes of header, 5 of content and the pad
    // byte that an odd size calls for, 14 in all. The length is passed because the text contains
    // zero bytes, which would end it early.
    listed.insert(36, std::string("LIST\x05\x00\x00\x00zarnv\x00", 14));
    std::string why;
    EXPECT_TRUE(decodeWav(bytesOf(listed), device, why)) << why;
}

// Checks a good picture first, then changed copies of it: a claimed size beyond the limits is
// refused, while a smaller lie or missing picture data still gives a surface.
TEST_F(AssetFilesTest, APictureIsDecodedAsFarAsItGoesUnlessItsHeaderClaimsTooMuch) {
    // Orange with a speckle, so that most of the file is picture data rather than header.
    art::Bitmap orange{120, 80, std::vector<uint32_t>(120 * 80, 0xFFF08020)};
    // Every seventh pixel gets a scrambled colour, and the OR keeps it opaque. The other six in
    // seven stay orange for the colour count below.
    for (size_t k = 0; k < orange.pixels.size(); k += 7)
        orange.pixels[k] = 0xFF000000 | static_cast<uint32_t>(k * 2654435761u >> 8);
    ASSERT_TRUE(art::saveJpeg(orange, file("orange.jpg")));
    const std::string good = test_support::readFile(file("orange.jpg"));
    std::string why;
    SurfaceHandle picture = decodeJpeg(bytesOf(good), why);
    ASSERT_TRUE(picture) << why;
    EXPECT_EQ(picture->w, 120);
    EXPECT_EQ(picture->h, 80);
    int orangeish = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) {
            // The pitch is in bytes and may exceed the row's width, so it is divided by 4 to step
            // in pixels.
            const uint32_t pixel = static_cast<const uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x];
            ASSERT_EQ(pixel >> 24, 0xFFu) << "opaque";
            orangeish += std::abs(int(pixel >> 16 & 0xFF) - 0xF0) < 40 &&
                         std::abs(int(pixel >> 8 & 0xFF) - 0x80) < 40 &&
                         std::abs(int(pixel & 0xFF) - 0x20) < 40;
        }
    // JPEG is lossy and the speckle bleeds into its neighbours, so each channel may be off by up
    // to 39 and only more than 4800 of the 9600 pixels must match.
    EXPECT_GT(orangeish, 120 * 80 / 2) << "in its colours";

    // The frame header (FF C0) holds the height, then the width, big-endian.
    const size_t frame = good.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // After the marker's 2 bytes come a 2-byte length and a 1-byte precision, which puts the
    // height at 5 and the width at 7. A side of 60000, 0xEA60, is written as EA 60.
    auto sized = [&](uint16_t width, uint16_t height) {
        std::string bytes = good;
        bytes[frame + 5] = static_cast<char>(height >> 8),
                      bytes[frame + 6] = static_cast<char>(height & 0xFF);
        bytes[frame + 7] = static_cast<char>(width >> 8), bytes[frame + 8] = static_cast<char>(width & 0xFF);
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
        const char* why; // empty: shown
    };
    // 8200 by 100 is only 820000 pixels, so there the side is what is refused; 2100 by 2100 has
    // far shorter sides but 4410000 pixels. Cutting 20 bytes after the frame marker ends the file
    // before its picture data begins.
    const Case cases[] = {
        {"60000 by 60000", sized(60000, 60000), "claims 60000 by 60000 pixels"},
        {"a side too long", sized(8200, 100), "claims 8200 by 100"},
        {"too many pixels", sized(2100, 2100), "claims 2100 by 2100"},
        {"a lie within the limits", sized(400, 300), ""},
        {"cut in its picture data", good.substr(0, good.size() * 2 / 3), ""},
        {"its headers alone", good.substr(0, frame + 20), "missing SOS marker"},
        {"empty", "", "empty"},
        {"not a JPEG", "GIF89a and then some more bytes", "Not a JPEG file"},
    };
    for (const Case& c : cases) {
        std::string said;
        SurfaceHandle decoded = decodeJpeg(bytesOf(c.bytes), said);
        if (*c.why) {
            EXPECT_FALSE(decoded) << c.what;
            EXPECT_NE(said.find(c.why), std::string::npos) << c.what << ": " << said;
        } else {
            EXPECT_TRUE(decoded) << c.what << ": " << said;
        }
    }
}

// Checks that the reader takes a plain file up to and including the limit, and names the reason
// for everything else.
TEST_F(AssetFilesTest, OnlyARegularFileOfBoundedSizeIsRead) {
    test_support::writeBytes(file("small"), "twelve bytes");
    ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    std::string why;
    // The file is exactly 12 bytes long, so this limit just admits it, and the limit of 11 in the
    // cases below just refuses it.
    auto small = readFileBytes(file("small"), 12, why);
    ASSERT_TRUE(small) << why;
    EXPECT_EQ(std::string(small->begin(), small->end()), "twelve bytes");
    struct Case {
        const char* name;
        size_t limit;
        const char* why;
    };
    const Case cases[] = {{"missing", 100, "No such file"},
                          {"pipe", 100, "not a file"}, // opening it must not wait for a writer
                          {"folder", 100, "not a file"},
                          {"small", 11, "larger than"}};
    for (const Case& c : cases) {
        // Cleared so that a message left by the case before cannot satisfy this one.
        why.clear();
        EXPECT_FALSE(readFileBytes(file(c.name), c.limit, why)) << c.name;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
    }
}

} // namespace
} // namespace zarnavel::sdl
