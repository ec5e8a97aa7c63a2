// The ABC word quiz: the word heard and shown, and its two modes of tiles and hint.
#include "lessons/charts/chart_pictures.h"
#include "lessons/listening_quiz/abc_word_quiz.h"
#include "lessons/listening_quiz/listening_quiz_register.h"
#include "lessons/listening_quiz/tests/quiz_fixture.h"
#include "lessons/listening_quiz/tests/quiz_menus.h"

namespace zarnavel::testing {
namespace {

// Each test starts on the quiz's freshly shown screen. The stub menus are registered too, because
// the Back button has to find アルファベット to return to.
class AbcWordQuizTest : public ::testing::Test {
  protected:
    AbcWordQuizTest() {
        h.add(registerListeningQuizzes);
        h.add(registerStubMenus);
        h.show("abcものトライ");
    }
    // Scripts the draw among 26 items before clicking Image29, because that click asks its
    // question at once.
    void start(int item) {
        h.scriptIndex(item, 26);
        h.click("Image29");
    }
    void toggle() { h.click("Image32"); }
    /// The 26 tiles' pictures.
    Strings tiles() const {
        Strings out;
        for (int k = 1; k <= 26; ++k)
            out.push_back(h.picture("Image" + std::to_string(k)));
        return out;
    }
    // The paths expected on tiles 1 to 26, in the order of tiles(), so that one comparison covers
    // the whole grid.
    static Strings files(const char* folder) {
        Strings out;
        for (int k = 1; k <= 26; ++k)
            out.push_back(folder + std::to_string(k) + ".jpg");
        return out;
    }
    headless::Harness h;
};

TEST_F(AbcWordQuizTest, EntryIsPictureModeWithNothingAsked) {
    EXPECT_EQ(h.picture("Image1"), "design:" + abcWordPicture(1));
    EXPECT_EQ(h.picture("Image17"), "design:" + abcWordPicture(17));
    EXPECT_EQ(h.picture("Image32"), "design:" + AbcWordQuiz::pictureModeFace());
    EXPECT_EQ(h.picture("Image33"), "");
    EXPECT_EQ(h.caption("Label1"), "");
    EXPECT_EQ(h.rect("Image9"), (Rect{896, 416, 89, 89})) << "here every tile stands on its row";
    EXPECT_EQ(h.rect("Image26"), (Rect{888, 640, 89, 89}));
}

TEST_F(AbcWordQuizTest, PictureModeSpeaksAndShowsTheWordWithoutAHint) {
    start(10);
    EXPECT_EQ(heard(h).back().file, "\\abcmono\\10.wav");
    EXPECT_EQ(h.caption("Label1"), "Japan");
    EXPECT_EQ(h.picture("Image33"), "");
    h.click("Image10");
    EXPECT_EQ(h.picture("Image10"), "\\abcmono\\10.jpg") << "the face path's trailing space is dropped";
    EXPECT_TRUE(h.timer("Timer2").enabled());
}

// Goes to letter mode and back, with a question in each. The toggle's press shows the pressed face
// of the mode being left, and the release over it completes the click that switches.
TEST_F(AbcWordQuizTest, LetterModeShowsLettersAndTheWordsPictureAsAHint) {
    h.press("Image32");
    EXPECT_EQ(h.picture("Image32"), "\\hako\\picon.jpg");
    h.release("Image32");
    EXPECT_EQ(h.picture("Image32"), "\\hako\\abc.jpg");
    EXPECT_EQ(tiles(), files("\\abc\\"));

    start(21);
    EXPECT_EQ(h.caption("Label1"), "umbrella");
    EXPECT_EQ(h.picture("Image33"), "\\abcmono\\21.jpg");
    h.click("Image21");
    EXPECT_EQ(h.picture("Image21"), "\\abc\\21.jpg");
    EXPECT_TRUE(h.timer("Timer2").enabled()) << "the initial's tile is right";

    // The right answer to item 21 is still in its feedback here, so this switch repaints the tiles
    // while the word and its hint stay.
    h.press("Image32");
    EXPECT_EQ(h.picture("Image32"), "\\hako\\abcon.jpg");
    h.release("Image32");
    EXPECT_EQ(tiles(), files("\\abcmono\\"));
    EXPECT_EQ(h.picture("Image33"), "\\abcmono\\21.jpg") << "the hint waits for the next question";
    EXPECT_EQ(h.caption("Label1"), "umbrella");
    // Item 5 is the first question asked after the return to picture mode, and asking it empties
    // the hint.
    start(5);
    EXPECT_EQ(h.picture("Image33"), "");
}

TEST_F(AbcWordQuizTest, ASwitchDuringAQuestionChangesOnlyTheTiles) {
    start(3);
    h.clearLog();
    toggle();
    EXPECT_TRUE(heard(h).empty());
    EXPECT_EQ(h.picture("Image33"), "") << "letter mode reaches the hint at the next question";
    // Item 3 was asked in picture mode, so tile 4 is wrong although the tiles now show letters.
    h.click("Image4");
    EXPECT_TRUE(h.timer("Timer3").enabled()) << "judged as before";
    // The feedback writes the count 1800 ms after the answer, so 2000 ms covers it.
    h.advance(2000);
    EXPECT_EQ(h.caption("Label5"), "1");
}

TEST_F(AbcWordQuizTest, ASwitchClearsAStarAndAPressReleasedOffTheToggleChangesNothing) {
    h.press("Image5");
    // The point (5, 760) lies off the tile, so no click follows and the star stays.
    h.releaseAt(5, 760);
    ASSERT_EQ(h.picture("Image5"), "\\hako\\hosi.jpg");
    h.press("Image32");
    h.releaseAt(5, 760);
    EXPECT_EQ(h.picture("Image32"), "\\hako\\picon.jpg");
    EXPECT_EQ(h.picture("Image5"), "\\hako\\hosi.jpg") << "no switch without a click";
    // A full click repaints the grid in letter mode, which also replaces the star left on tile 5.
    toggle();
    EXPECT_EQ(h.picture("Image5"), "\\abc\\5.jpg");
}

TEST_F(AbcWordQuizTest, EveryVisitStartsInPictureMode) {
    // Leaves in letter mode on purpose: the next visit must then restore the tiles, the empty hint
    // and the faces that clicks bring back.
    toggle();
    h.click("Image28");
    EXPECT_EQ(h.front(), "アルファベット");
    h.show("abcものトライ");
    EXPECT_EQ(h.picture("Image1"), "design:" + abcWordPicture(1));
    start(1);
    EXPECT_EQ(h.picture("Image33"), "");
    h.click("Image1");
    EXPECT_EQ(h.picture("Image1"), "\\abcmono\\1.jpg");
}

} // namespace
} // namespace zarnavel::testing
