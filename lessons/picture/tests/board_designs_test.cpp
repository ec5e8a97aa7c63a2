// The boards' designs: the captions' places and looks, and a sample of the tiles and word labels.
#include "lessons/picture/tests/board_fixture.h"

#include <algorithm>

namespace zarnavel::testing {
namespace {

class BoardDesignTest : public BoardTest {};

TEST_F(BoardDesignTest, TheCaptionsOfEachBoard) {
    // Holds just what differs between boards. Label1's font, alignment and colour are the same on
    // all eight, so they are checked below with fixed values; points, colour and opaque belong to
    // Label2.
    struct Look {
        const char* id;
        Rect picture, english, japanese;
        double points;
        Color colour;
        bool opaque;
    };
    // The low byte is red and the third is blue: 0x0080C0FF is red 255, green 192, blue 128.
    constexpr Color orange = 0x0080C0FF, green = 0x0000C000;
    for (const Look& l : {
             Look{"もの", {336, 32, 257, 257}, {96, 288, 729, 97}, {656, 232, 337, 49}, 36, kRed, false},
             Look{"たべもの", {336, 32, 257, 257}, {96, 288, 729, 97}, {656, 232, 337, 49}, 36, kRed, false},
             Look{"どうぶつ", {336, 32, 257, 257}, {96, 288, 729, 97}, {656, 232, 337, 49}, 36, kRed, false},
             Look{"ようび", {336, 8, 241, 241}, {96, 256, 729, 81}, {592, 184, 337, 49}, 36, orange, false},
             Look{"どうする",
                  {304, 16, 265, 257},
                  {96, 296, 729, 81},
                  {576, 232, 409, 41},
                  26.25,
                  green,
                  true},
             Look{"なにが", {392, 8, 241, 241}, {208, 256, 617, 81}, {648, 184, 353, 49}, 26.25, green, true},
             Look{"こと", {376, 8, 241, 241}, {120, 256, 729, 81}, {592, 184, 337, 49}, 36, orange, false},
             Look{"そのた", {376, 8, 241, 241}, {120, 256, 729, 81}, {592, 184, 337, 49}, 36, orange, false},
         }) {
        SCOPED_TRACE(l.id);
        harness.show(l.id);
        EXPECT_EQ(harness.rect("Image3"), l.picture);
        EXPECT_EQ(harness.rect("Label1"), l.english);
        EXPECT_EQ(harness.rect("Label2"), l.japanese);
        const Control& english = harness.control("Label1");
        EXPECT_EQ(english.font(), (Font{60}));
        EXPECT_EQ(english.align(), Align::Center);
        EXPECT_EQ(english.foreColor(), kButtonText);
        const Control& japanese = harness.control("Label2");
        EXPECT_EQ(japanese.font(), (Font{l.points}));
        EXPECT_EQ(japanese.foreColor(), l.colour);
        EXPECT_EQ(japanese.opaque(), l.opaque);
        EXPECT_EQ(japanese.align(), Align::Center);
        // The large picture is no button. The tile walks of the caption fit and coverage tests
        // pick out images by their hand cursor, so one here would make them click Image3 as a
        // tile.
        EXPECT_FALSE(harness.control("Image3").handCursor());
    }
}

TEST_F(BoardDesignTest, ASampleOfTilesAndWordLabels) {
    struct Place {
        const char* id;
        const char* name;
        Rect rect;
        // Null marks the row as a tile, which must show the hand cursor; a text marks it as a word
        // label and leads to the label checks.
        const char* caption; // for a label
    };
    for (const Place& p : {
             Place{"もの", "Image19", {80, 648, 123, 85}, nullptr},
             Place{"たべもの", "Image11", {56, 528, 91, 99}, nullptr},
             Place{"どうぶつ", "Image9", {800, 424, 99, 99}, nullptr},
             Place{"ようび", "Image7", {520, 352, 91, 91}, nullptr},
             Place{"ようび", "Label10", {24, 584, 97, 25}, "１がつ"},
             Place{"どうする", "Image6", {712, 408, 109, 107}, nullptr},
             Place{"どうする", "Label4", {184, 528, 129, 25}, "べんきょうする"},
             Place{"どうする", "Image25", {640, 56, 185, 81}, nullptr},
             Place{"なにが", "Label19", {440, 720, 113, 25}, "はなのもの"},
             Place{"なにが", "Image19", {584, 624, 91, 93}, nullptr},
             Place{"こと", "Image29", {688, 624, 91, 91}, nullptr},
             Place{"こと", "Label28", {704, 712, 65, 41}, "テレビゲーム"},
             Place{"こと", "Label25", {568, 712, 105, 41}, "スイミングスクール"},
             Place{"そのた", "Label17", {48, 712, 113, 41}, "たんじょうびおめでとう。"},
             Place{"そのた", "Label24", {576, 464, 137, 17}, "（さいごにつくとき）"},
             Place{"そのた", "Label25", {848, 464, 137, 17}, "（きくぶんのとき）"},
         }) {
        SCOPED_TRACE(std::string(p.id) + " " + p.name);
        harness.show(p.id);
        EXPECT_EQ(harness.rect(p.name), p.rect);
        const Control& c = harness.control(p.name);
        if (!p.caption) {
            EXPECT_TRUE(c.handCursor());
            continue;
        }
        EXPECT_EQ(harness.caption(p.name), p.caption);
        // Names compare as text here. On そのた, Label17 sorts before Label24 and is expected at
        // 15.75 points, while Label24 and Label25 are expected at 12; labels of the other boards
        // take 15.75 whatever their number.
        EXPECT_EQ(c.font(),
                  (Font{std::string(p.name) >= "Label24" && std::string(p.id) == "そのた" ? 12 : 15.75}));
        EXPECT_EQ(c.backColor(), kCaptionText);
        EXPECT_TRUE(c.opaque());
        EXPECT_FALSE(c.handCursor());
    }
}

TEST_F(BoardDesignTest, WordLabelsLieAboveTheTilesTheyMeet) {
    // Some labels reach a few pixels into the tile above or beside them; the whole label shows.
    struct Meeting {
        const char* id;
        const char* label;
        const char* tile;
    };
    // The last pair is two labels: Label24 must lie above Label7, which itself lies above Image7.
    for (const Meeting& m : {Meeting{"こと", "Label25", "Image24"}, Meeting{"そのた", "Label7", "Image7"},
                             Meeting{"そのた", "Label24", "Label7"}}) {
        harness.show(m.id);
        const Rect label = harness.rect(m.label), tile = harness.rect(m.tile);
        // Probes one point of the overlap: the label's top edge, at whichever left edge lies
        // further right. For Label24 of そのた, at left 576 and top 464, that is y = 464 and x = 576
        // unless the other control begins further right.
        const int x = std::max(label.left, tile.left), y = label.top;
        // Without this the next check could pass at a point where the label lies alone, which
        // would say nothing about which control is in front.
        ASSERT_TRUE(tile.contains(x, y)) << m.label << " meets " << m.tile;
        EXPECT_EQ(harness.runtime().front()->window()->controlAt(x, y)->name(), m.label);
    }
}

} // namespace
} // namespace zarnavel::testing
