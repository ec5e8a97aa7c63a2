// The picture manual through the test host: its cover, its turns, its hint, its sounds and its files.
#include "art/label.h"
#include "assets/catalogue.h"
#include "host/headless/harness.h"
#include "shell/course_menus.h"
#include "shell/manual_assets.h"
#include "shell/manual_pages.h"
#include "shell/manual_register.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarnavel {
namespace {

using headless::Harness;
using Strings = std::vector<std::string>;

constexpr const char* kManual = "そつぎょう";

/// Stands in for the title: it only opens the manual again.
class TitleStandIn : public Screen {
  public:
    // Registered under the title's id, so the manual's Image1 leads here and Image9 leads back.
    // The manual has an Image9 too; since clicks go to the front screen, the name reaches this
    // button only after the manual has been left.
    TitleStandIn() : Screen("タイトル") {
        onClick("Image9", [this] { leaveTo(kManual); });
    }
    ScreenDesign design() const override { return {.controls = {Image("Image9", 408, 192, 233, 65).hand()}}; }
    void load() override { ++loads; }
    int loads = 0;
};

// Label1's colour per chapter, the cover first.
constexpr Color kChapterColour[] = {0x00C000C0, 0x000000FF, 0x00FF0000, 0x0080FF80, 0x00000080,
                                    0x0000FFFF, 0x00FFC0FF, 0x0000C000, 0x00FFFF80};

std::string digits(int chapter, int page) {
    return std::to_string(chapter) + std::to_string(page);
}

// Indexes of the Image7 marks: 0 for the cover, then 10 to 89, which makes 1 + 8 * 10 = 81. The
// numbers 1 to 9 are left out because the cover has no further pages.
std::vector<int> allMarks() {
    std::vector<int> marks{0};
    for (int c = 1; c <= 8; ++c)
        for (int p = 0; p <= 9; ++p)
            marks.push_back(10 * c + p);
    return marks;
}

class ManualTest : public ::testing::Test {
  protected:
    // The manual is shown at once, so its opening commands are already in the log and the hint's
    // timer is already running when a test body begins. Tests that compare later commands clear
    // the log first.
    ManualTest() : title(harness.add<TitleStandIn>()) {
        harness.add(registerManual);
        harness.show(kManual);
    }

    /// The rules that hold after the load step and after every handler.
    void expectState(int chapter, int page) {
        SCOPED_TRACE("chapter " + std::to_string(chapter) + ", page " + std::to_string(page));
        std::vector<int> shown;
        for (int mark : allMarks())
            if (harness.visible("Image7", mark)) shown.push_back(mark);
        // Comparing the whole list of visible marks checks two things at once: the current page's
        // mark is lit and the other 80 are hidden. Chapter 3, page 7 must give {37}.
        EXPECT_EQ(shown, std::vector<int>{10 * chapter + page});
        EXPECT_TRUE(harness.visible("Image1"));
        // A button that would lead nowhere is hidden. Image3 turns a chapter back and Image4
        // forward, Image5 a page back and Image6 forward; chapter 8 and page 9 are the last, and
        // the cover has no pages to turn.
        EXPECT_EQ(harness.visible("Image3"), chapter >= 1);
        EXPECT_EQ(harness.visible("Image4"), chapter <= 7);
        EXPECT_EQ(harness.visible("Image5"), chapter >= 1 && page >= 1);
        EXPECT_EQ(harness.visible("Image6"), chapter >= 1 && page <= 8);
        // The caption counts the cover as 1, so the cover reads "1-0" and chapter 3, page 7 reads
        // "4-7".
        EXPECT_EQ(harness.caption("Label1"), std::to_string(chapter + 1) + "-" + std::to_string(page));
    }

    // Counts clicks from wherever the manual stands, so the arguments are a chapter and page only
    // when starting on the cover. Chapters go first: a chapter turn resets the page to 0, and the
    // cover has no page button to click.
    void goTo(int chapter, int page) {
        for (int c = 0; c < chapter; ++c)
            harness.click("Image4");
        for (int p = 0; p < page; ++p)
            harness.click("Image6");
    }

    // Must stay above title: members are initialised in the order of declaration, and title's
    // initialiser calls harness.add().
    Harness harness;
    TitleStandIn& title;
};

TEST_F(ManualTest, EntryShowsTheDesignedCoverAndReadsNoPicture) {
    expectState(0, 0);
    // The entry colour differs from kChapterColour[0], which the cover gets only when it is turned
    // back to.
    EXPECT_EQ(harness.control("Label1").foreColor(), 0x00FF00FFu);
    for (const char* designed : {"Image2", "Image9", "Image10", "Image4"})
        EXPECT_TRUE(harness.picture(designed).starts_with("design:")) << designed;
    EXPECT_EQ(harness.picture("Image8"), "");
    EXPECT_TRUE(harness.visible("Label83"));
    EXPECT_TRUE(harness.timer("Timer1").enabled());
    EXPECT_TRUE(harness.picturesAsked().empty());
    EXPECT_EQ(harness.words(kManual), (Strings{"Close", "Open", "play"}));
    EXPECT_EQ(harness.played(), (Strings{"\\ongen\\title.wav"}));
}

TEST_F(ManualTest, TurnsThroughEveryChapterAndPageAndBack) {
    for (int c = 1; c <= 8; ++c) {
        SCOPED_TRACE("chapter " + std::to_string(c));
        const std::string banner = "\\sotugyou\\m\\" + std::to_string(10 * c) + ".jpg";
        harness.click("Image4");
        expectState(c, 0);
        EXPECT_EQ(harness.control("Label1").foreColor(), kChapterColour[c]);
        EXPECT_EQ(harness.picture("Image9"), banner);
        EXPECT_EQ(harness.picture("Image8"), "") << "a chapter turn shows no heading";
        for (int p = 1; p <= 9; ++p) {
            harness.click("Image6");
            expectState(c, p);
            EXPECT_EQ(harness.picture("Image2"), "\\sotugyou\\" + digits(c, p) + ".jpg");
            EXPECT_EQ(harness.picture("Image10"), "\\sotugyou\\kaisetu\\" + digits(c, p) + ".jpg");
            EXPECT_EQ(harness.picture("Image8"), "\\sotugyou\\m\\" + digits(c, p) + ".jpg");
            EXPECT_EQ(harness.picture("Image9"), banner) << "page turns keep the banner";
            EXPECT_EQ(harness.control("Label1").foreColor(), kChapterColour[c]);
        }
        // Nine turns back undo the nine forward, so the next chapter turn starts from page 0.
        for (int p = 8; p >= 0; --p) {
            harness.click("Image5");
            expectState(c, p);
            EXPECT_EQ(harness.picture("Image2"), "\\sotugyou\\" + digits(c, p) + ".jpg");
        }
        // Page 0 has two looks: a chapter turn leaves it without a heading, paging back gives it
        // one. expectState() does not look at Image8, so the difference is checked here.
        EXPECT_EQ(harness.picture("Image8"), banner)
            << "paging back to page 0 heads it with the banner's file";
    }
    // Starts from chapter 8, page 0, where the loop above ended. At c = 0 the page's file is
    // 00.jpg but the banner's is 0.jpg.
    for (int c = 7; c >= 0; --c) {
        harness.click("Image3");
        expectState(c, 0);
        EXPECT_EQ(harness.control("Label1").foreColor(), kChapterColour[c]);
        EXPECT_EQ(harness.picture("Image2"), "\\sotugyou\\" + digits(c, 0) + ".jpg");
        EXPECT_EQ(harness.picture("Image9"), "\\sotugyou\\m\\" + std::to_string(10 * c) + ".jpg");
    }
}

TEST_F(ManualTest, NamesTheFilesOfAPageByTheDigitsOfChapterAndPage) {
    // For chapter 3, page 7 the page, strip and heading files take both digits, the banner takes
    // 10 * 3 = 30, and the page buttons take the chapter alone.
    goTo(3, 7);
    EXPECT_EQ(harness.picture("Image2"), "\\sotugyou\\37.jpg");
    EXPECT_EQ(harness.picture("Image10"), "\\sotugyou\\kaisetu\\37.jpg");
    EXPECT_EQ(harness.picture("Image9"), "\\sotugyou\\m\\30.jpg");
    EXPECT_EQ(harness.picture("Image8"), "\\sotugyou\\m\\37.jpg");
    EXPECT_EQ(harness.picture("Image5"), "\\sotugyou\\3back.jpg");
    EXPECT_EQ(harness.picture("Image6"), "\\sotugyou\\3next.jpg");
    EXPECT_EQ(harness.caption("Label1"), "4-7");
}

TEST_F(ManualTest, BackOnTheCoverShowsItsFilesInTheCoversOwnPurple) {
    harness.click("Image4");
    harness.click("Image6");
    // Goes from chapter 1, page 1 straight to the cover. The cover now comes from picture files,
    // not from the design that was used on entry.
    harness.click("Image3");
    expectState(0, 0);
    EXPECT_EQ(harness.picture("Image2"), "\\sotugyou\\00.jpg");
    EXPECT_EQ(harness.picture("Image10"), "\\sotugyou\\kaisetu\\00.jpg");
    EXPECT_EQ(harness.picture("Image9"), "\\sotugyou\\m\\0.jpg");
    EXPECT_EQ(harness.picture("Image8"), "");
    EXPECT_EQ(harness.control("Label1").foreColor(), 0x00C000C0u) << "not the entry's colour";
    EXPECT_EQ(harness.picture("Image5"), "\\sotugyou\\1back.jpg")
        << "the hidden page buttons keep chapter 1's";
}

TEST_F(ManualTest, AChapterTurnFromTheMiddleOfAChapterLandsOnPageZero) {
    goTo(2, 5);
    harness.click("Image4");
    expectState(3, 0);
    EXPECT_EQ(harness.picture("Image2"), "\\sotugyou\\30.jpg");
    EXPECT_EQ(harness.picture("Image8"), "");
    // Relative to chapter 3, page 0, so this means chapter 3, page 5. The turn back must then land
    // on page 0 of chapter 2, not on page 5, where that chapter was left.
    goTo(0, 5);
    harness.click("Image3");
    expectState(2, 0);
    EXPECT_EQ(harness.picture("Image10"), "\\sotugyou\\kaisetu\\20.jpg");
    EXPECT_EQ(harness.picture("Image8"), "");
}

TEST_F(ManualTest, TheHintBlinksUntilTheFirstChapterNextClickOfTheVisit) {
    struct Moment {
        int64_t at;
        bool visible;
    };
    // The timer ticks each 750 ms. The first tick leaves the hint shown; after that it alternates,
    // hidden at 1500, shown at 2250, hidden at 3000, shown at 3750. The pairs 1499/1500 and
    // 2249/2250 pin the change to the millisecond.
    for (Moment m : {Moment{749, true},
                     {750, true},
                     {1499, true},
                     {1500, false},
                     {2249, false},
                     {2250, true},
                     {3000, false},
                     {3750, true}}) {
        harness.advanceTo(m.at);
        EXPECT_EQ(harness.visible("Label83"), m.visible) << "at " << m.at;
    }
    // At 3750 the hint is showing, so its disappearance is the work of the click and not of a
    // blink tick.
    harness.click("Image4");
    EXPECT_FALSE(harness.visible("Label83"));
    EXPECT_FALSE(harness.timer("Timer1").enabled());
    harness.click("Image3");
    harness.advance(5000);
    EXPECT_FALSE(harness.visible("Label83")) << "the hint stays off for the rest of the visit";

    harness.click("Image1");
    harness.click("Image9"); // the title opens the manual again
    EXPECT_TRUE(harness.visible("Label83"));
    // The first hiding again comes two periods after entry, 750 + 750 = 1500. A blink state or a
    // timer phase carried over from the earlier visit would shift that moment.
    harness.advance(1499);
    EXPECT_TRUE(harness.visible("Label83"));
    harness.advance(1);
    EXPECT_FALSE(harness.visible("Label83")) << "the next visit blinks from its own entry";
}

TEST_F(ManualTest, ChapterTurnsPlayNextAndPageTurnsPlayPoint) {
    struct Turn {
        const char* button;
        const char* sound;
    };
    // The order keeps each button on screen when its turn comes: from the cover to (1, 0), (1, 1),
    // (1, 0), (2, 0), (1, 0) and back to the cover.
    for (Turn t : {Turn{"Image4", "\\ongen\\next.wav"},
                   {"Image6", "\\ongen\\point.wav"},
                   {"Image5", "\\ongen\\point.wav"},
                   {"Image4", "\\ongen\\next.wav"},
                   {"Image3", "\\ongen\\next.wav"},
                   {"Image3", "\\ongen\\next.wav"}}) {
        harness.clearLog();
        harness.click(t.button);
        EXPECT_EQ(harness.words(kManual), (Strings{"Close", "Open", "play"})) << t.button;
        EXPECT_EQ(harness.played(), Strings{t.sound}) << t.button;
    }
}

TEST_F(ManualTest, LeavingFromAnyPageComesBackToAFreshCover) {
    goTo(4, 6);
    harness.clearLog();
    harness.press("Image1");
    EXPECT_EQ(harness.picture("Image1"), "\\hako\\tojiruon.jpg");
    harness.release("Image1");
    EXPECT_EQ(harness.words(kManual), (Strings{"Close"}));
    EXPECT_EQ(harness.front(), "タイトル");
    EXPECT_FALSE(harness.isOpen(kManual));
    EXPECT_EQ(title.loads, 1);

    harness.click("Image9");
    expectState(0, 0);
    EXPECT_EQ(harness.control("Label1").foreColor(), 0x00FF00FFu);
    EXPECT_TRUE(harness.picture("Image2").starts_with("design:"));
    EXPECT_EQ(harness.picture("Image8"), "");
    // One turn must give chapter 1; from a leftover chapter 4 it would give 5. So the position
    // itself is reset, not only the look.
    harness.click("Image4");
    expectState(1, 0);
}

TEST_F(ManualTest, APressShowsThePressedPictureUntilTheNextClick) {
    struct Press {
        int chapter, page;
        const char* button;
        const char* pressed;
    };
    for (Press p : {Press{0, 0, "Image4", "\\sotugyou\\sitaon.jpg"},
                    {2, 0, "Image3", "\\sotugyou\\ueon.jpg"},
                    {2, 1, "Image5", "\\sotugyou\\2backon.jpg"},
                    {5, 0, "Image6", "\\sotugyou\\5nexton.jpg"},
                    {0, 0, "Image1", "\\hako\\tojiruon.jpg"}}) {
        SCOPED_TRACE(p.button);
        // Leaving and coming back gives each case a fresh cover, which goTo() needs because it
        // counts from the current place.
        harness.click("Image1");
        harness.click("Image9");
        goTo(p.chapter, p.page);
        const std::string caption = harness.caption("Label1");
        // The right button shows the pressed picture as well. Released at (5, 5), away from the
        // button, the press makes no click, so nothing acts and nothing puts the plain picture
        // back.
        harness.press(p.button, -1, RightButton);
        harness.releaseAt(5, 5);
        EXPECT_EQ(harness.picture(p.button), p.pressed);
        EXPECT_EQ(harness.caption("Label1"), caption) << "a press released off the button does nothing";
        EXPECT_EQ(harness.front(), kManual);
    }
    // A full click, in contrast, ends on the plain picture.
    harness.click("Image4");
    EXPECT_EQ(harness.picture("Image4"), "\\sotugyou\\sita.jpg");
    harness.click("Image3");
    EXPECT_EQ(harness.picture("Image3"), "\\sotugyou\\ue.jpg");
}

TEST_F(ManualTest, AChapterTurnGivesThePageButtonsTheirPlainPictures) {
    goTo(2, 3);
    // Both page buttons are left in chapter 2's pressed pictures, so chapter 3's plain ones
    // afterwards can only come from the chapter turn.
    harness.press("Image6");
    harness.releaseAt(5, 5);
    harness.press("Image5");
    harness.releaseAt(5, 5);
    harness.click("Image4");
    EXPECT_EQ(harness.picture("Image5"), "\\sotugyou\\3back.jpg");
    EXPECT_EQ(harness.picture("Image6"), "\\sotugyou\\3next.jpg");
    harness.click("Image6");
    EXPECT_EQ(harness.picture("Image6"), "\\sotugyou\\3next.jpg");
}

TEST_F(ManualTest, EachMarkLiesOnItsCellInTheRowColour) {
    struct Cell {
        int row, column;
        const char* label;
        Color colour;
    };
    // Cells lie 24 pixels apart, starting at (768, 384). From row 1 on, the label's number is 3 +
    // 10 * (row - 1) + column: row 5, column 4 gives Label47 at (864, 504).
    for (Cell c : {Cell{0, 0, "Label2", 0x00FF80FF},
                   {1, 0, "Label3", 0x00C0C0FF},
                   {1, 9, "Label12", 0x00C0C0FF},
                   {5, 4, "Label47", 0x00C0FFFF},
                   {6, 0, "Label53", 0x00FFC0FF},
                   {8, 9, "Label82", 0x00FFFFC0}}) {
        SCOPED_TRACE(c.label);
        const Rect cell{768 + 24 * c.column, 384 + 24 * c.row, 17, 17};
        EXPECT_EQ(harness.rect(c.label), cell);
        EXPECT_EQ(harness.control(c.label).backColor(), c.colour);
        // The mark's index packs row and column as 10 * row + column, so mark 54 must lie exactly
        // on Label47.
        EXPECT_EQ(harness.rect("Image7", 10 * c.row + c.column), cell);
    }
    EXPECT_TRUE(harness.reachable("Image7", 0)) << "the star lies in front of its cell";
}

// The asset pack.

TEST(ManualAssets, HoldEveryFileOfTheManualsOwnAtTheSizeItIsShown) {
    assets::Catalogue pack;
    addManualAssets(pack);
    struct File {
        const char* name;
        int width, height;
    };
    for (File f : {File{"\\sotugyou\\kaisetu\\00.jpg", 817, 145},
                   {"\\sotugyou\\m\\0.jpg", 497, 41},
                   {"\\sotugyou\\kaisetu\\89.jpg", 817, 145},
                   {"\\sotugyou\\m\\50.jpg", 497, 41},
                   {"\\sotugyou\\m\\53.jpg", 657, 65},
                   {"\\sotugyou\\8backon.jpg", 57, 73},
                   {"\\sotugyou\\1next.jpg", 57, 73},
                   {"\\sotugyou\\ueon.jpg", 73, 57},
                   {"\\sotugyou\\sita.jpg", 73, 57}}) {
        const assets::Entry* entry = pack.find(f.name);
        // Has to stop the test on a missing name, because the checks below read through the
        // pointer.
        ASSERT_NE(entry, nullptr) << f.name;
        EXPECT_EQ(entry->kind, assets::EntryKind::Picture) << f.name;
        EXPECT_EQ(entry->width, f.width) << f.name;
        EXPECT_EQ(entry->height, f.height) << f.name;
    }
    // 81 strips and banners-or-headings, 32 page-button and 4 chapter-button pictures; the pages picture
    // other screens and are made where the whole course is known.
    EXPECT_EQ(pack.entries().size(), 81u * 2 + 32 + 4);
    EXPECT_EQ(pack.find(manual::pagePicture(3, 7)), nullptr);
}

TEST(ManualAssets, CoverEveryPictureOfATourAndTellEveryPageApart) {
    assets::Catalogue pack;
    addManualAssets(pack);
    Harness harness;
    harness.add(registerManual);
    harness.show(kManual);
    // Every click presses first, so the pressed pictures are asked for too.
    for (int c = 1; c <= 8; ++c) {
        harness.click("Image4");
        for (int p = 1; p <= 9; ++p)
            harness.click("Image6");
        // One page back from page 9 brings in the back button's pictures; the next chapter turn
        // then starts from page 8. The tour never returns to the cover, which is why allPages
        // below begins at chapter 1.
        harness.click("Image5");
    }
    harness.click("Image3");
    std::set<std::string> pages;
    for (const std::string& name : harness.picturesAsked()) {
        if (name.starts_with("\\hako\\")) continue;
        // Keeps just the names the pack lacks. Comparing them with the full page list works both
        // ways: no strip, banner, heading or button of the tour is missing from the pack, and each
        // chapter page was really asked for.
        if (pack.find(name) == nullptr) pages.insert(name);
    }
    std::set<std::string> allPages;
    for (int c = 1; c <= 8; ++c)
        for (int p = 0; p <= 9; ++p)
            allPages.insert(manual::pagePicture(c, p));
    EXPECT_EQ(pages, allPages) << "all but the page pictures are the manual's own";

    for (int c = 1; c <= 8; ++c) {
        std::set<std::string> headings;
        // Ten different art keys mean that no two pages of a chapter share a heading drawing, the
        // banner at p = 0 included.
        for (int p = 0; p <= 9; ++p)
            headings.insert(pack.find("\\sotugyou\\m\\" + std::to_string(10 * c + p) + ".jpg")->artKey);
        EXPECT_EQ(headings.size(), 10u) << "chapter " << c;
    }
}

// A strip is drawn at the strips' one size with the lines it gives: no word broken between lines, and no
// word left alone on one.
TEST(ManualStrips, KeepTheirLinesAtTheStripsOneSizeWithTwoWordsOrMoreEach) {
    std::vector<std::string_view> strips{manual::coverStrip()};
    for (int c = 1; c <= manual::kLastChapter; ++c)
        for (const manual::PageText& page : manual::chapterText(c).pages)
            strips.push_back(page.strip);
    for (std::string_view strip : strips) {
        SCOPED_TRACE(std::string(strip));
        Strings lines;
        // Splits at line ends by hand. For "ab\ncd" the first round takes "ab" and moves on to 3;
        // the second finds no line end, takes "cd" up to the size 5, and 6 ends the loop. The <=
        // keeps an empty last line after a trailing line end, which the space check below would
        // then report.
        for (size_t from = 0; from <= strip.size();) {
            size_t end = std::min(strip.find('\n', from), strip.size());
            lines.emplace_back(strip.substr(from, end - from));
            from = end + 1;
        }
        for (const std::string& line : lines)
            EXPECT_NE(line.find(' '), std::string::npos) << "a word alone: " << line;
        // The lettering's box, within the caption's margins.
        const art::DrawnCaption drawn =
            art::drawnCaption({.caption = std::string(strip), .points = manual::kStripPoints},
                              manual::kStripWidth - 12, manual::kStripHeight - 12);
        // Unchanged points mean the text was not shrunk to fit; unchanged lines mean it was broken
        // only at its own line ends.
        EXPECT_EQ(drawn.points, manual::kStripPoints);
        EXPECT_EQ(drawn.lines, lines);
    }
}

// Which screen each page pictures.

TEST(ManualPages, PictureTheTitleOnTheCoverAndEachChaptersMenuOnItsPageZero) {
    EXPECT_EQ(manual::pageScreen(0, 0), "タイトル");
    // Chapters count from 1 and the menu table from 0, so chapter 1 belongs to courseMenus()[0].
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(manual::pageScreen(c, 0), courseMenus()[static_cast<size_t>(c - 1)].id);
}

TEST(ManualPages, PictureEachLessonOfTheMenuOnceUnderItsButtonsLettering) {
    for (int c = 1; c <= 8; ++c) {
        SCOPED_TRACE("chapter " + std::to_string(c));
        const MenuTable& menu = courseMenus()[static_cast<size_t>(c - 1)];
        std::set<std::string_view> lessons, opened;
        for (const LessonButtonRow& button : menu.lessons)
            opened.insert(button.opens);
        for (int p = 1; p <= 9; ++p) {
            const std::string_view lesson = manual::pageScreen(c, p);
            lessons.insert(lesson);
            auto button = std::ranges::find(menu.lessons, lesson, &LessonButtonRow::opens);
            // Must stop here when the lesson has no button, as the next line reads through the
            // iterator.
            ASSERT_NE(button, menu.lessons.end()) << lesson;
            EXPECT_EQ(button->lettering, manual::chapterText(c).pages[static_cast<size_t>(p)].heading);
        }
        // Equal sets mean that the nine pages and the menu's buttons name the same lessons, with
        // none left over on either side.
        EXPECT_EQ(lessons, opened);
    }
    // Some sample pages, by name.
    EXPECT_EQ(manual::pageScreen(1, 7), "おおもじかく");
    EXPECT_EQ(manual::pageScreen(6, 2), "be1");
    EXPECT_EQ(manual::pageScreen(6, 4), "be2");
    EXPECT_EQ(manual::pageScreen(8, 9), "なにどこかく");
}

TEST(ManualPages, NamesNoScreenForAPageOutsideTheGuide) {
    // Steps just outside each limit: the cover has no page 1, a chapter has no page 10, there is
    // no chapter 9, and a page below 0 is refused too.
    for (auto [c, p] : {std::pair{0, 1}, {1, 10}, {9, 0}, {1, -1}})
        EXPECT_THROW(manual::pageScreen(c, p), std::out_of_range) << c << "-" << p;
}

} // namespace
} // namespace zarnavel
