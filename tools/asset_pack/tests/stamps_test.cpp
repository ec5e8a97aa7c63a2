/*
 * Takes stamps from catalogue entries, checks that they repeat for the same entry and differ
 * between differing ones, and carries a set of them through a file and back.
 */
#include "tools/asset_pack/stamps.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace assets {
namespace {

TEST(Stamps, FollowTheDescriptionAndSurviveTheirFile) {
    Catalogue c;
    c.picture("\\a\\1.jpg", "close", 65, 65);
    c.picture("\\a\\2.jpg", "close", 61, 61);
    c.english("\\a\\1.wav", "one");
    c.english("\\a\\2.wav", "one.");
    const auto& e = c.entries();
    EXPECT_NE(stampOf(e[0]), stampOf(e[1]));
    EXPECT_NE(stampOf(e[2]), stampOf(e[3]));
    EXPECT_EQ(stampOf(e[0]), stampOf(e[0]));

    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("stamps-" + std::to_string(getpid()));
    Stamps written{{"a/1.jpg", stampOf(e[0])}, {"a/1.wav", stampOf(e[2])}};
    ASSERT_TRUE(writeStamps(file, written));
    EXPECT_EQ(readStamps(file), written);
    std::filesystem::remove(file);
    // With the file gone, reading gives an empty set instead of an error.
    EXPECT_TRUE(readStamps(file).empty());
}

} // namespace
} // namespace assets
