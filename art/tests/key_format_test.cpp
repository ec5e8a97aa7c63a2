/*
 * Checks that keys written by KeyWriter read back unchanged through KeyFields, and that key
 * builders tell different pictures apart. A key is a row of fields joined by a bar, with the kind
 * as field 0. Reading a bad or absent field gives the caller's fallback.
 */
#include "art/key_format.h"
#include "art/keys.h"

#include <gtest/gtest.h>

namespace art::detail {
namespace {

TEST(KeyFormat, FieldsSurviveTheSeparatorAndTheEscapeCharacter) {
    // The text already contains what looks like an escaped bar, so the percent sign must be
    // escaped too or it would read back as a bar.
    std::string key = KeyWriter("caption").add("a|b%7C 100%").add(Rgb{1, 2, 255}).add(42).str();
    KeyFields f(key);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f.kind(), "caption");
    EXPECT_EQ(f.text(1), "a|b%7C 100%");
    EXPECT_EQ(f.colour(2, Rgb{}), (Rgb{1, 2, 255}));
    EXPECT_EQ(f.number(3, -1), 42);
}

TEST(KeyFormat, MissingOrMalformedFieldsReadAsTheirFallbacks) {
    KeyFields f("face|text|zz00zz|12x");
    EXPECT_EQ(f.text(9), "");
    EXPECT_EQ(f.colour(2, Rgb{7, 8, 9}), (Rgb{7, 8, 9}));
    // Leading digits are not enough: 12x is refused whole, not read as 12.
    EXPECT_EQ(f.number(3, 5), 5);
    EXPECT_EQ(f.colour(7, Rgb{1, 1, 1}), (Rgb{1, 1, 1}));
}

TEST(KeyBuilders, DifferentDescriptionsGiveDifferentKeys) {
    EXPECT_NE(face("あ", Rgb{255, 0, 0}), face("あ", Rgb{0, 0, 255}));
    EXPECT_NE(character(1, Mood::Open), character(1, Mood::Closed));
    EXPECT_NE(clockFace(3, 30), clockFace(3, 31));
    EXPECT_EQ(clockFace(15, 30), clockFace(3, 30));
    EXPECT_EQ(numeral(7, Rgb{1, 2, 3}), letter("7", Rgb{1, 2, 3}));
    EXPECT_EQ(pressed(startFace()), "pressed|" + startFace());
}

TEST(Colours, FromBgrTakesRedFromTheLowByte) {
    EXPECT_EQ(fromBgr(0x000000FF), (Rgb{255, 0, 0}));
    EXPECT_EQ(fromBgr(0x00FF0000), (Rgb{0, 0, 255}));
    // The low byte FF is red 255, C0 is green 192 and 80 is blue 128.
    EXPECT_EQ(fromBgr(0x0080C0FF), (Rgb{255, 192, 128}));
}

} // namespace
} // namespace art::detail
