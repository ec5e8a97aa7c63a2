// おえかき: each colour said and its name written in it, the reset, the designed look.
#include "lessons/picture/colour_words.h"
#include "lessons/picture/drawing_pad.h"
#include "lessons/picture/tests/drawing_fixture.h"

#include "art/keys.h"

namespace zarnavel::testing {
namespace {

// Drives the おえかき pad through the harness with swatch clicks, strokes and the reset, then reads
// back the caption, the dots, the sounds and the pictures. The constructor shows the pad and
// clears the log, so a test begins with the pad open and nothing recorded. Tests that compare
// whole lists of sounds or commands clear the log again just before the action they measure. The
// colour word test at the end needs no pad and works on a catalogue alone.
class DrawingPadTest : public PadTest {
  protected:
    DrawingPadTest() { enter(kDrawingPad.id); }
};

TEST_F(DrawingPadTest, EachSwatchSaysItsColourAndWritesItsNameInIt) {
    struct Case {
        const char* swatch;
        const char* name;
        Color colour;
        const char* sound;
    };
    // Colours hold blue in the high byte and red in the low one: red is 0x000000FF, blue
    // 0x00FF0000, and light blue 0x00FFFF80 has full blue and green with half red.
    const Case cases[] = {
        {"Picture2", "red", 0x000000FF, "\\iro\\red.wav"},
        {"Picture11", "pink", 0x00FF80FF, "\\iro\\pink.wav"},
        {"Picture10", "blue", 0x00FF0000, "\\iro\\blue.wav"},
        {"Picture9", "light blue", 0x00FFFF80, "\\iro\\lightblue.wav"},
        {"Picture8", "yellow", 0x0000FFFF, "\\iro\\yellow.wav"},
        {"Picture7", "green", 0x00008000, "\\iro\\green.wav"},
        {"Picture6", "yellow green", 0x0000FF00, "\\iro\\yellowgreen.wav"},
        {"Picture5", "brown", 0x00000080, "\\iro\\brown.wav"},
        {"Picture4", "flesh color", 0x00C0FFFF, "\\iro\\fleshcolor.wav"},
        {"Picture3", "white", 0x00E0E0E0, "\\iro\\white.wav"}, // light grey, to show on white
        {"Picture14", "black", 0x00000000, "\\iro\\black.wav"},
        {"Picture13", "purple", 0x00800080, "\\iro\\purple.wav"},
        {"Picture12", "gray", 0x00C0C0C0, "\\iro\\gray.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swatch);
        harness.clearLog();
        harness.click(c.swatch);
        EXPECT_EQ(harness.caption("Label1"), c.name);
        EXPECT_EQ(harness.control("Label1").foreColor(), c.colour);
        EXPECT_EQ(harness.played(), (Strings{c.sound}));
        // The first swatch gives the same three commands as the later ones, so the close is sent
        // even when no colour has been said yet.
        EXPECT_EQ(harness.words(), (Strings{"Close", "Open", "Play"}));
    }
    harness.clearLog();
    // Picture12 ends the table, so this is the same swatch clicked twice running.
    harness.click("Picture12");
    EXPECT_EQ(harness.played(), (Strings{"\\iro\\gray.wav"})) << "again from the start";
}

TEST_F(DrawingPadTest, ASwatchWhoseSoundCannotPlayStillChangesTheInkAndTheName) {
    // Refuses just the paths that contain "iro", which covers the colour recordings.
    harness.audio().setPlayable(
        [](const std::string& path) { return path.find("iro") == std::string::npos; });
    harness.click("Picture8");
    EXPECT_EQ(harness.caption("Label1"), "yellow");
    EXPECT_EQ(nextInk(), 0x0000FFFFu);
}

TEST_F(DrawingPadTest, TheResetClearsTheDrawingAndTheNameAndKeepsTheInk) {
    harness.click("Picture6"); // yellow green
    // Three moves leave three dots: points 20 pixels apart are not joined by further discs.
    stroke({{300, 300}, {320, 300}, {340, 300}});
    harness.press("Image1");
    EXPECT_EQ(harness.picture("Image1"), "\\hako\\reseton.jpg");
    EXPECT_EQ(harness.dots().size(), 3u) << "the press alone clears nothing";
    harness.clearLog();
    harness.release("Image1");
    EXPECT_EQ(harness.picture("Image1"), "\\hako\\reset.jpg");
    EXPECT_TRUE(harness.dots().empty());
    EXPECT_EQ(harness.caption("Label1"), "");
    EXPECT_TRUE(harness.words().empty()) << "the reset is silent";
    // Must follow the check for an empty drawing, since nextInk itself draws a disc.
    EXPECT_EQ(nextInk(), 0x0000FF00u);
    EXPECT_EQ(harness.background(), "") << "a blank white surface";
}

TEST_F(DrawingPadTest, TheDesignedLook) {
    // The fixture has cleared the log of the first showing, so the pad is left and shown again to
    // record its opening sound.
    harness.click("Image14");
    harness.clearLog();
    harness.show(kDrawingPad.id);
    EXPECT_EQ(harness.played(), (Strings{"\\ongen\\top.wav"}));
    const Control& name = harness.control("Label1");
    EXPECT_EQ(name.rect(), (Rect{224, 8, 537, 81}));
    EXPECT_EQ(name.caption(), "");
    EXPECT_EQ(name.foreColor(), kRed);
    EXPECT_EQ(name.font().points, 60);
    EXPECT_EQ(name.align(), Align::Center);
    EXPECT_TRUE(name.opaque());
    EXPECT_EQ(name.backColor(), kWhite);
    EXPECT_FALSE(name.handCursor());
    EXPECT_EQ(harness.rect("Image1"), (Rect{64, 8, 129, 49}));
    // The prefix marks the picture the pad was designed with; after a click the same button reads
    // \\hako\\reset.jpg.
    EXPECT_EQ(harness.picture("Image1"), "design:" + art::resetFace());
    EXPECT_EQ(harness.rect("Image14"), (Rect{944, 8, 65, 65}));
    EXPECT_EQ(harness.runtime().find(kDrawingPad.id)->window()->backColor(), kWhite);
}

TEST(ColourWords, EveryNameIsItsRecordingsText) {
    assets::Catalogue catalogue;
    addColourWords(catalogue);
    EXPECT_EQ(catalogue.entries().size(), 13u);
    for (const Swatch& swatch : kSwatches) {
        const assets::Entry* entry = catalogue.find(colourWordFile(swatch.word));
        ASSERT_NE(entry, nullptr) << swatch.word;
        EXPECT_EQ(entry->kind, assets::EntryKind::English);
        EXPECT_EQ(entry->speaker, assets::Speaker::Narrator);
        EXPECT_EQ(entry->text, colourWord(swatch.word).said);
    }
    // The loop compares two uses of the same word table; these literals fix the spelling itself,
    // with a space in the text but none in the file name.
    EXPECT_EQ(catalogue.find("\\iro\\lightblue.wav")->text, "light blue");
    EXPECT_EQ(catalogue.find("\\iro\\fleshcolor.wav")->text, "flesh color");
}

} // namespace
} // namespace zarnavel::testing
