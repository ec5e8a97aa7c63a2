/*
 * Fills catalogues by hand and checks what they store, what they refuse and what they can look up
 * again. Paths go in through the adding calls, are brought to one canonical spelling, and come
 * back through entries and find, where an unknown path gives null. A refused entry throws
 * std::invalid_argument and adds nothing. The last tests run addAllAssets on an empty catalogue
 * and carry the stamps of entries through a file and back.
 */
#include "tools/asset_pack/all_assets.h"
#include "tools/asset_pack/catalogue.h"
#include "tools/asset_pack/stamps.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace assets {
namespace {

TEST(Catalogue, PathsAreStoredCanonicalAndFoundInEverySpelling) {
    Catalogue c;
    // The three paths stray from the canonical spelling by a doubled leading backslash, a trailing
    // space and upper case.
    c.picture("\\\\hako\\hosi.jpg", "star|on", 61, 61);
    c.picture("\\abc\\1.jpg ", "letter|A|ff0000", 61, 61);
    c.english("\\Abc\\1.WAV", "A");
    ASSERT_EQ(c.entries().size(), 3u);
    EXPECT_EQ(c.entries()[0].relPath, "\\hako\\hosi.jpg");
    EXPECT_EQ(c.entries()[1].relPath, "\\abc\\1.jpg");
    EXPECT_EQ(c.entries()[2].outputPath(), "abc/1.wav");
    ASSERT_NE(c.find("\\hako\\hosi.jpg"), nullptr);
    // Comparing pointers shows that both spellings reach the same stored entry, so find must clean
    // its argument as the adding calls do.
    EXPECT_EQ(c.find("\\\\hako\\hosi.jpg "), c.find("\\hako\\hosi.jpg"));
    EXPECT_EQ(c.find("\\abc\\1.jpg")->artKey, "letter|A|ff0000");
    EXPECT_EQ(c.find("\\abc\\1.wav")->text, "A");
    EXPECT_EQ(c.find("\\abc\\2.jpg"), nullptr);
}

TEST(Catalogue, APathGivenTwiceIsKeptOnceOrRefused) {
    Catalogue c;
    c.sound("\\ongen\\yes.wav", Synth::Yes);
    // Once cleaned, this path and its sound match the first call, so the repeat is dropped without
    // an error. Another sound on the same path throws.
    c.sound("\\\\ongen\\yes.wav ", Synth::Yes);
    EXPECT_EQ(c.entries().size(), 1u);
    EXPECT_THROW(c.sound("\\ongen\\yes.wav", Synth::No), std::invalid_argument);
    EXPECT_THROW(c.english("\\ONGEN\\Yes.wav", "yes"), std::invalid_argument) << "the same file on disk";
    c.picture("\\hako\\a.jpg", "close", 65, 65);
    // The art key is the same here; the size alone makes the two descriptions conflict.
    EXPECT_THROW(c.picture("\\hako\\a.jpg", "close", 61, 61), std::invalid_argument);
    // yes.wav and a.jpg remain, as a refused call must not leave a half-added entry.
    EXPECT_EQ(c.entries().size(), 2u);
}

TEST(Catalogue, MalformedEntriesAreRefused) {
    Catalogue c;
    EXPECT_THROW(c.picture("hako\\a.jpg", "close", 10, 10), std::invalid_argument) << "no leading backslash";
    EXPECT_THROW(c.picture("\\..\\a.jpg", "close", 10, 10), std::invalid_argument);
    EXPECT_THROW(c.picture("\\hako\\..\\..\\a.jpg", "close", 10, 10), std::invalid_argument);
    EXPECT_THROW(c.picture("\\hako\\a b.jpg", "close", 10, 10), std::invalid_argument);
    EXPECT_THROW(c.picture("\\hako\\あ.jpg", "close", 10, 10), std::invalid_argument);
    EXPECT_THROW(c.picture("\\hako\\a.png", "close", 10, 10), std::invalid_argument);
    EXPECT_THROW(c.picture("\\hako\\a.jpg", "close", 0, 10), std::invalid_argument);
    EXPECT_THROW(c.sound("\\ongen\\a.jpg", Synth::Yes), std::invalid_argument);
    EXPECT_THROW(c.english("\\ongen\\a.wav", "  "), std::invalid_argument);
    EXPECT_THROW(c.picture("\\", "close", 10, 10), std::invalid_argument);
    EXPECT_TRUE(c.entries().empty());
}

TEST(Catalogue, SilentFilesAreKnownButCarryNothing) {
    Catalogue c;
    c.silent("\\romaji\\0.wav");
    ASSERT_NE(c.find("\\romaji\\0.wav"), nullptr);
    EXPECT_EQ(c.find("\\romaji\\0.wav")->kind, EntryKind::Silent);
    // A silent entry occupies its path like any other, so a recording given later for it is a
    // conflict.
    EXPECT_THROW(c.japanese("\\romaji\\0.wav", "あ"), std::invalid_argument);
}

TEST(Catalogue, TheWholePackHasTheSharedFiles) {
    Catalogue c;
    addAllAssets(c);
    for (const char* path :
         {"\\hako\\start.jpg", "\\hako\\starton.jpg", "\\hako\\tojiru.jpg", "\\hako\\tojiruon.jpg",
          "\\hako\\hako1.jpg", "\\hako\\hako5.jpg", "\\hako\\kuchitoji.jpg", "\\hako\\dicopn.jpg",
          "\\hako\\hajimeon.jpg", "\\hako\\bye.jpg", "\\ongen\\top.wav", "\\ongen\\ending.wav"})
        EXPECT_NE(c.find(path), nullptr) << path;
    EXPECT_EQ(c.find("\\hako\\kuchitojion.jpg"), nullptr) << "no screen presses the closed mouth";
}

TEST(Stamps, FollowTheDescriptionAndSurviveTheirFile) {
    Catalogue c;
    c.picture("\\a\\1.jpg", "close", 65, 65);
    c.picture("\\a\\2.jpg", "close", 61, 61);
    c.english("\\a\\1.wav", "one");
    c.english("\\a\\2.wav", "one.");
    const auto& e = c.entries();
    // The pictures share an art key but not a size, and the recordings differ by one full stop;
    // their paths differ too.
    EXPECT_NE(stampOf(e[0]), stampOf(e[1]));
    EXPECT_NE(stampOf(e[2]), stampOf(e[3]));
    EXPECT_EQ(stampOf(e[0]), stampOf(e[0]));

    // The process id in the name keeps test processes that run at the same time out of each
    // other's file.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("stamps-" + std::to_string(getpid()));
    Stamps written{{"a/1.jpg", stampOf(e[0])}, {"a/1.wav", stampOf(e[2])}};
    ASSERT_TRUE(writeStamps(file, written));
    EXPECT_EQ(readStamps(file), written);
    std::filesystem::remove(file);
    EXPECT_TRUE(readStamps(file).empty());
}

} // namespace
} // namespace assets
