// The eight course menus through the test host: every lesson button there and back, and the differences
// between the menus.
#include "art/keys.h"
#include "host/headless/harness.h"
#include "shell/course_menus.h"
#include "shell/lesson_parents.h"
#include "shell/tests/voices.h"
#include "shell/title_register.h"
#include "shell/title_screen.h"

#include <gtest/gtest.h>

#include <set>

namespace zarnavel {
namespace {

using headless::Harness;
using Strings = std::vector<std::string>;

// Stands in for a lesson screen: the lesson jingle, and a back button to its menu.
class LessonStandIn : public Screen {
  public:
    // The back target comes from parentMenuOf(), so it is fixed when the screen is built and does
    // not depend on which menu opened the lesson. this->id() reads the name the base class holds;
    // the parameter id has been moved from by then.
    explicit LessonStandIn(std::string id) : Screen(std::move(id)) {
        addBackButton("Image1", std::string(parentMenuOf(this->id())));
    }
    ScreenDesign design() const override { return {.controls = {Image("Image1", 944, 8, 65, 65).hand()}}; }
    void load() override { playEntrySound("\\ongen\\top.wav"); }
};

void registerLessonStandIns(Runtime& runtime) {
    for (const MenuTable& menu : courseMenus())
        for (const LessonButtonRow& lesson : menu.lessons)
            runtime.add(std::make_unique<LessonStandIn>(std::string(lesson.opens)));
}

// Neither pointer is checked, so the id must name a registered screen that already has its window;
// callers show the screen first.
const Window& windowOf(Harness& h, std::string_view id) {
    return *h.runtime().find(id)->window();
}

// Hands back a reference into the course's table, not a copy, and throws on an unknown id so that
// a mistyped row ends its test with the name in the message.
const MenuTable& menuNamed(std::string_view id) {
    for (const MenuTable& menu : courseMenus())
        if (menu.id == id) return menu;
    throw std::logic_error("no menu " + std::string(id));
}

class CourseMenuTest : public ::testing::Test {
  protected:
    CourseMenuTest() {
        h.add(registerTitleAndMenus);
        h.add(registerLessonStandIns);
    }
    Harness h;
};

// What a lesson button sends before it leaves: "Close" on the first two menus, nothing on word2.
Strings lessonStop(std::string_view menu) {
    if (menu == "word2") return {};
    if (menu == "アルファベット" || menu == "word1") return {"Close"};
    // Command words are compared with their case, so "close" here and "Close" above are different
    // expectations.
    return {"close"};
}

// Walks from title to menu to lesson and back for each row. The index n pairs titleCourses() with
// courseMenus(), so both tables must keep the same order. The ASSERTs stop the walk where a wrong
// front screen would send the following clicks elsewhere.
TEST_F(CourseMenuTest, EveryLessonButtonOpensItsLessonWhoseBackButtonComesBack) {
    h.show("タイトル");
    for (size_t n = 0; n < courseMenus().size(); ++n) {
        const MenuTable& menu = courseMenus()[n];
        h.click(std::string(titleCourses()[n].button));
        ASSERT_EQ(h.front(), menu.id);
        for (const LessonButtonRow& lesson : menu.lessons) {
            const std::string name(lesson.control);
            SCOPED_TRACE(std::string(menu.id) + " " + name);
            h.clearLog();
            // Press and release are sent apart because the pressed face can be read only before
            // the release, which opens the lesson and closes the menu.
            h.press(name);
            EXPECT_EQ(h.picture(name), lesson.pressedFace);
            h.release(name);
            EXPECT_EQ(h.front(), lesson.opens);
            EXPECT_FALSE(h.isOpen(menu.id));
            EXPECT_EQ(h.words(menu.id), lessonStop(menu.id));

            h.clearLog();
            h.click("Image1");
            ASSERT_EQ(h.front(), menu.id);
            // Passing the menu's id leaves out the lesson's own commands. The menu is shown afresh
            // on the way back, hence its opening sound and, below, the designed face instead of
            // the pressed one.
            EXPECT_EQ(h.words(menu.id), (Strings{"Close", "Open", "play"}));
            EXPECT_EQ(h.played(), (Strings{"\\ongen\\title.wav"}));
            EXPECT_EQ(h.picture(name), "design:" + lessonFace(menu, lesson));
        }
        h.clearLog();
        h.press(std::string(menu.backButton));
        EXPECT_EQ(h.picture(std::string(menu.backButton)), "\\hako\\tojiruon.jpg");
        h.release(std::string(menu.backButton));
        EXPECT_EQ(h.front(), "タイトル");
        EXPECT_FALSE(h.isOpen(menu.id));
        EXPECT_EQ(h.words(), (Strings{"Close", "Close", "Open", "Play"}))
            << "the menu's stop, then the title's";
        // The joined list cannot tell its two Close words apart; the first one's screen shows that
        // the menu sent it.
        EXPECT_EQ(h.commands()[0].screen, menu.id);
    }
}

// Literal copies of some table rows. The walk above compares the screens with the tables, so a
// wrong table entry shows only against these.
struct PinnedRow {
    std::string menu, control;
    Rect rect;
    std::string lettering, pressedFace, opens;
};

TEST_F(CourseMenuTest, RowsAsTheCourseHasThem) {
    // clang-format off
    const std::vector<PinnedRow> rows{
        {"アルファベット", "Image9", {288, 600, 369, 65}, "ローマじ（ヘボンしき）",
         "\\title\\1\\ro-majion.jpg", "ローマじ"},
        {"word1", "Image3", {144, 288, 241, 65}, "もの", "\\title\\2\\monoon.jpg", "もの"},
        {"word1", "Image12", {608, 512, 201, 65}, "なにいろ？", "\\title\\2\\naniiroon.jpg", "なにいろ"},
        {"えいご", "Image6", {152, 392, 151, 61}, "～して。", "\\title\\3\\siteon.jpg", "しなさい"},
        {"かず", "Image3", {152, 264, 329, 65}, "２５マスけいさん",
         "\\title\\4\\25masukeisanon.jpg", "ますけいさん"},
        {"word2", "Image7", {624, 600, 241, 65}, "つづりトライ", "\\title\\5\\tudurion.jpg", "かく"},
        {"ビーどうし", "Image9", {544, 504, 313, 65}, "かいわトライ", "\\title\\6\\4on.jpg", "しつもん"},
        {"いっぱんどうし", "Image5", {776, 272, 151, 69}, "①トライ",
         "\\title\\7\\1tryon.jpg", "いっぱん1トライ"},
        {"なにどこ", "Image8", {120, 616, 689, 65}, "だれ・だれの・どっち・どのように トライ",
         "\\title\\8\\8.jpg", "wh2トライ"},
        {"なにどこ", "Image9", {712, 192, 217, 65}, "かいわトライ", "\\title\\8\\kon.jpg", "しつもん3"},
        {"なにどこ", "Image11", {112, 384, 409, 65}, "なに・どこ・いつ トライ",
         "\\title\\8\\11.jpg", "wh1トライ"},
    };
    // clang-format on
    for (const PinnedRow& row : rows) {
        SCOPED_TRACE(row.menu + " " + row.control);
        // Shown anew for each row, as the row before it ended on a lesson.
        h.show(row.menu);
        // The colours are taken from the menu's table, so the key below pins the lettering but not
        // the colours.
        const MenuColours& colours = menuNamed(row.menu).colours;
        EXPECT_EQ(h.rect(row.control), row.rect);
        EXPECT_EQ(h.picture(row.control),
                  "design:" + art::face(row.lettering, colours.lettering, colours.outline));
        h.press(row.control);
        EXPECT_EQ(h.picture(row.control), row.pressedFace);
        h.release(row.control);
        EXPECT_EQ(h.front(), row.opens);
    }
}

TEST(CourseMenuTablesTest, TheMenusOpenSeventyTwoLessonsAndEachKnowsItsMenu) {
    std::set<std::string_view> lessons;
    for (const MenuTable& menu : courseMenus())
        for (const LessonButtonRow& lesson : menu.lessons)
            lessons.insert(lesson.opens);
    // A set counts a lesson once however many buttons open it. Eight menus of nine lessons make
    // 72, so the full count also means that no two buttons share a lesson.
    EXPECT_EQ(lessons.size(), 72u);

    const std::vector<std::pair<std::string_view, std::string_view>> parents{
        {"もの", "word1"},
        {"おおもじ", "アルファベット"},
        {"ローマじ", "アルファベット"},
        {"ますけいさん", "かず"},
        {"かく", "word2"},
        {"whこたえる", "なにどこ"},
        {"しつもん2", "いっぱんどうし"},
        {"ビーせつめい", "ビーどうし"},
        {"こたえるトライ", "えいご"},
        {"タイトル", ""},
        {"オープニング", ""},
    };
    for (const auto& [lesson, menu] : parents)
        EXPECT_EQ(parentMenuOf(lesson), menu) << lesson;
}

TEST_F(CourseMenuTest, TheDesignOfEachMenu) {
    for (const MenuTable& menu : courseMenus()) {
        SCOPED_TRACE(std::string(menu.id));
        h.show(menu.id);
        const Window& window = windowOf(h, menu.id);
        EXPECT_EQ(h.background(), "design:" + menuBackground(menu));
        EXPECT_EQ(window.backgroundWidth(), 983);
        EXPECT_EQ(window.backgroundHeight(), 756);
        EXPECT_EQ(h.rect(std::string(menu.backButton)), (Rect{944, 8, 65, 65}));
        EXPECT_EQ(h.picture(std::string(menu.backButton)), "design:" + art::closeFace());
        EXPECT_TRUE(h.control(std::string(menu.backButton)).handCursor());
        for (const LessonButtonRow& lesson : menu.lessons)
            EXPECT_TRUE(h.control(std::string(lesson.control)).handCursor()) << lesson.control;
        for (const MarkerPlace& marker : menu.markers) {
            // Holds for the shortcut marker too: it acts on a click but does not show the hand.
            EXPECT_FALSE(h.control(std::string(marker.control)).handCursor()) << marker.control;
            EXPECT_EQ(h.picture(std::string(marker.control)), "design:" + menuMarker(menu));
        }
    }
    const std::vector<std::pair<std::string, Color>> backColours{{"アルファベット", kWhite},
                                                                 {"word2", kWhite},
                                                                 {"ビーどうし", kWindowBackground},
                                                                 {"なにどこ", kWindowBackground}};
    for (const auto& [id, colour] : backColours)
        EXPECT_EQ(windowOf(h, id).backColor(), colour) << id;
}

TEST_F(CourseMenuTest, PressesWithoutAClickKeepTheirFacesAndALaterClickActs) {
    h.show("かず");
    h.clearLog();
    h.press("Image3");
    // The release point lies far outside Image3, so no click follows. The middle and right buttons
    // below show the pressed face but do not click either.
    h.releaseAt(1020, 764);
    h.press("Image9", -1, MiddleButton);
    h.release("Image9", -1, MiddleButton);
    h.press("Image1", -1, RightButton); // the back button
    h.release("Image1", -1, RightButton);
    EXPECT_EQ(h.front(), "かず");
    EXPECT_EQ(h.picture("Image3"), "\\title\\4\\25masukeisanon.jpg");
    EXPECT_EQ(h.picture("Image9"), "\\title\\4\\jikantryon.jpg");
    EXPECT_EQ(h.picture("Image1"), "\\hako\\tojiruon.jpg");
    EXPECT_TRUE(h.words().empty());

    h.click("Image6");
    EXPECT_EQ(h.front(), "いくつ");
}

TEST_F(CourseMenuTest, AMarkerClickDoesNothing) {
    for (const MenuTable& menu : courseMenus()) {
        h.show(menu.id);
        // Cleared after show(), whose own commands would otherwise count against the markers. The
        // log then gathers over the whole marker loop and is checked once per menu.
        h.clearLog();
        for (const MarkerPlace& marker : menu.markers) {
            // The shortcut marker leaves the menu when clicked, so it is passed over here and has
            // its own test below.
            if (marker.control == menu.shortcut.marker) continue;
            h.click(std::string(marker.control));
            EXPECT_EQ(h.picture(std::string(marker.control)), "design:" + menuMarker(menu)) << marker.control;
        }
        EXPECT_EQ(h.front(), menu.id);
        EXPECT_TRUE(h.words().empty()) << menu.id;
        EXPECT_TRUE(h.picturesAsked().empty()) << menu.id;
    }
}

TEST_F(CourseMenuTest, TheAlphabetShortcutOpensTheThingsBoardWhoseBackLeadsToWords1) {
    h.show("アルファベット");
    h.clearLog();
    EXPECT_FALSE(h.runtime().handCursorAt(60, 200));
    h.press("Image1");
    EXPECT_EQ(h.picture("Image1"), "design:" + menuMarker(courseMenus()[0])) << "no pressed look";
    h.release("Image1");
    EXPECT_EQ(h.front(), "もの");
    EXPECT_FALSE(h.isOpen("アルファベット"));
    EXPECT_EQ(h.words("アルファベット"), (Strings{"Close"}));

    // Clicks go to the front screen, so Image1 is now the lesson's back button and no longer the
    // marker of the same name. It leads to word1 because parentMenuOf() names that menu, whichever
    // menu opened the lesson.
    h.click("Image1");
    EXPECT_EQ(h.front(), "word1");
    EXPECT_FALSE(h.isOpen("アルファベット"));
}

// word2 sends no stop: its music plays on under the lesson's jingle until the menu closes.
TEST_F(CourseMenuTest, Words2MusicOverlapsTheLessonJingleTheOthersStopFirst) {
    h.show("word2");
    h.clearLog();
    h.click("Image5");
    EXPECT_EQ(h.front(), "どうする");
    // The lesson starts to play before the menu's music is closed. On the other menus the explicit
    // close comes first, which swaps the two entries.
    EXPECT_EQ(voices(h), (Strings{"play top.wav", "close title.wav"}));

    h.show("えいご");
    h.clearLog();
    h.click("Image5");
    EXPECT_EQ(h.front(), "あいさつ");
    EXPECT_EQ(voices(h), (Strings{"close title.wav", "play top.wav"}));
}

TEST(CourseMenuWithoutLessonsTest, ALessonNotBuiltKeepsThePressedFaceAndTheMenuStays) {
    Harness h;
    h.add(registerTitleAndMenus);
    // One menu that sends a stop and one that sends none: the stop goes out even though no lesson
    // follows.
    for (std::string id : {"かず", "word2"}) {
        h.show(id);
        h.clearLog();
        h.click("Image4");
        EXPECT_EQ(h.front(), id);
        EXPECT_NE(h.picture("Image4").find("\\title\\"), std::string::npos) << id;
        EXPECT_EQ(h.words(), lessonStop(id)) << id;
    }
    h.click("Image1");
    EXPECT_EQ(h.front(), "タイトル");
}

} // namespace
} // namespace zarnavel
