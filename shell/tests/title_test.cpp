// The title screen through the test host: the pressed looks, the way into each course and the way out.
#include "art/keys.h"
#include "host/headless/harness.h"
#include "shell/course_menus.h"
#include "shell/tests/voices.h"
#include "shell/title_assets.h"
#include "shell/title_register.h"
#include "shell/title_screen.h"

#include <gtest/gtest.h>

#include <set>

namespace zarnavel {
namespace {

using headless::Harness;
using Strings = std::vector<std::string>;

// Stands in for the start-up screen: its start button shows the title over it and stays open.
class StartUpStandIn : public Screen {
  public:
    // The start button has to be clicked before any title exists, so the title is always opened
    // over a screen that is still there when it closes.
    StartUpStandIn() : Screen("オープニング") {
        onClick("Image13", [this] { showScreen("タイトル"); });
    }
    ScreenDesign design() const override {
        return {.controls = {Image("Image13", 168, 648, 129, 49).hand()}};
    }
};

// Stands in for the manual, which comes back to the title.
class ManualStandIn : public Screen {
  public:
    ManualStandIn() : Screen("そつぎょう") { addBackButton("Image1", "タイトル", {.stopWord = "Close"}); }
    ScreenDesign design() const override { return {.controls = {Image("Image1", 944, 8, 65, 65).hand()}}; }
    // Plays the title's own file, so that course 9 leaves the same "close title.wav", "play
    // title.wav" pair in the log as the eight menus.
    void load() override { playEntrySound("\\ongen\\title.wav", "play"); }
};

class TitleTest : public ::testing::Test {
  protected:
    // Every test of this fixture begins with the title in front and the start-up screen open
    // beneath it. The log still holds the title's entry, which the first test reads.
    TitleTest() {
        h.add<StartUpStandIn>();
        h.add(registerTitleAndMenus);
        h.add<ManualStandIn>();
        h.show("オープニング");
        h.click("Image13");
    }

    // Every face, tab and the close button show their design-time pictures.
    void expectAllPlain() {
        // A picture loaded from a file reads back as its path, so the "design:" prefix shows that
        // no press has touched the control since the screen was opened.
        for (const CourseRow& course : titleCourses()) {
            EXPECT_EQ(h.picture(std::string(course.button)), "design:" + courseFace(course)) << course.n;
            EXPECT_EQ(h.picture(std::string(course.tab)), "design:" + courseTab(course)) << course.n;
        }
        EXPECT_EQ(h.picture("Image12"), "design:" + art::closeFace());
    }

    // Built anew for each test, so pressed pictures and log entries do not carry over from one
    // test to the next.
    Harness h;
};

TEST_F(TitleTest, EntryPlaysTheTitleMusicAndShowsTheDesign) {
    EXPECT_EQ(h.front(), "タイトル");
    EXPECT_TRUE(h.isOpen("オープニング"));
    EXPECT_EQ(h.words("タイトル"), (Strings{"Close", "Open", "Play"}));
    EXPECT_EQ(h.played(), (Strings{"\\ongen\\title.wav"}));
    expectAllPlain();
    EXPECT_EQ(h.rect("Image22"), (Rect{8, 48, 1017, 705}));
    // The point (300, 100) falls inside Image10, which spans x 144 to 481 and y 24 to 177 and has
    // no hand pointer. The next point, (90, 300), is inside the tab Image13. Image22 covers both
    // points.
    EXPECT_FALSE(h.runtime().handCursorAt(300, 100)) << "the logo keeps the ordinary pointer";
    EXPECT_TRUE(h.runtime().handCursorAt(90, 300)) << "over a tab";
}

// The expected names are written out here instead of being read from titleCourses(), so a wrong
// row in that table cannot agree with itself.
struct CourseCase {
    std::string button, tab, pressedFace, plainFace, pressedTab, opens, backButton;
};

// Each course by its button and by its tab: the same two pressed pictures, the same stop and screen.
TEST_F(TitleTest, ButtonAndTabPressAndOpenTheSameCourseAndTheWayBackIsAFreshTitle) {
    // The last column is the button on the opened screen that leads back. It differs by screen:
    // Image2 for course 1, Image9 for course 2 and Image1 for the rest.
    const std::vector<CourseCase> cases{
        {"Image1", "Image13", "\\title\\1on.jpg", "\\title\\1.jpg", "\\hako\\aka1.jpg", "アルファベット",
         "Image2"},
        {"Image2", "Image21", "\\title\\2on.jpg", "\\title\\2.jpg", "\\hako\\ao1.jpg", "word1", "Image9"},
        {"Image3", "Image20", "\\title\\3on.jpg", "\\title\\3.jpg", "\\hako\\kimidori1.jpg", "えいご",
         "Image1"},
        {"Image4", "Image19", "\\title\\4on.jpg", "\\title\\4.jpg", "\\hako\\cha1.jpg", "かず", "Image1"},
        {"Image5", "Image18", "\\title\\5on.jpg", "\\title\\5.jpg", "\\hako\\ki1.jpg", "word2", "Image1"},
        {"Image6", "Image17", "\\title\\6on.jpg", "\\title\\6.jpg", "\\hako\\momo1.jpg", "ビーどうし",
         "Image1"},
        {"Image7", "Image16", "\\title\\7on.jpg", "\\title\\7.jpg", "\\hako\\midori1.jpg", "いっぱんどうし",
         "Image1"},
        {"Image8", "Image15", "\\title\\8on.jpg", "\\title\\8.jpg", "\\hako\\mizu1.jpg", "なにどこ",
         "Image1"},
        {"Image9", "Image14", "\\title\\9on.jpg", "\\title\\9.jpg", "\\hako\\murasaki1.jpg", "そつぎょう",
         "Image1"},
    };
    for (const CourseCase& c : cases) {
        // Runs each course twice, 18 rounds in all. Each round needs the fresh title that the one
        // before it ended on.
        for (const std::string& handle : {c.button, c.tab}) {
            SCOPED_TRACE(c.opens + " by " + handle);
            h.clearLog();
            h.press(handle);
            EXPECT_EQ(h.picture(c.button), c.pressedFace);
            EXPECT_EQ(h.picture(c.tab), c.pressedTab);
            h.release(handle);
            // The order is press() first, button then tab, and then the plain face from open().
            // For course 4 that is 4on.jpg, cha1.jpg, 4.jpg; no plain picture is asked for the
            // tab.
            EXPECT_EQ(h.picturesAsked(), (Strings{c.pressedFace, c.pressedTab, c.plainFace}));
            EXPECT_EQ(h.front(), c.opens);
            EXPECT_FALSE(h.isOpen("タイトル"));
            EXPECT_EQ(h.words("タイトル"), (Strings{"Close"}));
            EXPECT_EQ(voices(h), (Strings{"close title.wav", "play title.wav"}))
                << "the title music stops before the course's starts";

            h.clearLog();
            h.click(c.backButton);
            // Stops the test at once if the way back fails, because the following rounds would
            // press controls on the wrong screen.
            ASSERT_EQ(h.front(), "タイトル");
            EXPECT_EQ(h.words("タイトル"), (Strings{"Close", "Open", "Play"}));
            expectAllPlain();
        }
    }
}

TEST_F(TitleTest, PressesReleasedOutsideStayPressedAndALaterClickActs) {
    h.press("Image1");
    // The point (2, 2) lies outside every control of the title, so the release makes no click and
    // open() does not run.
    h.releaseAt(2, 2);
    // The right button swaps the pictures too, but letting it go over the same tab does not count
    // as a click.
    h.press("Image19", -1, RightButton); // the tab of course 4
    h.release("Image19", -1, RightButton);
    EXPECT_EQ(h.front(), "タイトル");
    EXPECT_EQ(h.picture("Image1"), "\\title\\1on.jpg");
    EXPECT_EQ(h.picture("Image13"), "\\hako\\aka1.jpg");
    EXPECT_EQ(h.picture("Image4"), "\\title\\4on.jpg");
    EXPECT_EQ(h.picture("Image19"), "\\hako\\cha1.jpg");
    EXPECT_EQ(h.words("タイトル"), (Strings{"Close", "Open", "Play"})) << "no stop without a click";

    // Courses 1 and 4 still look pressed here; that look blocks nothing, and the next click opens
    // its own course.
    h.click("Image5");
    EXPECT_EQ(h.front(), "word2");
}

TEST_F(TitleTest, CloseButtonClosesTheTitleAloneAndStartGivesAFreshTitle) {
    h.press("Image12");
    EXPECT_EQ(h.picture("Image12"), "\\hako\\tojiruon.jpg");
    h.releaseAt(2, 2);
    EXPECT_EQ(h.front(), "タイトル");
    EXPECT_EQ(h.picture("Image12"), "\\hako\\tojiruon.jpg");

    // Sets up the last check of this test: the title opened later must show course 1 plain again.
    h.press("Image1"); // left pressed when the title closes
    h.releaseAt(2, 2);
    h.clearLog();
    h.click("Image12");
    EXPECT_EQ(h.front(), "オープニング");
    EXPECT_FALSE(h.isOpen("タイトル"));
    // Unlike leaving for a course, which sends "Close", this way out sends no command on any
    // screen. The close event below comes from the player going away with its screen.
    EXPECT_TRUE(h.words().empty()) << "no stop command and no screen shown";
    EXPECT_EQ(voices(h), (Strings{"close title.wav"})) << "the music ends with the title's player";

    h.clearLog();
    h.click("Image13");
    EXPECT_EQ(h.front(), "タイトル");
    EXPECT_EQ(h.words("タイトル"), (Strings{"Close", "Open", "Play"}));
    EXPECT_EQ(voices(h), (Strings{"play title.wav"}));
    expectAllPlain();
}

// No screen is registered under the name that course 9 opens. The click still sends the stop word
// and puts the button's plain face back, while the tab stays pressed and the other courses go on
// working.
TEST(TitleWithoutManualTest, ACourseNotBuiltStopsTheMusicAndTheTitleStays) {
    Harness h;
    h.add(registerTitleAndMenus);
    h.show("タイトル");
    h.clearLog();
    h.click("Image9");
    EXPECT_EQ(h.front(), "タイトル");
    EXPECT_EQ(h.words(), (Strings{"Close"}));
    EXPECT_EQ(h.picture("Image9"), "\\title\\9.jpg");
    EXPECT_EQ(h.picture("Image14"), "\\hako\\murasaki1.jpg");
    h.click("Image1");
    EXPECT_EQ(h.front(), "アルファベット");
}

// The asset pack holds every picture that the title and the menus load, drawn as the design-time one.
TEST(TitleAssetsTest, EveryLoadedPictureHasItsEntry) {
    assets::Catalogue catalogue;
    addTitleAssets(catalogue);
    // Each of the nine courses adds a plain face, a pressed face and a pressed tab; the menus add
    // 72 pressed lesson faces, which makes 99.
    EXPECT_EQ(catalogue.entries().size(), 9u * 3 + 72);

    const assets::Entry* manual = catalogue.find("\\title\\9.jpg");
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(manual->artKey, art::face("マニュアル", art::Rgb{140, 80, 190}));
    EXPECT_EQ(std::pair(manual->width, manual->height), std::pair(233, 65));
    const assets::Entry* tab = catalogue.find("\\hako\\kimidori1.jpg");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(std::pair(tab->width, tab->height), std::pair(65, 57));
    // One lesson face from the eighth menu stands for the lesson entries: its key must be the
    // pressed form of the face with the menu's colours.
    const assets::Entry* odd = catalogue.find("\\title\\8\\kon.jpg");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->artKey,
              art::pressed(art::face("かいわトライ", art::Rgb{160, 240, 250}, art::Rgb{40, 90, 220})));

    // Open every course and press every lesson button: the files asked for are the catalogue's own.
    Harness h;
    h.add(registerTitleAndMenus);
    h.show("タイトル");
    for (const CourseRow& course : titleCourses()) {
        h.click(std::string(course.button));
        // Going on with course 9 would also read index 8 of a table that ends at index 7.
        if (h.front() != "タイトル") { // the manual is not built here
            // Letting go away from the lesson button loads its pressed picture without a click, so
            // the menu stays in front for the next lesson.
            for (const LessonButtonRow& lesson : courseMenus()[course.n - 1].lessons) {
                h.press(std::string(lesson.control));
                h.releaseAt(1020, 764);
            }
            h.click(std::string(courseMenus()[course.n - 1].backButton));
        }
    }
    std::set<std::string> asked(h.picturesAsked().begin(), h.picturesAsked().end());
    // The shared close face is not part of this catalogue, so it is taken out before the two sets
    // are compared.
    asked.erase("\\hako\\tojiruon.jpg");
    std::set<std::string> packed;
    for (const assets::Entry& entry : catalogue.entries())
        packed.insert(entry.relPath);
    // Equality works both ways: a file that is asked for but not packed fails, and so does one
    // that is packed but never asked for.
    EXPECT_EQ(asked, packed);
}

} // namespace
} // namespace zarnavel
