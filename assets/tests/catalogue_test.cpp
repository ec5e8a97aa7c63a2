/*
 * Checks the rules `Catalogue` keeps for its entries: how paths are spelled, when a repeated path
 * is accepted, which input is refused, and what goes into a description. Each test builds its own
 * empty catalogue, adds entries and reads them back by position through `entries()` or by path
 * through `find` and `at`. Positions follow the order of adding, and a refused call leaves no
 * entry behind, so an inserted line shifts the indexes used below it.
 */
#include "assets/catalogue.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <unistd.h>

namespace assets {
namespace {

// Doubled backslashes, a trailing space and a difference in case must all lead to one entry.
TEST(Catalogue, PathsAreStoredCanonicalAndFoundInEverySpelling) {
    Catalogue c;
    c.picture("\\\\hako\\hosi.jpg", "star|on", 61, 61);
    c.picture("\\abc\\1.jpg ", "letter|A|ff0000", 61, 61);
    c.english("\\Abc\\1.WAV", "A");
    ASSERT_EQ(c.entries().size(), 3u);
    EXPECT_EQ(c.entries()[0].relPath, "\\hako\\hosi.jpg");
    EXPECT_EQ(c.entries()[1].relPath, "\\abc\\1.jpg");
    // The output path drops the leading backslash, uses slashes and is in lower case: "\Abc\1.WAV"
    // becomes "abc/1.wav".
    EXPECT_EQ(c.entries()[2].outputPath(), "abc/1.wav");
    ASSERT_NE(c.find("\\hako\\hosi.jpg"), nullptr);
    // Comparing the pointers shows that both spellings reach the same entry, not two equal ones.
    EXPECT_EQ(c.find("\\\\hako\\hosi.jpg "), c.find("\\hako\\hosi.jpg"));
    EXPECT_EQ(c.find("\\abc\\1.jpg")->artKey, "letter|A|ff0000");
    EXPECT_EQ(c.find("\\abc\\1.wav")->text, "A");
    EXPECT_EQ(c.find("\\abc\\2.jpg"), nullptr);
    EXPECT_EQ(&c.at("\\abc\\1.jpg "), c.find("\\abc\\1.jpg"));
    // An unknown path gives null from `find` but an exception from `at`.
    EXPECT_THROW(c.at("\\abc\\2.jpg"), std::out_of_range);
}

// Adding the same path with the same content again is harmless; any difference in content is an
// error.
TEST(Catalogue, APathGivenTwiceIsKeptOnceOrRefused) {
    Catalogue c;
    c.sound("\\ongen\\yes.wav", Synth::Yes);
    c.sound("\\\\ongen\\yes.wav ", Synth::Yes);
    EXPECT_EQ(c.entries().size(), 1u);
    EXPECT_THROW(c.sound("\\ongen\\yes.wav", Synth::No), std::invalid_argument);
    // The paths differ only in case, which is enough to clash.
    EXPECT_THROW(c.english("\\ONGEN\\Yes.wav", "yes"), std::invalid_argument) << "the same file on disk";
    c.picture("\\hako\\a.jpg", "close", 65, 65);
    // The size counts as content too, so the same art key at 61 by 61 does not match the entry at
    // 65 by 65.
    EXPECT_THROW(c.picture("\\hako\\a.jpg", "close", 61, 61), std::invalid_argument);
    // One sound and one picture remain: the three refused calls added nothing.
    EXPECT_EQ(c.entries().size(), 2u);
}

// Each call breaks one rule on the path, extension, size or text, and the last check shows that
// none left an entry.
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

// A silent file holds its path, so a voice cannot be added there later.
TEST(Catalogue, SilentFilesAreKnownButCarryNothing) {
    Catalogue c;
    c.silent("\\romaji\\0.wav");
    ASSERT_NE(c.find("\\romaji\\0.wav"), nullptr);
    EXPECT_EQ(c.find("\\romaji\\0.wav")->kind, EntryKind::Silent);
    EXPECT_THROW(c.japanese("\\romaji\\0.wav", "あ"), std::invalid_argument);
}

// The narrator's description names no speaker, while the other speakers each change it, so the
// same words by two voices stay distinct.
TEST(Catalogue, ASpeakerIsPartOfTheDescriptionAndTheNarratorKeepsTheOldOne) {
    Catalogue c;
    c.english("\\a\\1.wav", "What's this?");
    c.english("\\a\\2.wav", "What's this?", Speaker::Bob);
    c.english("\\a\\3.wav", "What's this?", Speaker::Mail);
    EXPECT_EQ(c.entries()[0].description(), "english What's this?");
    EXPECT_NE(c.entries()[1].description(), c.entries()[0].description());
    EXPECT_NE(c.entries()[1].description(), c.entries()[2].description());
    EXPECT_THROW(c.english("\\a\\2.wav", "What's this?", Speaker::Lisa), std::invalid_argument)
        << "one file, one speaker";
    // The set drops duplicates, so its size matches the list only if no two speakers share a name.
    std::set<std::string_view> names;
    for (Speaker s : kSpeakers)
        names.insert(speakerName(s));
    EXPECT_EQ(names.size(), std::size(kSpeakers));
}

// A limit in milliseconds sets a recording apart from the same words without one, in English and
// in Japanese.
TEST(Catalogue, ALengthLimitIsPartOfTheDescription) {
    Catalogue c;
    c.english("\\a\\1.wav", "It's a", Speaker::Mail);
    c.englishWithin("\\a\\2.wav", "It's a", Speaker::Mail, 380);
    EXPECT_EQ(c.entries()[1].withinMs, 380);
    EXPECT_NE(c.entries()[0].description(), c.entries()[1].description());
    // Same path, words and speaker, but no limit: that is a different recording, so it is refused.
    EXPECT_THROW(c.english("\\a\\2.wav", "It's a", Speaker::Mail), std::invalid_argument);
    EXPECT_THROW(c.englishWithin("\\a\\3.wav", "It's a", Speaker::Mail, 0), std::invalid_argument);
    EXPECT_THROW(c.englishWithin("\\a\\3.wav", " ", Speaker::Mail, 380), std::invalid_argument);

    c.japanese("\\a\\4.wav", "きゃ");
    c.japaneseWithin("\\a\\5.wav", "きゃ", 280);
    // Files 1, 2, 4 and 5 were kept and both tries at file 3 refused, so index 3 is "\a\5.wav".
    EXPECT_EQ(c.entries()[3].withinMs, 280);
    EXPECT_NE(c.entries()[2].description(), c.entries()[3].description());
    EXPECT_THROW(c.japanese("\\a\\5.wav", "きゃ"), std::invalid_argument);
    EXPECT_THROW(c.japaneseWithin("\\a\\6.wav", "きゃ", -1), std::invalid_argument);
}

// One call adds two entries: "start.jpg" with the key as given, and "starton.jpg" with "pressed|"
// put before the key.
TEST(Catalogue, ButtonFacesArePlainAndPressed) {
    Catalogue c;
    c.buttonFaces("\\hako\\start.jpg", "button|x", 105, 45);
    ASSERT_NE(c.find("\\hako\\starton.jpg"), nullptr);
    EXPECT_EQ(c.find("\\hako\\starton.jpg")->artKey, "pressed|button|x");
    EXPECT_EQ(c.find("\\hako\\start.jpg")->width, 105);
}

} // namespace
} // namespace assets
