// The number quiz: 101 tiles from 0, the word shown, and the voice toggle.
#include "art/key_format.h"
#include "art/keys.h"
#include "common/window.h"
#include "lessons/charts/number_words.h"
#include "lessons/listening_quiz/listening_quiz_register.h"
#include "lessons/listening_quiz/number_quiz.h"
#include "lessons/listening_quiz/tests/quiz_fixture.h"
#include "lessons/listening_quiz/tests/quiz_menus.h"

namespace zarnavel::testing {
namespace {

class NumberQuizTest : public ::testing::Test {
  protected:
    NumberQuizTest() {
        h.add(registerListeningQuizzes);
        h.add(registerStubMenus);
        h.show("すうじトライ");
    }
    // Takes the number itself, so 0 is a valid argument and 100 the last of the 101 items.
    void start(int n) {
        nextItem(h, n, 101, true);
        h.click("Image29");
    }
    headless::Harness h;
};

// The cases sit at the turns of the two rules. From 26 to 27 the name jumps to Image33 although
// the place just moves one column on, and from 80 to 81 the rows move up by 8 pixels.
TEST_F(NumberQuizTest, EachNumberHasItsTileInTheGrid) {
    struct Case {
        int n;
        const char* tile;
        Rect place;
    };
    for (const Case& c : {Case{0, "Image107", {200, 64, 57, 57}}, Case{1, "Image1", {200, 128, 57, 57}},
                          Case{10, "Image10", {920, 128, 57, 57}}, Case{26, "Image26", {600, 256, 57, 57}},
                          Case{27, "Image33", {680, 256, 57, 57}}, Case{71, "Image77", {200, 576, 57, 57}},
                          Case{81, "Image87", {200, 632, 57, 57}}, Case{91, "Image97", {200, 696, 57, 57}},
                          Case{100, "Image106", {920, 696, 57, 57}}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(NumberListeningQuiz::numberTile(c.n), c.tile);
        EXPECT_EQ(h.rect(c.tile), c.place);
    }
    const Window* window = h.runtime().find("すうじトライ")->window();
    // Tile 71 covers y 576 to 632 and tile 81 begins at 632, so this one line of pixels belongs to
    // both and the tile in front takes the click.
    EXPECT_EQ(window->controlAt(210, 632)->name(), "Image87") << "81 to 90 lie over 71 to 80";
}

// The empty result banner lies over the top of tiles 2 to 8; a child who clicks the right tile anywhere on it
// is answered as at its centre.
TEST_F(NumberQuizTest, ARightClickAnywhereOnATileUnderTheEmptyBannerIsJudgedRight) {
    for (int n = 2; n <= 8; ++n) {
        const Rect r = h.rect(NumberListeningQuiz::numberTile(n));
        // The last column and line inside the tile: a left of 200 and a width of 57 give 256,
        // since 257 is already outside.
        const int right = r.left + r.width - 1, bottom = r.top + r.height - 1;
        for (int y : {r.top, r.top + r.height / 2, bottom})
            for (int x : {r.left, r.left + r.width / 2, right}) {
                SCOPED_TRACE(std::to_string(n) + " at " + std::to_string(x) + "," + std::to_string(y));
                start(n);
                h.clickAt(x, y);
                EXPECT_TRUE(h.timer("Timer2").enabled()) << "judged right";
                EXPECT_FALSE(h.timer("Timer3").enabled());
                // Seven tiles with nine points each make 63 right answers. Reset after each keeps
                // the count below the 20 that end a game.
                h.click("Image31");
            }
    }
}

TEST_F(NumberQuizTest, EachTileShowsItsNumeralInTheColourOfItsRowAndZeroInThatOfElevenToTwenty) {
    // Takes a tile's picture key apart: field 1 holds the numeral and field 2 its colour. This
    // works on designed pictures only, hence the check of the prefix.
    auto numeral = [this](int n) {
        std::string key = h.picture(NumberListeningQuiz::numberTile(n));
        EXPECT_TRUE(key.starts_with("design:")) << n;
        return art::detail::KeyFields(key.substr(std::string_view("design:").size()));
    };
    auto colour = [&](int n) { return numeral(n).colour(2, {}); };
    for (int n = 0; n <= 100; ++n)
        EXPECT_EQ(numeral(n).text(1), std::to_string(n));
    // Compares each row with its own first number and with the row before it. Rows further apart
    // are not compared, so they may share a colour.
    for (int first = 1; first <= 91; first += 10) {
        for (int n = first + 1; n < first + 10; ++n)
            EXPECT_EQ(colour(n), colour(first)) << n;
        if (first > 1) {
            EXPECT_NE(colour(first), colour(first - 10)) << first;
        }
    }
    EXPECT_EQ(colour(0), colour(11));
}

// Goes through the 101 items on one screen. No time passes between them, so each Start cuts short
// the feedback of the answer before.
TEST_F(NumberQuizTest, EveryNumberIsAskedWithItsWordAndJudgedOnItsOwnTile) {
    for (int n = 0; n <= 100; ++n) {
        SCOPED_TRACE(n);
        h.clearLog();
        start(n);
        EXPECT_EQ(heard(h).back().file, "\\kazu\\" + std::to_string(n) + ".wav");
        EXPECT_EQ(h.caption("Label1"), numberWord(n));
        // Read before the click, because the comparison below has to show that the click left this
        // very picture in place.
        std::string designed = h.picture(NumberListeningQuiz::numberTile(n));
        h.click(NumberListeningQuiz::numberTile(n));
        EXPECT_TRUE(h.timer("Timer2").enabled());
        EXPECT_EQ(h.picture(NumberListeningQuiz::numberTile(n)), designed) << "no click changes a tile";
        h.click("Image31"); // keeps the game from ending
    }
    EXPECT_EQ(h.caption("Label1"), "one hundred");
}

// Guards against 0 being taken for "no answer": its tile must be wrong for 5 and right for 0.
TEST_F(NumberQuizTest, ZeroIsAnOrdinaryItem) {
    start(5);
    h.click("Image107");
    EXPECT_TRUE(h.timer("Timer3").enabled()) << "the tile of 0 answers 0, not 'nothing clicked'";
    h.advance(2000);
    start(0);
    EXPECT_EQ(h.caption("Label1"), "zero");
    std::string designed = h.picture("Image107");
    h.press("Image107");
    EXPECT_EQ(h.picture("Image107"), designed) << "no pressed look";
    // The release over the tile completes the click, and that click is the right answer to item 0.
    h.release("Image107");
    h.click("Image1"); // the second click of a question is not judged
    EXPECT_TRUE(h.timer("Timer2").enabled());
    EXPECT_FALSE(h.timer("Timer3").enabled());
}

// Steps through the four faces of the toggle, then checks that the setting reaches only prompts
// asked later and is forgotten on leaving.
TEST_F(NumberQuizTest, TheVoiceToggleSwapsTheNextPromptForTheBeep) {
    EXPECT_EQ(h.picture("Image32"), "design:" + art::mouth(art::Mouth::Open));
    h.press("Image32");
    EXPECT_EQ(h.picture("Image32"), "\\hako\\kuchion.jpg");
    h.release("Image32");
    EXPECT_EQ(h.picture("Image32"), "\\hako\\mukuchi.jpg");
    h.press("Image32");
    EXPECT_EQ(h.picture("Image32"), "\\hako\\mukuchion.jpg");
    h.releaseAt(5, 760); // no click: still off
    h.clearLog();

    start(42);
    // The whole log is compared, so the beep has to replace the spoken number and not merely join
    // it.
    EXPECT_EQ(heard(h), (std::vector<Heard>{{"\\ongen\\piko.wav", h.now()}}));
    EXPECT_EQ(h.caption("Label1"), "forty-two") << "the word is shown with the voice off too";
    h.clearLog();
    h.click("Image32"); // back on, during the question
    EXPECT_EQ(h.picture("Image32"), "\\hako\\kuchi.jpg");
    EXPECT_TRUE(h.commands().empty()) << "the playing prompt is not touched";
    // No time has passed since Start, so a full 5000 ms shows that the toggle did not stop the
    // clock.
    EXPECT_EQ(h.timer("Timer1").due(), h.now() + 5000);
    h.click(NumberListeningQuiz::numberTile(42));
    EXPECT_TRUE(h.timer("Timer2").enabled());

    // Leaves with the voice off, so that hearing 7 on the next visit proves the setting was
    // restored.
    h.click("Image32"); // off again, then leave and come back
    h.click("Image28");
    EXPECT_EQ(h.front(), "かず");
    h.show("すうじトライ");
    h.clearLog();
    start(7);
    EXPECT_EQ(heard(h).back().file, "\\kazu\\7.wav") << "every visit starts with the voice on";
}

} // namespace
} // namespace zarnavel::testing
