// The two letter quizzes: their tiles, faces and prompts on the engine.
#include "common/window.h"
#include "lessons/charts/chart_pictures.h"
#include "lessons/listening_quiz/listening_quiz_register.h"
#include "lessons/listening_quiz/tests/quiz_fixture.h"
#include "lessons/listening_quiz/tests/quiz_menus.h"

namespace zarnavel::testing {
namespace {

// One row for each quiz. The faces folder is the one a clicked tile gets its picture from; it
// differs between the quizzes, while the prompts do not.
struct LetterCase {
    const char* id;
    bool capital;
    const char* faces;
};

class LetterQuizTest : public ::testing::TestWithParam<LetterCase> {
  protected:
    LetterQuizTest() {
        h.add(registerListeningQuizzes);
        h.add(registerStubMenus);
        h.show(GetParam().id);
    }
    std::string face(int k) const { return GetParam().faces + std::to_string(k) + ".jpg"; }
    headless::Harness h;
};

// Both quizzes must share one layout, so the places are the same for either parameter and only the
// letter pictures depend on capital.
TEST_P(LetterQuizTest, TheTilesShowTheLettersInTheirRows) {
    EXPECT_EQ(h.picture("Image1"), "design:" + letterPicture(1, GetParam().capital));
    EXPECT_EQ(h.picture("Image26"), "design:" + letterPicture(26, GetParam().capital));
    EXPECT_EQ(h.rect("Image9"), (Rect{896, 408, 89, 89})) << "I stands above its row";
    EXPECT_EQ(h.rect("Image11"), (Rect{160, 520, 89, 89})) << "K stands above its row";
    EXPECT_EQ(h.rect("Image26"), (Rect{880, 640, 89, 89}));
    EXPECT_EQ(h.caption("Label2"), "○");
    EXPECT_EQ(h.caption("Label3"), "×");
    EXPECT_EQ(h.rect("Image27"), (Rect{296, 24, 349, 341}));
    EXPECT_EQ(h.timer("Timer1").interval(), 5000);
    EXPECT_TRUE(h.control("Image27").border());
    const Window* window = h.runtime().find(GetParam().id)->window();
    EXPECT_EQ(window->controlAt(200, 120)->name(), "Image29")
        << "the empty banner over the Start button's edge lets its clicks through";
}

// Wins a game, then clicks where the banner overlaps Start. The banner now has text, so this goes
// further than the check of the empty banner.
TEST_P(LetterQuizTest, AGameEndedStartsAgainFromTheStartButtonsEdgeUnderTheResult) {
    // Each round answers at once and waits 2000 ms, well within the 5000 ms clock, so no time-out
    // adds a wrong answer. The twentieth round ends the game.
    for (int k = 0; k < 20; ++k) {
        nextItem(h, 7, 26);
        h.click("Image29");
        h.click("Image7");
        h.advance(2000);
    }
    ASSERT_EQ(h.caption("Label6"), "Good!");
    EXPECT_FALSE(h.timer("Timer1").enabled());
    h.clickAt(200, 120); // the result's words lie in front of the button's edge here
    EXPECT_TRUE(h.timer("Timer1").enabled()) << "a new game has started";
    EXPECT_EQ(h.caption("Label6"), "");
    EXPECT_EQ(h.caption("Label4"), "0");
}

TEST_P(LetterQuizTest, ALetterIsHeardByItsNameAndItsTileIsRight) {
    h.clearLog();
    h.scriptIndex(7, 26);
    h.click("Image29");
    EXPECT_EQ(heard(h).back().file, "\\abc\\7.wav") << "both quizzes ask with the letter names of \\abc\\";
    // Pressing with the right button shows that the star does not depend on the button used. The
    // left click that follows brings the letter back and gives the answer.
    h.press("Image7", -1, RightButton);
    EXPECT_EQ(h.picture("Image7"), "\\hako\\hosi.jpg") << "any button shows the star";
    h.release("Image7", -1, RightButton);
    h.click("Image7");
    EXPECT_EQ(h.picture("Image7"), face(7)) << "the click brings the letter back";
    EXPECT_TRUE(h.timer("Timer2").enabled());
    h.advance(2000);
    EXPECT_EQ(h.caption("Label4"), "1");

    h.press("Image3");
    h.releaseAt(5, 760); // a star left without a click stays
    // 2000 + 3100 = 5100 ms after the answer the next item is asked, and asking it does not
    // repaint the starred tile.
    h.advance(3100);     // the next question
    EXPECT_EQ(h.picture("Image3"), "\\hako\\hosi.jpg");
    h.click("Image3");
    EXPECT_EQ(h.picture("Image3"), face(3));
}

TEST_P(LetterQuizTest, BackStopsTheSoundAndReturnsToTheLettersMenu) {
    h.click("Image29");
    // Clears the opening sound and the prompt from the log, so that the single "close" is what
    // leaving sent.
    h.clearLog();
    h.click("Image28");
    EXPECT_EQ(h.front(), "アルファベット");
    EXPECT_EQ(h.words(GetParam().id), (Strings{"close"}));
}

// Runs each test above once per quiz. The suffixes are spelled out because GoogleTest accepts only
// ASCII letters, digits and underscores in them, which rules out the ids.
INSTANTIATE_TEST_SUITE_P(Both, LetterQuizTest,
                         ::testing::Values(LetterCase{"おおもじトライ", true, "\\abc\\"},
                                           LetterCase{"こもじトライ", false, "\\smallabc\\"}),
                         [](const auto& info) { return info.param.capital ? "Capital" : "Small"; });

} // namespace
} // namespace zarnavel::testing
