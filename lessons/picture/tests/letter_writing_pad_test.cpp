// The letter writing pads: the template of each letter, the letter said, the letter buttons, the eraser and
// the reset, over the drawing.
#include "art/drawing_keys.h"
#include "art/keys.h"
#include "lessons/charts/tile_board.h"
#include "lessons/picture/letter_writing_pad.h"
#include "lessons/picture/tests/drawing_fixture.h"

namespace zarnavel {

// Runs one set of tests over both letter pads, with the pad's style as the test parameter. SetUp
// shows the pad with an empty log, and the tests then move the clock by hand, click the letter
// buttons, the eraser and the reset, and compare the template, the sounds and the dots. A pad
// opens on letter 1, so n clicks on Image4 lead to letter n + 1. PrintTo stands outside the
// testing namespace, next to the pads' own code, where GoogleTest finds it by argument-dependent
// lookup.
void PrintTo(const LetterPadStyle& style, std::ostream* os) {
    *os << style.id;
}

namespace testing {
namespace {

std::string letterSound(int k) {
    return numberedFile("\\abc\\", k, ".wav");
}

class LetterPadTest : public PadTest, public ::testing::WithParamInterface<LetterPadStyle> {
  protected:
    void SetUp() override { enter(GetParam().id); }
    std::string templateFile(int k) const { return numberedFile(GetParam().templateFolder, k, ".jpg"); }
    // Letter 1 has two forms, the picture built into the design and the file templateFile(1);
    // comparing with one or the other tells whether the pad has just opened or has come back to
    // the letter.
    std::string designTemplate() const { return "design:" + letterTemplateKey(1, GetParam().capitals); }
    /// Clicks a letter button n times.
    void clickTimes(const std::string& button, int n) {
        for (int i = 0; i < n; ++i)
            harness.click(button);
    }
    void scribble() { stroke({{400, 300}, {410, 305}, {420, 310}}); }
};

// GoogleTest needs parameter names that are unique and made of letters, digits or underscores,
// hence the two plain words.
INSTANTIATE_TEST_SUITE_P(Pads, LetterPadTest, ::testing::Values(kCapitalPad, kSmallPad),
                         [](const auto& info) { return info.param.capitals ? "Capitals" : "Smalls"; });

TEST_P(LetterPadTest, ItOpensOnLetterOnesDesignTemplateAndSaysTheLetterOnceAfterASecond) {
    EXPECT_EQ(harness.background(), designTemplate());
    EXPECT_EQ(letterTemplateKey(1, GetParam().capitals),
              GetParam().capitals ? art::letterTemplate("A") : art::letterTemplate("a", art::Paper::Lined));
    EXPECT_TRUE(harness.timer("Timer1").enabled());
    // 999 ms and then 1 more pin the tick to exactly one second.
    harness.advance(999);
    EXPECT_TRUE(harness.played().empty());
    harness.advance(1);
    EXPECT_EQ(harness.played(), (Strings{letterSound(1)}));
    EXPECT_FALSE(harness.timer("Timer1").enabled());
    // Five further intervals without a second sound show that the timer fires once per showing.
    harness.advance(5000);
    EXPECT_EQ(harness.played().size(), 1u);
    EXPECT_TRUE(harness.picturesAsked().empty()) << "the design's template needs no file";
}

TEST_P(LetterPadTest, NextBeforeTheFirstSecondSaysAndShowsLetterTwoAndTheTickSaysItAgain) {
    harness.advance(300);
    clickButton("Image4", "\\hako\\tugi.jpg");
    EXPECT_EQ(harness.background(), templateFile(2));
    EXPECT_EQ(harness.played(), (Strings{letterSound(2)}));
    // 300 + 700 ms completes the first second: the click did not restart the countdown, and the
    // tick says the letter current by then, 2 and not 1.
    harness.advance(700);
    EXPECT_EQ(harness.played(), (Strings{letterSound(2), letterSound(2)}));
}

TEST_P(LetterPadTest, LeavingBeforeTheFirstSecondSilencesTheLetter) {
    harness.advance(500);
    harness.click("Image14");
    // Runs to 2500 ms, well past the tick due at 1000, so a timer still alive would add a letter
    // to the list.
    harness.advance(2000);
    EXPECT_EQ(harness.played(), (Strings{"\\ongen\\title.wav"}));
}

TEST_P(LetterPadTest, TheLetterButtonsWrapBetweenZAndA) {
    // Lets the opening tick pass first, so that its letter 1 is not among the sounds compared
    // below.
    harness.advance(1000);
    harness.clearLog();
    clickButton("Image3", "\\hako\\modoru.jpg");
    EXPECT_EQ(harness.background(), templateFile(26));
    EXPECT_EQ(harness.played(), (Strings{letterSound(26)}));
    harness.click("Image4");
    EXPECT_EQ(harness.background(), templateFile(1)) << "letter 1 now comes from its file";
    harness.clearLog();
    // From letter 1, 25 steps reach 26 without wrapping.
    clickTimes("Image4", 25);
    EXPECT_EQ(harness.background(), templateFile(26));
    EXPECT_EQ(harness.played().back(), letterSound(26));
    EXPECT_EQ(harness.picturesAsked().size(), 75u) << "each click's two faces and its template";
    // A click asks for the pressed face, the plain face and then the template, so index 2 is the
    // first click's template, letter 2.
    EXPECT_EQ(harness.picturesAsked()[2], templateFile(2));
}

TEST_P(LetterPadTest, EveryTemplateChangeRemovesTheDrawingAndKeepsTheInk) {
    harness.click("Picture11"); // pink
    // Two clicks lead to letter 3, so next gives 4 below and previous gives 3 again.
    clickTimes("Image4", 2);
    scribble();
    harness.click("Image4");
    EXPECT_TRUE(harness.dots().empty()) << "next";
    EXPECT_EQ(harness.background(), templateFile(4));
    scribble();
    harness.click("Image3");
    EXPECT_TRUE(harness.dots().empty()) << "previous";
    EXPECT_EQ(harness.background(), templateFile(3));
    // Pink on these pads is 0x00FF00FF, not the 0x00FF80FF in which おえかき writes the word.
    EXPECT_EQ(nextInk(), 0x00FF00FFu);
}

TEST_P(LetterPadTest, TheEraserRubsOutAndSaysTheLetterAgainOnItsTemplate) {
    clickTimes("Image4", 4);
    scribble();
    harness.clearLog();
    harness.press("Image2");
    EXPECT_EQ(harness.picture("Image2"), "design:" + art::eraser()) << "no pressed face";
    EXPECT_EQ(harness.dots().size(), 3u);
    // The work is done on release: the three dots were still there while the button was down.
    harness.release("Image2");
    EXPECT_TRUE(harness.dots().empty());
    EXPECT_EQ(harness.background(), templateFile(5));
    EXPECT_EQ(harness.played(), (Strings{letterSound(5)}));
    EXPECT_TRUE(harness.picturesAsked().empty()) << "the template stays as it is";
}

TEST_P(LetterPadTest, TheResetGoesBackToLetterOneFromItsFileAndKeepsTheInk) {
    harness.click("Picture5"); // brown
    clickTimes("Image4", 6);
    scribble();
    harness.clearLog();
    clickButton("Image1", "\\hako\\reset.jpg");
    EXPECT_TRUE(harness.dots().empty());
    EXPECT_EQ(harness.background(), templateFile(1));
    EXPECT_EQ(harness.played(), (Strings{letterSound(1)}));
    EXPECT_EQ(nextInk(), 0x00000080u);
    // The reset came at letter 7; had it changed the picture alone, this click would lead to
    // letter 8.
    harness.click("Image4");
    EXPECT_EQ(harness.background(), templateFile(2)) << "the reset set the letter, too";
}

TEST_P(LetterPadTest, TheSwatchesAreSilent) {
    harness.advance(1000);
    harness.clearLog();
    for (const Swatch& swatch : kSwatches)
        harness.click(swatch.control);
    EXPECT_TRUE(harness.words().empty());
    EXPECT_TRUE(harness.picturesAsked().empty());
}

TEST_P(LetterPadTest, ComingBackStartsAgainAtLetterOneWithTheInkOfTheLastVisit) {
    harness.click("Picture7"); // green
    clickTimes("Image4", 7);
    scribble();
    harness.click("Image14");
    // The showing starts the one-second timer afresh, and the log is empty again, so the sound
    // checked below belongs to this visit.
    enter(GetParam().id);
    EXPECT_EQ(harness.background(), designTemplate());
    EXPECT_TRUE(harness.dots().empty());
    harness.advance(1000);
    EXPECT_EQ(harness.played(), (Strings{letterSound(1)}));
    // The last visit ended on letter 8; reaching 2 shows that the letter was set back, while the
    // green ink was kept.
    harness.click("Image4");
    EXPECT_EQ(harness.background(), templateFile(2));
    EXPECT_EQ(nextInk(), 0x00008000u);
}

TEST_P(LetterPadTest, AMissingTemplateLeavesTheWhiteSurfaceAndTheLetterStillSaid) {
    // The slash in the suffix limits the failure to letter 2: 12.jpg ends in 2.jpg but not in
    // /2.jpg.
    harness.pictures().setReadable([](const std::string& path) { return !path.ends_with("/2.jpg"); });
    scribble();
    harness.click("Image4");
    EXPECT_TRUE(harness.dots().empty());
    EXPECT_EQ(harness.background(), templateFile(2)) << "asked for, shown as nothing";
    EXPECT_EQ(harness.played(), (Strings{letterSound(2)}));
    // The background's name only tells what was asked for; the null pixels prove that no picture
    // is held.
    EXPECT_EQ(harness.runtime().find(GetParam().id)->window()->background().pixels, nullptr);
}

TEST_P(LetterPadTest, TheDesignedLook) {
    const Window& window = *harness.runtime().find(GetParam().id)->window();
    EXPECT_EQ(window.backColor(), kWhite);
    EXPECT_EQ(window.backgroundWidth(), 1024);
    EXPECT_EQ(window.backgroundHeight(), 767);
    struct Row {
        const char* name;
        Rect rect;
        std::string picture;
    };
    const Row rows[] = {
        {"Image1", {24, 8, 129, 49}, art::resetFace()},      {"Image2", {56, 72, 49, 49}, art::eraser()},
        {"Image3", {16, 568, 129, 73}, art::previousFace()}, {"Image4", {872, 568, 129, 73}, art::nextFace()},
        {"Image14", {944, 8, 65, 65}, art::closeFace()},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(harness.rect(row.name), row.rect) << row.name;
        EXPECT_EQ(harness.picture(row.name), "design:" + row.picture) << row.name;
        EXPECT_TRUE(harness.control(row.name).handCursor()) << row.name;
    }
    EXPECT_EQ(harness.timer("Timer1").interval(), 1000);
    EXPECT_FALSE(harness.runtime().handCursorAt(kBareX, kBareY)) << "the ordinary pointer on the surface";
}

} // namespace
} // namespace testing
} // namespace zarnavel
