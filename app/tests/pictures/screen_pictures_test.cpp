// Pictures of screens: what a window shows on entry as one key, drawn as the desktop host draws it, and
// changed exactly when what it shows changes.
#include "app/all_assets.h"
#include "app/all_screens.h"
#include "app/manual_page_pictures.h"
#include "app/screen_pictures.h"
#include "art/keys.h"
#include "art/render.h"
#include "host/headless/harness.h"
#include "lessons/counting/counting_board.h"
#include "lessons/counting/how_many_quiz.h"
#include "lessons/dialogue/choice_quiz.h"
#include "lessons/dialogue/choice_quizzes.h"
#include "lessons/hill_race/hill_race_quiz.h"
#include "lessons/sentences/yes_no_drills.h"
#include "shell/manual_assets.h"
#include "shell/manual_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace zarnavel {
namespace {

// Shows windows in a headless host, has windowPicture turn each into one key, and checks either
// that key as text or the pixels art::render makes of it. The first tests share a small made-up
// screen: a Look holds its design, a Files the pictures it may load, and pictureOf brings the two
// together. The later tests take the real screens and catalogue, and look both at the stored page
// keys and at the running controls behind them. Screens must be registered before they are shown,
// and shown before their window is read.
constexpr art::Rgb kMargin{255, 255, 255};
// Serves both as the id Sample gives itself and as the id pictureOf shows, so the two cannot drift
// apart.
constexpr const char* kSample = "見本";

// A screen with a layer of every kind: a design picture, an Image with a border that the load step gives a
// picture file, a transparent label over a swatch, a hidden label and a timer.
struct Look {
    // Earlier controls lie higher in the stack: Label1, at index 2, is drawn over the swatch at
    // index 4. The cases below reach controls by index, 0 to 5, so inserting or moving one here
    // changes what they edit.
    ScreenDesign design{
        .backColor = kWhite,
        .controls = {
            Image("Image1", 10, 10, 100, 100).pic(art::closeFace()).hand(),
            Image("Image2", 200, 100, 300, 200).bordered(),
            Label("Label1", 100, 400, 400, 40).text("Hello").size(18).fore(kBlue).transparent(),
            Label("Label2", 100, 500, 400, 40).text("hidden").hidden(),
            PictureBox("Picture1", 0, 300, 1024, 468, 0x0000FFFF),
            Timer("Timer1", 100),
        }};
    // The path load() puts into Image2. It has to be listed in the catalogue passed to
    // windowPicture, or no key can be made.
    std::string loads = "\\hako\\a.jpg";
};

// Takes both its design and its load step from the Look it owns, so a test alters the screen by
// editing data and needs no further class.
class Sample : public Screen {
  public:
    explicit Sample(Look look) : Screen(kSample), look_(std::move(look)) {}
    ScreenDesign design() const override { return look_.design; }
    // Finds the control by name, so every Look must keep an Image called Image2. This picture
    // comes from a catalogue file and is stretched to the control, unlike Image1's, which is drawn
    // from its design key.
    void load() override { showPicture(image("Image2"), look_.loads); }

  private:
    Look look_;
};

// The two files the sample can show; a is solid green.
struct Files {
    std::string a = art::caption("", {.back = {0, 128, 0}});
    // Width and height of a alike. The Image's own place does not depend on it, yet going from 65
    // to 130 must still change the key.
    int aSize = 65;
    std::string b = art::caption("", {.back = {128, 0, 0}});

    // Builds a new catalogue from the fields as they stand at the call, so edits to a, aSize or b
    // must be made first.
    assets::Catalogue catalogue() const {
        assets::Catalogue files;
        files.picture("\\hako\\a.jpg", a, aSize, aSize);
        files.picture("\\hako\\b.jpg", b, 65, 65);
        return files;
    }
};

// Uses a new harness for each call, so nothing a former screen did can reach this key. The Look is
// taken by value and moved into the screen, which leaves the caller's copy as it was. A shown file
// that the catalogue lacks ends the call with std::out_of_range.
std::string pictureOf(Look look, const Files& files, art::Rgb margin = kMargin) {
    headless::Harness host;
    host.add<Sample>(std::move(look));
    host.show(kSample);
    return windowPicture(*host.runtime().front()->window(), files.catalogue(), margin);
}

// Returns a reference into look itself, so an edit through it reaches the design that pictureOf is
// given afterwards. The index is not checked.
ControlDesign& row(Look& look, size_t n) {
    return look.design.controls[n];
}

// Makes one key from the untouched sample, then one for each single edit, and compares them as
// text without drawing anything. The rows marked false matter as much as the others: what cannot
// be seen must leave the key alone, so that an unchanged look keeps its picture.
TEST(ScreenPictures, ChangeWithWhatTheScreenShowsOnEntryAndWithNothingElse) {
    struct Case {
        const char* change;
        std::function<void(Look&, Files&)> make;
        // True if the edit must give a different key, false if the key must stay the same to the
        // letter.
        bool changes;
    };
    const Case cases[] = {
        {"a design picture", [](Look& l, Files&) { row(l, 0).pic(art::startFace()); }, true},
        {"a control's place", [](Look& l, Files&) { row(l, 0).rect.left = 12; }, true},
        {"a caption", [](Look& l, Files&) { row(l, 2).text("Hi"); }, true},
        {"a label's colour", [](Look& l, Files&) { row(l, 2).fore(kRed); }, true},
        {"a label's size", [](Look& l, Files&) { row(l, 2).size(20); }, true},
        {"a swatch's colour", [](Look& l, Files&) { row(l, 4).backColor = kRed; }, true},
        {"a border", [](Look& l, Files&) { row(l, 1).border = false; }, true},
        {"the stacking order", [](Look& l, Files&) { std::swap(row(l, 2), row(l, 4)); }, true},
        {"the window's colour", [](Look& l, Files&) { l.design.backColor = kRed; }, true},
        {"the file it shows", [](Look& l, Files&) { l.loads = "\\hako\\b.jpg"; }, true},
        {"the picture of that file",
         [](Look&, Files& f) {
             // The path stays \hako\a.jpg and only the art behind it turns blue, so the key has to
             // carry the file's content and not just its name.
             f.a = art::caption("", {.back = {0, 0, 128}});
         },
         true},
        {"that file's size", [](Look&, Files& f) { f.aSize = 130; }, true},
        {"a file it does not show", [](Look&, Files& f) { f.b = art::closeFace(); }, false},
        {"a hidden control", [](Look& l, Files&) { row(l, 3).text("still hidden"); }, false},
        {"the hand cursor", [](Look& l, Files&) { row(l, 0).handCursor = false; }, false},
        {"a timer", [](Look& l, Files&) { row(l, 5).interval = 200; }, false},
    };
    const std::string before = pictureOf(Look{}, Files{});
    for (const Case& c : cases) {
        // Fresh copies for each case keep the edits from adding up; each key differs from the
        // first by one change alone.
        Look look;
        Files files;
        c.make(look, files);
        EXPECT_EQ(pictureOf(look, files) != before, c.changes) << c.change;
    }
}

TEST(ScreenPictures, DrawTheVisibleControlsBottomFirstAsTheDesktopHostDoes) {
    const art::Bitmap screen = art::render(pictureOf(Look{}, Files{}), 1024, 768);
    // Masks off the top byte, so the expected values are plain red, green and blue. The row length
    // is 1024, the width rendered above.
    auto at = [&](int x, int y) { return screen.pixels[static_cast<size_t>(y) * 1024 + x] & 0xFFFFFF; };
    EXPECT_EQ(at(5, 5), 0xFFFFFFu) << "the window's colour";
    // The design writes this colour as 0x0000FFFF and the pixel reads 0xFFFF00: a design colour
    // has red in its low byte, a pixel has it in the third.
    EXPECT_EQ(at(600, 700), 0xFFFF00u) << "the yellow swatch";
    // Label1 spans 100 to 499 across and 400 to 439 down; this point is near its lower right
    // corner, clear of the letters.
    EXPECT_EQ(at(490, 430), 0xFFFF00u) << "the transparent label shows the swatch round its caption";
    EXPECT_EQ(at(300, 520), 0xFFFF00u) << "the hidden label is not drawn";
    // The middle of Image2: 200 + 300 / 2 across and 100 + 200 / 2 down. 0x008000 is file a's
    // green, {0, 128, 0}.
    EXPECT_EQ(at(350, 200), 0x008000u) << "the file stretched to its Image";
    EXPECT_EQ(at(200, 100), 0x000000u) << "the Image's border";
    // Row 299 is the last of Image2, 100 + 200 - 1, and the swatch begins right below it at 300.
    EXPECT_EQ(at(350, 299), 0x000000u) << "the border over the swatch";
    // Draws the same key alone at 100 by 100 and compares it point for point at the control's
    // offset: 50, 50 here is 60, 60 on the screen.
    const art::Bitmap close = art::render(art::closeFace(), 100, 100);
    for (auto [x, y] : {std::pair{50, 50}, {20, 80}, {5, 5}})
        EXPECT_EQ(screen.pixels[static_cast<size_t>(10 + y) * 1024 + 10 + x], close.pixels[y * 100 + x])
            << "the design picture at its own size, at " << x << ", " << y;
}

TEST(ScreenPictures, ScaleTheScreenIntoTheMiddleOfThePictureOnTheMargin) {
    // The margin is magenta so that it cannot be taken for the window's white or the swatch's
    // yellow.
    const art::Bitmap page = art::render(pictureOf(Look{}, Files{}, {255, 0, 255}), 705, 481);
    auto at = [&](int x, int y) { return page.pixels[static_cast<size_t>(y) * 705 + x] & 0xFFFFFF; };
    // 1024 by 768 fits 641 by 481, 32 pixels from either side.
    for (int y : {0, 240, 480}) {
        // The screen fills columns 32 to 672, so 31 is the last column of the left margin and 673
        // the first of the right. The edge columns themselves are not sampled.
        EXPECT_EQ(at(0, y), 0xFF00FFu);
        EXPECT_EQ(at(31, y), 0xFF00FFu);
        EXPECT_EQ(at(673, y), 0xFF00FFu);
        EXPECT_EQ(at(704, y), 0xFF00FFu);
    }
    // Scaled back by 768 / 481, this is about 2, 5 on the screen: above and left of every control,
    // so the window's own colour shows.
    EXPECT_EQ(at(33, 3), 0xFFFFFFu);
    // Row 478 comes from about row 763 of the screen, inside the swatch, which runs from 300 to
    // 767.
    EXPECT_EQ(at(33, 478), 0xFFFF00u);
    EXPECT_EQ(at(671, 478), 0xFFFF00u);
}

// The default Files lists only a.jpg and b.jpg. A missing file must stop the making of the key,
// not leave a gap in the picture, and EXPECT_THROW accepts no unrelated exception type.
TEST(ScreenPictures, NeedEveryFileTheScreenShowsInTheCatalogue) {
    Look look;
    look.loads = "\\hako\\missing.jpg";
    EXPECT_THROW(pictureOf(look, Files{}), std::out_of_range);
}

// The manual's pages in the course's own pack.

TEST(ManualPagePictures, AreEveryPageOfThePackAtItsSize) {
    assets::Catalogue course;
    addAllAssets(course);
    auto check = [&](int chapter, int page) {
        const assets::Entry& entry = course.at(manual::pagePicture(chapter, page));
        EXPECT_EQ(entry.width, manual::kPageWidth);
        EXPECT_EQ(entry.height, manual::kPageHeight);
        // This prefix marks a key made from a screen; the next test picks out the pages by it.
        EXPECT_TRUE(entry.artKey.starts_with("screen|")) << entry.relPath;
    };
    // Chapter 0 has just its page 0 checked; the chapters from 1 on have kPagesPerChapter pages
    // each, counted from 0.
    check(0, 0);
    for (int c = 1; c <= manual::kLastChapter; ++c)
        for (int p = 0; p < manual::kPagesPerChapter; ++p)
            check(c, p);
}

// A page made again from unchanged screens is kept: nothing a screen draws on entry depends on the run.
TEST(ManualPagePictures, AreTheSameEveryTimeThePackIsMade) {
    assets::Catalogue first, second;
    addAllAssets(first);
    addAllAssets(second);
    for (const assets::Entry& page : first.entries()) {
        // The test above holds every manual page to this prefix, so none of them is passed over
        // here.
        if (!page.artKey.starts_with("screen|")) continue;
        EXPECT_EQ(second.at(page.relPath).description(), page.description()) << page.relPath;
    }
}

// A lesson that shows nothing of its strip until a child begins is pictured after its first clicks, each
// page unlike its lesson's opening: the greeting scene with the two met and greeting; a race with its
// figure on the hill and a question asked, part-way up where the strip speaks of climbing; a conversation
// with its two speakers and the strip's line said, the speaker's mouth open; two apples and two mice; three
// carrots asked about and answered; a game begun whose board waits empty until then: the speller's and the
// builders' first picture and prompt, things to count with every answer in its bar, a yes/no question with
// its picture, the addition grid's numbers; a spoken-choice quiz's first question and all its answers read.
TEST(ManualPagePictures, ShowTheLessonUnderWayWhereItsOpeningShowsNothingOfTheStrip) {
    // Chooses which block of the switch below checks the page; a new value needs a block of its
    // own there.
    enum class Shows {
        Greeting,
        RaceStarted,
        RaceClimbing,
        Conversation,
        TwoApplesTwoMice,
        CarrotsCounted,
        PromptShown,
        CountAsked,
        YesNoAsked,
        NumbersDrawn,
        ChoicesRead
    };
    struct Case {
        int chapter, page;
        Shows shows;
        std::string_view line{}; ///< a conversation's English line
    };
    constexpr Case cases[] = {
        {3, 1, Shows::Greeting},
        {4, 3, Shows::NumbersDrawn},
        {4, 4, Shows::TwoApplesTwoMice},
        {4, 6, Shows::CarrotsCounted},
        {4, 7, Shows::CountAsked},
        {5, 7, Shows::RaceClimbing},
        {5, 8, Shows::RaceStarted},
        {5, 9, Shows::PromptShown},
        {6, 3, Shows::RaceStarted},
        {6, 5, Shows::RaceClimbing},
        {6, 6, Shows::Conversation, "Hello,Hana."},
        {6, 7, Shows::ChoicesRead},
        {6, 8, Shows::YesNoAsked},
        {6, 9, Shows::PromptShown},
        {7, 3, Shows::RaceStarted},
        {7, 5, Shows::RaceClimbing},
        {7, 6, Shows::Conversation, "Do you like music?"},
        {7, 7, Shows::ChoicesRead},
        {7, 8, Shows::YesNoAsked},
        {7, 9, Shows::PromptShown},
        {8, 3, Shows::RaceStarted},
        {8, 5, Shows::RaceClimbing},
        {8, 6, Shows::Conversation, "Where are you from in Australia?"},
        {8, 7, Shows::ChoicesRead},
        {8, 8, Shows::ChoicesRead},
        {8, 9, Shows::PromptShown},
    };
    assets::Catalogue course;
    addAllAssets(course);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.page));
        const std::string lesson(manual::pageScreen(c.chapter, c.page));
        {
            // The opening gets a harness and a block to itself, so showing it cannot disturb the
            // state checked further down.
            headless::Harness opening;
            registerAllScreens(opening.runtime());
            opening.show(lesson);
            // The margin is part of the key, so kMargin must equal the one the pages are made
            // with; otherwise the keys would differ whatever the lesson shows.
            EXPECT_NE(course.at(manual::pagePicture(c.chapter, c.page)).artKey,
                      windowPicture(*opening.runtime().front()->window(), course, kMargin))
                << "the page shows " << lesson << " as it opens";
        }
        headless::Harness host;
        registerAllScreens(host.runtime());
        // Brings the lesson to the state its page pictures. The checks below read the running
        // controls, not the stored picture, so they can say which part is absent.
        showPageScreen(host, c.chapter, c.page);
        switch (c.shows) {
        case Shows::Greeting:
            EXPECT_NE(host.picture("Image9"), "") << "the morning scene";
            EXPECT_NE(host.picture("Image7"), "");
            EXPECT_NE(host.picture("Image8"), "");
            EXPECT_TRUE(host.caption("Label2").starts_with("Good morning")) << host.caption("Label2");
            EXPECT_TRUE(host.caption("Label4").starts_with("Good morning")) << host.caption("Label4");
            break;
        case Shows::RaceStarted:
        case Shows::RaceClimbing: {
            // Stays -1 if no figure is visible; if several are, the highest step counts.
            int step = -1;
            for (int s = 0; s <= HillRaceQuiz::kGoalStep; ++s)
                if (host.visible(HillRaceQuiz::figure(s))) step = s;
            EXPECT_NE(host.caption("Label6"), "") << "a question asked";
            if (c.shows == Shows::RaceStarted)
                EXPECT_EQ(step, HillRaceQuiz::kStartStep);
            else
                EXPECT_GT(step, HillRaceQuiz::kStartStep);
            break;
        }
        // Just one of the two may have its mouth open. Comparing the two answers with != is an
        // exclusive or: 2.jpg against 1.jpg passes, two open or two closed mouths fail.
        case Shows::Conversation: {
            const std::string left = host.picture("Image5"), right = host.picture("Image6");
            EXPECT_NE(left, "") << "the left speaker";
            EXPECT_NE(right, "") << "the right speaker";
            // A face of the conversation's folder is its character's number, then 1 closed or 2 open.
            EXPECT_TRUE(left.ends_with("2.jpg") != right.ends_with("2.jpg")) << left << ", " << right;
            EXPECT_EQ(host.caption("Label1"), c.line);
            break;
        }
        case Shows::TwoApplesTwoMice: {
            constexpr int kApple = 4, kMouse = 6;
            for (int noun : {kApple, kMouse})
                for (int j = 1; j <= kMaxCount; ++j) {
                    // A slot is addressed by a control name and an index together, so both go to
                    // the host.
                    const TileRef slot = CountingBoard::slot(noun, j);
                    // Holds in both directions: slots 1 and 2 must have a picture, and slot 3 up
                    // to kMaxCount must have none.
                    EXPECT_EQ(host.picture(slot.name, slot.index) != "", j <= 2) << noun << " " << j;
                }
            EXPECT_EQ(host.caption("Label1"), "two apples");
            break;
        }
        case Shows::CarrotsCounted:
            EXPECT_EQ(host.caption("Label1"), "How many carrots?") << "Lisa asks";
            EXPECT_EQ(host.caption("Label3"), "They're three carrots.") << "Bob answers";
            break;
        case Shows::PromptShown:
            EXPECT_NE(host.picture("Image2"), "") << "the first picture in its frame";
            EXPECT_NE(host.caption("Label1"), "") << "its Japanese";
            break;
        case Shows::CountAsked: {
            // Each slot with a picture adds one. The number asked about is not fixed here, so it
            // need only be above nought.
            int laidOut = 0;
            for (int k = 1; k <= kMaxCount; ++k)
                laidOut += host.picture("Image" + std::to_string(k)) != "";
            EXPECT_GT(laidOut, 0) << "things to count";
            EXPECT_TRUE(host.caption("Label12").starts_with("How many")) << host.caption("Label12");
            // Starts at 0, since none is an answer too: there are kMaxCount + 1 bars to fill.
            for (int v = 0; v <= kMaxCount; ++v)
                EXPECT_NE(host.caption(countAnswerLabel(v)), "") << "the answer for " << v;
            break;
        }
        case Shows::YesNoAsked: {
            const auto drill = std::ranges::find(yesNoDrills(), lesson, &YesNoDrill::id);
            // Must be an ASSERT, because drill is dereferenced below. It leaves the whole test, so
            // the remaining cases are not run after it fails.
            ASSERT_NE(drill, yesNoDrills().end());
            EXPECT_NE(host.picture("Image4"), "") << "the question's picture";
            EXPECT_TRUE(std::ranges::any_of(
                *drill->items,
                [&](const DrillItem& item) { return item.question == host.caption("Label1"); }))
                << "a question of the drill: " << host.caption("Label1");
            break;
        }
        case Shows::NumbersDrawn:
            // The column numbers are Image2 to Image6, the row numbers Image7 to Image11.
            for (int k = 2; k <= 11; ++k)
                EXPECT_TRUE(host.picture("Image" + std::to_string(k)).starts_with("\\kazu\\"))
                    << "a number, not a star: " << host.picture("Image" + std::to_string(k));
            break;
        case Shows::ChoicesRead: {
            const auto quiz = std::ranges::find(choiceQuizzes(), lesson, &ChoiceQuizConfig::id);
            ASSERT_NE(quiz, choiceQuizzes().end());
            const ChoiceQuestion& first = quiz->questions.front();
            EXPECT_EQ(host.caption("Label1"), first.question.english);
            // Pictures are numbered from 1 while questions are stored from 0, so picture 1 belongs
            // to questions.front().
            EXPECT_EQ(host.picture("Image4"), quiz->questionPicture(1));
            std::vector<std::string> read, answers;
            for (int k = 1; k <= quiz->choices; ++k) {
                read.push_back(host.caption(ChoiceQuiz::choiceLabel(k)));
                // Bars count from 1 and stored answers from 0, hence k - 1.
                answers.emplace_back(first.answers[static_cast<size_t>(k - 1)].english);
            }
            // Sorting both lists leaves open which bar holds which answer, but still fails on one
            // that is absent, repeated or unread.
            std::ranges::sort(read);
            std::ranges::sort(answers);
            EXPECT_EQ(read, answers) << "every answer read into its bar";
            break;
        }
        }
    }
}

} // namespace
} // namespace zarnavel
