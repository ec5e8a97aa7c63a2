// Every picture and sound that a screen asks for is in the asset catalogue, and every catalogue file was made
// and opens, read as the desktop host reads it.
#include "app/all_assets.h"
#include "app/all_screens.h"
#include "app/tests/coverage/coverage_walks.h"
#include "assets/catalogue.h"
#include "host/headless/harness.h"
#include "host/headless/random_child.h"
#include "host/sdl/file_bytes.h"
#include "host/sdl/picture_files.h"
#include "host/sdl/wav_sound.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <map>
#include <set>

namespace zarnavel {
namespace {

namespace fs = std::filesystem;

/// What the screens asked for, each with the screen the first walk that asked for it started on.
struct Asked {
    std::map<std::string, std::string> pictures, sounds;
};

void collect(const headless::Harness& h, const std::string& id, Asked& asked) {
    for (const std::string& name : h.picturesAsked())
        asked.pictures.emplace(name, id);
    for (const std::string& name : h.opened())
        if (!name.empty()) asked.sounds.emplace(name, id);
}

Asked playEveryScreen() {
    Asked asked;
    std::vector<std::string> ids;
    {
        headless::Harness probe;
        registerAllScreens(probe.runtime());
        ids = probe.runtime().screenIds();
    }
    for (const std::string& id : ids) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            headless::Harness h;
            registerAllScreens(h.runtime());
            h.show(id);
            headless::RandomChild(h, seed * 7919u + static_cast<unsigned>(std::hash<std::string>{}(id)))
                .play(120);
            collect(h, id, asked);
        }
    }
    for (const CoverageWalk& walk : allCoverageWalks()) {
        headless::Harness h;
        registerAllScreens(h.runtime());
        h.show(walk.screen);
        walk.walk(h);
        collect(h, walk.screen, asked);
    }
    return asked;
}

TEST(AssetCoverage, EveryFileAScreenAsksForIsInTheCatalogue) {
    assets::Catalogue catalogue;
    addAllAssets(catalogue);
    Asked asked = playEveryScreen();
    EXPECT_GT(asked.pictures.size(), 50u);
    EXPECT_GT(asked.sounds.size(), 10u);
    for (const auto& [name, screen] : asked.pictures) {
        const assets::Entry* entry = catalogue.find(name);
        EXPECT_TRUE(entry && entry->kind == assets::EntryKind::Picture)
            << "a walk from " << screen << " shows " << name;
    }
    for (const auto& [name, screen] : asked.sounds) {
        const assets::Entry* entry = catalogue.find(name);
        EXPECT_TRUE(entry && entry->kind != assets::EntryKind::Picture)
            << "a walk from " << screen << " plays " << name;
    }
}

TEST(AssetCoverage, EveryCatalogueFileWasMadeAndOpens) {
    assets::Catalogue catalogue;
    addAllAssets(catalogue);
    fs::path pack = ZARNAVEL_PACK_DIR;
    sdl::PictureFiles pictures;
    for (const assets::Entry& entry : catalogue.entries()) {
        fs::path file = pack / entry.outputPath();
        SCOPED_TRACE(entry.relPath);
        if (entry.kind == assets::EntryKind::Silent) {
            EXPECT_FALSE(fs::exists(file));
        } else if (entry.kind == assets::EntryKind::Picture) {
            auto picture = std::dynamic_pointer_cast<const sdl::FilePicture>(pictures.load(file.string()));
            ASSERT_TRUE(picture) << "missing or unreadable";
            EXPECT_EQ(picture->width(), entry.width);
            EXPECT_EQ(picture->height(), entry.height);
        } else {
            std::string why;
            auto bytes = sdl::readFileBytes(file.string(), sdl::kMaxSoundFileBytes, why);
            EXPECT_TRUE(bytes && sdl::checkWav(std::move(*bytes), sdl::DeviceFormat{}, why))
                << "the program cannot play it: " << why;
            SF_INFO info{};
            SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
            ASSERT_NE(sound, nullptr) << "missing or unreadable";
            EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
            EXPECT_GT(info.frames, 0);
            sf_close(sound);
        }
    }
}

TEST(AssetCoverage, TheWholePackHasTheSharedFiles) {
    assets::Catalogue c;
    addAllAssets(c);
    for (const char* path :
         {"\\hako\\start.jpg", "\\hako\\starton.jpg", "\\hako\\tojiru.jpg", "\\hako\\tojiruon.jpg",
          "\\hako\\hako1.jpg", "\\hako\\hako5.jpg", "\\hako\\kuchitoji.jpg", "\\hako\\dicopn.jpg",
          "\\hako\\hajimeon.jpg", "\\hako\\bye.jpg", "\\ongen\\top.wav", "\\ongen\\ending.wav"})
        EXPECT_NE(c.find(path), nullptr) << path;
    EXPECT_EQ(c.find("\\hako\\kuchitojion.jpg"), nullptr) << "no screen presses the closed mouth";
}

} // namespace
} // namespace zarnavel
