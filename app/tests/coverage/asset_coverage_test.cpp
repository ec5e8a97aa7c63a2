// Every picture and sound that a screen asks for is in the asset catalogue, and every catalogue file was made
// and opens, read as the desktop host reads it.
#include "app/all_assets.h"
#include "app/tests/coverage/course_walk.h"
#include "assets/catalogue.h"
#include "host/sdl/file_bytes.h"
#include "host/sdl/picture_files.h"
#include "host/sdl/wav_sound.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>

namespace zarnavel {
namespace {

namespace fs = std::filesystem;

TEST(AssetCoverage, EveryFileAScreenAsksForIsInTheCatalogue) {
    assets::Catalogue catalogue;
    addAllAssets(catalogue);
    const CourseWalk& asked = courseWalk();
    // These floors keep the loops below from passing on an empty walk.
    EXPECT_GT(asked.pictures.size(), 50u);
    EXPECT_GT(asked.sounds.size(), 10u);
    for (const auto& [name, screen] : asked.pictures) {
        const assets::Entry* entry = catalogue.find(name);
        EXPECT_TRUE(entry && entry->kind == assets::EntryKind::Picture)
            << "a walk from " << screen << " shows " << name;
    }
    for (const auto& [name, screen] : asked.sounds) {
        const assets::Entry* entry = catalogue.find(name);
        // Silent entries count as known sounds here: a screen may ask for one although the pack
        // holds no file for it.
        EXPECT_TRUE(entry && entry->kind != assets::EntryKind::Picture)
            << "a walk from " << screen << " plays " << name;
    }
}

TEST(AssetCoverage, NoFileThatTheScreensAskForIsNamedOnTheTerminal) {
    // The desktop host names each file it cannot use; a course as built asks for none of those.
    for (const auto& [name, why] : courseWalk().unusable)
        ADD_FAILURE() << name << ": " << why;
    // The map keeps each name once, so this counts different sound files, not plays. Without it, a
    // walk that heard almost nothing would leave the unusable list empty and pass.
    EXPECT_GT(courseWalk().sounds.size(), 1000u) << "the walks played the lessons";
}

// A recording is followed when it starts in the same step as an English caption changes. The
// visible labels then have 3000 ms to hold all its words, each as often as it is said: "It's a"
// passes if it grows into the whole sentence in time. A recording closed early is dropped, and one
// still waiting when the walk ends is reported.
TEST(AssetCoverage, EveryCaptionShownWithARecordingSaysWhatTheRecordingSays) {
    for (const std::string& unsaid : courseWalk().unsaidCaptions)
        ADD_FAILURE() << unsaid;
}

TEST(AssetCoverage, EveryCatalogueFileWasMadeAndOpens) {
    assets::Catalogue catalogue;
    addAllAssets(catalogue);
    fs::path pack = ZARNAVEL_PACK_DIR;
    sdl::PictureFiles pictures;
    for (const assets::Entry& entry : catalogue.entries()) {
        fs::path file = pack / entry.outputPath();
        SCOPED_TRACE(entry.relPath);
        // A silent entry is the reverse case: a file at its path is the failure.
        if (entry.kind == assets::EntryKind::Silent) {
            EXPECT_FALSE(fs::exists(file));
        } else if (entry.kind == assets::EntryKind::Picture) {
            // The cast gives null both for a failed load and for a picture of another type, so one
            // assertion covers both before the size is read. As an ASSERT it ends the whole test
            // at the first bad picture.
            auto picture = std::dynamic_pointer_cast<const sdl::FilePicture>(pictures.load(file.string()));
            ASSERT_TRUE(picture) << "missing or unreadable";
            EXPECT_EQ(picture->width(), entry.width);
            EXPECT_EQ(picture->height(), entry.height);
        } else {
            std::string why;
            auto bytes = sdl::readFileBytes(file.string(), sdl::kMaxSoundFileBytes, why);
            // The bytes are moved out only if the read succeeded, and either step can leave its
            // reason in why.
            EXPECT_TRUE(bytes && sdl::checkWav(std::move(*bytes), sdl::DeviceFormat{}, why))
                << "the program cannot play it: " << why;
            // libsndfile needs the format field zeroed before it opens a file for reading.
            SF_INFO info{};
            SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
            ASSERT_NE(sound, nullptr) << "missing or unreadable";
            // A second reader checks what the host's answer does not spell out: the file is 16-bit
            // PCM WAV and holds at least one frame.
            EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
            EXPECT_GT(info.frames, 0);
            sf_close(sound);
        }
    }
}

TEST(AssetCoverage, TheWholePackHasTheSharedFiles) {
    assets::Catalogue c;
    addAllAssets(c);
    // Catalogue names start with a backslash and use it as separator, unlike the paths on disk.
    for (const char* path :
         {"\\hako\\start.jpg", "\\hako\\starton.jpg", "\\hako\\tojiru.jpg", "\\hako\\tojiruon.jpg",
          "\\hako\\hako1.jpg", "\\hako\\hako5.jpg", "\\hako\\kuchitoji.jpg", "\\hako\\dicopn.jpg",
          "\\hako\\hajimeon.jpg", "\\hako\\bye.jpg", "\\ongen\\top.wav", "\\ongen\\ending.wav"})
        EXPECT_NE(c.find(path), nullptr) << path;
    EXPECT_EQ(c.find("\\hako\\kuchitojion.jpg"), nullptr) << "no screen presses the closed mouth";
}

} // namespace
} // namespace zarnavel
