#include "art/jpeg.h"
#include "tools/asset_pack/generator.h"
#include "tools/asset_pack/shared_assets.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

namespace assets {
namespace {

namespace fs = std::filesystem;

// The shared files, a spoken recording of each language, and a file meant to stay silent.
Catalogue sampleCatalogue() {
    Catalogue c;
    addSharedAssets(c);
    c.english("\\test\\apple.wav", "apple");
    c.english("\\test\\question.wav", "What time is it?");
    c.japanese("\\test\\hello.wav", "こんにちは");
    c.silent("\\test\\0.wav");
    return c;
}

struct WavInfo {
    bool opened = false;
    int format = 0, channels = 0;
    sf_count_t frames = 0;
    float peak = 0;
};

WavInfo readWav(const fs::path& path) {
    WavInfo info;
    SF_INFO sf{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &sf);
    if (file == nullptr) return info;
    info.opened = true;
    info.format = sf.format;
    info.channels = sf.channels;
    info.frames = sf.frames;
    std::vector<float> samples(static_cast<size_t>(sf.frames * sf.channels));
    sf_read_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    for (float s : samples)
        info.peak = std::max(info.peak, std::abs(s));
    sf_close(file);
    return info;
}

class Pack : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("zarnavel-pack-" + std::to_string(getpid()));
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(Pack, EveryFileIsMadeAndDecodes) {
    Catalogue c = sampleCatalogue();
    PackReport r = makePack(c, dir);
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(r.made, int(c.entries().size()) - 1);
    for (const Entry& e : c.entries()) {
        fs::path file = dir / e.outputPath();
        SCOPED_TRACE(e.relPath);
        if (e.kind == EntryKind::Silent) {
            EXPECT_FALSE(fs::exists(file));
            continue;
        }
        ASSERT_TRUE(fs::is_regular_file(file));
        if (e.kind == EntryKind::Picture) {
            std::optional<art::Bitmap> picture = art::loadJpeg(file.string());
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->width, e.width);
            EXPECT_EQ(picture->height, e.height);
            continue;
        }
        WavInfo wav = readWav(file);
        ASSERT_TRUE(wav.opened);
        EXPECT_EQ(wav.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_GT(wav.frames, 1000);
        EXPECT_LT(wav.peak, 1.0f);
        EXPECT_GT(wav.peak, 0.5f);
    }
}

TEST_F(Pack, OnlyChangedEntriesAreMadeAgain) {
    Catalogue first = sampleCatalogue();
    ASSERT_EQ(makePack(first, dir).failed, 0);
    PackReport again = makePack(first, dir);
    EXPECT_EQ(again.made, 0);
    EXPECT_EQ(again.kept, int(first.entries().size()) - 1);

    fs::remove(dir / "hako" / "hosi.jpg");
    Catalogue changed;
    changed.picture("\\hako\\tojiru.jpg", "close", 61, 61);
    changed.picture("\\hako\\hosi.jpg", "star|on", 137, 137);
    changed.english("\\test\\apple.wav", "an apple");
    changed.japanese("\\test\\hello.wav", "こんにちは");
    PackReport r = makePack(changed, dir);
    EXPECT_EQ(r.made, 3) << "the resized picture, the deleted file and the new text";
    EXPECT_EQ(r.kept, 1);
    EXPECT_EQ(r.removed, int(first.entries().size()) - 1 - 4) << "every file the catalogue dropped";
    EXPECT_FALSE(fs::exists(dir / "ongen" / "yes.wav"));
    EXPECT_EQ(art::loadJpeg((dir / "hako" / "tojiru.jpg").string())->width, 61);
}

} // namespace
} // namespace assets
