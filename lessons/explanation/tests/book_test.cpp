// The three books through the test host: entry, page turns, the talking mouths and their flap, presses
// released outside, and leaving.
#include "common/window.h"
#include "lessons/explanation/tests/book_fixture.h"

namespace zarnavel::testing {
namespace {

// GoogleTest builds a new fixture, and with it a new harness, for each test. The loops over books
// inside one test share that harness, so they leave a book through Image1 before the next one is
// entered.
class BookTest : public BookFixture, public ::testing::Test {};

/// The mouths of each page of a book, from page 1.
std::vector<std::vector<int>> pageTable(std::string_view id) {
    // This book shows mouths again on later pages: 5 to 9 on pages 2 and 8, 10 to 15 on pages 4
    // and 5. Pages 1, 3 and 7 have none.
    if (id == "ビーせつめい")
        return {{}, {5, 6, 7, 8, 9}, {}, {10, 11, 12, 13, 14, 15}, {10, 11, 12, 13, 14, 15}, {16, 17, 18},
                {}, {5, 6, 7, 8, 9}};
    if (id == "いっぱんせつめい")
        return {{5},          {6},  {7, 8, 9},       {10}, {11, 12, 13, 14}, {15}, {16, 17, 18, 19}, {20},
                {21, 22, 23}, {24}, {25, 26, 27, 28}};
    // Any other id gets the question word book's table. Its mouths run on without gaps, so the
    // first and last number of each page are enough: page 1 has seven rows in the book, which
    // makes 5 to 11.
    std::vector<std::vector<int>> runs;
    for (auto [first, last] : {std::pair{5, 11},
                               {12, 15},
                               {16, 19},
                               {20, 23},
                               {24, 27},
                               {28, 31},
                               {32, 36},
                               {37, 42},
                               {43, 48},
                               {49, 54}}) {
        runs.emplace_back();
        for (int n = first; n <= last; ++n)
            runs.back().push_back(n);
    }
    return runs;
}

TEST_F(BookTest, EachBookEntersOnPageOneAtRestWithTheDesignedPage) {
    for (const BookCase& b : kBooks) {
        SCOPED_TRACE(b.id);
        // Leaving the previous book showed its menu, so the log is emptied before the entry whose
        // single sound is checked.
        h.clearLog();
        h.show(b.id);
        EXPECT_EQ(h.played(), Strings{"\\ongen\\top.wav"});
        EXPECT_EQ(shownMouths(b.lastMouth), pageTable(b.id)[0]);
        EXPECT_EQ(h.caption("Label1"), "1");
        EXPECT_TRUE(h.captionFits("Label1"));
        EXPECT_FALSE(h.visible("Image3"));
        EXPECT_TRUE(h.visible("Image4"));
        // At entry the page is the picture drawn into the form, so no file may be asked for yet.
        EXPECT_TRUE(h.picture("Image2").starts_with("design:bookPage|")) << "no page file at entry";
        EXPECT_TRUE(h.picturesAsked().empty());
        EXPECT_FALSE(h.timer("Timer1").enabled());
        EXPECT_EQ(h.control("Image2").border(), std::string_view(b.id) == "なにどこせつめい");
        for (int n = 5; n <= b.lastMouth; ++n)
            EXPECT_EQ(shape(n), 'd') << n;
        // A running flap timer would tick five times in 1000 ms and ask for mouth pictures.
        h.advance(1000);
        EXPECT_TRUE(h.picturesAsked().empty()) << "no tick";
        h.clearLog();
        h.click("Image1");
        EXPECT_EQ(h.front(), b.menu);
    }
}

TEST_F(BookTest, TurnsGoToTheLastPageAndBackWithEveryPagesMouths) {
    for (const BookCase& b : kBooks) {
        SCOPED_TRACE(b.id);
        enter(b.id);
        const auto table = pageTable(b.id);
        // Checks page k straight after a turn. It empties the log at its end, so that the next
        // call sees the sound of one turn only.
        auto expectPage = [&](int k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(h.played(), Strings{kPoint});
            EXPECT_EQ(h.caption("Label1"), std::to_string(k));
            EXPECT_TRUE(h.captionFits("Label1"));
            EXPECT_EQ(h.picture("Image2"), b.folder + std::to_string(k) + ".jpg");
            EXPECT_EQ(shownMouths(b.lastMouth), table[static_cast<size_t>(k - 1)]);
            EXPECT_EQ(h.visible("Image3"), k > 1);
            EXPECT_EQ(h.visible("Image4"), k < b.pages);
            // The condition reads as (reopensEveryMouth or n == 5). In the question word book the
            // other mouths still have their design face, because this test never clicks them and a
            // turn leaves them alone.
            for (int n = 5; n <= b.lastMouth; ++n)
                EXPECT_EQ(shape(n), b.reopensEveryMouth || n == 5 ? 'o' : 'd') << n;
            h.clearLog();
        };
        for (int k = 2; k <= b.pages; ++k) {
            next();
            expectPage(k);
        }
        // The loop above ended on the last page, so the first step back lands on the page before
        // it.
        for (int k = b.pages - 1; k >= 1; --k) {
            back();
            expectPage(k);
        }
        EXPECT_EQ(h.picture("Image2"), b.folder + std::string("1.jpg")) << "page 1 from the folder on return";
        h.click("Image1");
    }
}

TEST_F(BookTest, AFlapFromRestChangesNothingAtFirstThenClosesAndOpensTwiceAndStops) {
    for (const BookCase& b : kBooks) {
        SCOPED_TRACE(b.id);
        enter(b.id);
        // The be-verb book has no mouth on page 1, so its flap is tried on page 2.
        if (pageTable(b.id)[0].empty()) next();
        const int n = shownMouths(b.lastMouth).back();
        // The second run shows that the flap put its count back when it stopped. Ticks come every
        // 200 ms: the first leaves the mouth open, the second closes it, and the fifth opens it
        // and stops the timer.
        for (int run = 0; run < 2; ++run) {
            h.click(mouth(n));
            EXPECT_EQ(shape(n), 'o');
            EXPECT_EQ(flap(n, 5), "ococo");
            EXPECT_FALSE(h.timer("Timer1").enabled());
            // Three more ticks' time with the timer off must leave the mouth open.
            EXPECT_EQ(flap(n, 3), "ooo");
        }
        h.click("Image1");
    }
}

TEST_F(BookTest, ASecondClickJoinsTheRunningFlapAndTheFirstMouthKeepsItsLastPicture) {
    struct Case {
        int count;        // the flap's count at the second click
        std::string rest; // the talking mouth at each tick left, the stop included
        char first;       // what the first mouth keeps after another is clicked
    };
    // The click comes 100 ms after the tick that left the count; the flap ends 1000 ms after the first click.
    for (const Case& c : std::vector<Case>{
             {0, "ococo", 'o'}, {1, "coco", 'o'}, {2, "oco", 'c'}, {3, "co", 'o'}, {4, "o", 'c'}}) {
        for (bool same : {true, false}) {
            SCOPED_TRACE(std::to_string(c.count) + (same ? " same" : " other"));
            enter("ビーせつめい");
            next();
            const int first = 5, second = same ? 5 : 8;
            h.click(mouth(first));
            // Stops halfway between two ticks. For count 2 this is 500 ms: the ticks at 200 and
            // 400 have passed and the second closed the mouth, so a first mouth left now keeps
            // 'c'.
            h.advance(100 + 200 * c.count);
            h.clearLog();
            h.click(mouth(second));
            EXPECT_EQ(h.played(), Strings{same ? "\\be-1\\1.wav" : "\\be-1\\21.wav"});
            EXPECT_EQ(shape(second), 'o');
            // Brings the clock to the next tick of the running timer. The loop then collects one
            // letter per tick up to the one that stops it: for count 2 the ticks at 600, 800 and
            // 1000 give "oco".
            h.advance(100);
            std::string seen(1, shape(second));
            while (h.timer("Timer1").enabled()) {
                h.advance(200);
                seen += shape(second);
            }
            EXPECT_EQ(seen, c.rest);
            // Each case uses exactly 1000 ms of the harness clock, so the remainder stays 0 from
            // one case to the next.
            EXPECT_EQ(h.now() % 1000, 0) << "ends 1000 ms after the first click";
            if (!same) {
                EXPECT_EQ(shape(first), c.first);
            }
            h.click("Image1");
        }
    }
}

TEST_F(BookTest, ATurnMidFlapStopsItAndItsSoundAndOpensOnlyTheMouthsItsBookReopens) {
    struct Case {
        const char* book;
        int page, mouth;
        char afterTurn; // the mouth from the turn on, and back on its page
    };
    // Image13 and Image5 belong to the same book, but a turn there opens only Image5, so Image13
    // keeps the closed picture it had.
    for (const Case& c : {Case{"ビーせつめい", 2, 7, 'o'}, Case{"いっぱんせつめい", 3, 8, 'o'},
                          Case{"なにどこせつめい", 2, 13, 'c'}, Case{"なにどこせつめい", 1, 5, 'o'}}) {
        SCOPED_TRACE(std::string(c.book) + " " + std::to_string(c.mouth));
        enter(c.book);
        turnTo(c.page);
        h.click(mouth(c.mouth));
        // The ticks at 200 and 400 ms have passed, and the second closed the mouth. The assertion
        // below makes sure that the turn really meets a closed mouth.
        h.advance(500);
        ASSERT_EQ(shape(c.mouth), 'c');
        h.clearLog();
        next();
        // A turn closes the recording that is playing before it opens and plays the page sound.
        EXPECT_EQ(h.words(c.book), (Strings{"Close", "Open", "Play"}));
        EXPECT_EQ(h.played(), Strings{kPoint}) << "the recording cut off";
        EXPECT_FALSE(h.timer("Timer1").enabled());
        EXPECT_EQ(shape(c.mouth), c.afterTurn);
        h.advance(1000);
        EXPECT_EQ(shape(c.mouth), c.afterTurn) << "no tick after the turn";
        back();
        EXPECT_EQ(shape(c.mouth), c.afterTurn);
        // The turn set the count back: the next click flaps from the start.
        h.click(mouth(c.mouth));
        // With the count left at 2, the ticks would read "oco" and then stop.
        EXPECT_EQ(flap(c.mouth, 5), "ococo");
        h.click("Image1");
    }
}

TEST_F(BookTest, APressReleasedOutsideKeepsItsPressedPictureAndDoesNothing) {
    enter("なにどこせつめい");
    // The release falls outside the mouth, so no click follows: no sound, no flap, and nothing
    // puts the picture back.
    h.press(mouth(9));
    h.releaseAt(990, 400);
    EXPECT_EQ(shape(9), 'p');
    EXPECT_TRUE(h.played().empty());
    EXPECT_FALSE(h.timer("Timer1").enabled());

    // The right button also brings up the pressed picture, and here too the page stays.
    h.press("Image4", -1, RightButton);
    h.releaseAt(990, 400);
    EXPECT_EQ(h.picture("Image4"), "\\hako\\tugion.jpg");
    EXPECT_EQ(h.caption("Label1"), "1");
    next();
    EXPECT_EQ(h.picture("Image4"), "\\hako\\tugi.jpg");
    EXPECT_EQ(h.caption("Label1"), "2");
    h.press("Image3");
    h.releaseAt(990, 400);
    EXPECT_EQ(h.picture("Image3"), "\\hako\\modoruon.jpg");
    EXPECT_EQ(h.caption("Label1"), "2");
    back();
    EXPECT_EQ(h.picture("Image3"), "\\hako\\modoru.jpg");
    EXPECT_EQ(shape(9), 'p') << "only Image5 is opened by a turn in this book";
    h.click(mouth(9));
    EXPECT_EQ(shape(9), 'o');

    // On the talking mouth, the flap's next step replaces the pressed picture.
    h.advance(300);
    // The click was 300 ms ago, so one tick has passed. The next, 100 ms from now, is the flap's
    // second step, which closes the mouth and so shows over the pressed picture.
    h.press(mouth(9));
    h.releaseAt(990, 400);
    EXPECT_EQ(shape(9), 'p');
    EXPECT_EQ(flap(9, 1), "c");
}

TEST_F(BookTest, BackLeavesForTheMenuAtAnyMomentAndTheNextVisitStartsAtRest) {
    struct Route {
        const char* book;
        const char* menu;
        const char* button;
    };
    for (const Route& r : {Route{"ビーせつめい", "ビーどうし", "Image11"},
                           Route{"いっぱんせつめい", "いっぱんどうし", "Image10"},
                           Route{"なにどこせつめい", "なにどこ", "Image4"}}) {
        for (bool midFlap : {true, false}) {
            SCOPED_TRACE(std::string(r.book) + (midFlap ? " mid-flap" : " at rest"));
            h.show(r.menu);
            h.click(r.button);
            ASSERT_EQ(h.front(), r.book);
            next();
            const int n = shownMouths(bookNamed(r.book).lastMouth).front();
            h.click(mouth(n));
            // The flap lasts 1000 ms: after 500 it is still running with the mouth closed, after
            // 1500 it has stopped.
            h.advance(midFlap ? 500 : 1500);
            h.clearLog();
            h.press("Image1");
            EXPECT_EQ(h.picture("Image1"), "\\hako\\tojiruon.jpg");
            h.release("Image1");
            EXPECT_EQ(h.front(), r.menu);
            EXPECT_FALSE(h.isOpen(r.book));
            // The log words are compared with their case: leaving gives "close", while a page turn
            // gives "Close", "Open", "Play".
            EXPECT_EQ(h.words(r.book), Strings{"close"});
            EXPECT_EQ(h.played(), Strings{"\\ongen\\title.wav"});
            // Ten ticks' time passes with the book closed, and the visit after it must still begin
            // at rest.
            h.advance(2000);

            h.click(r.button);
            ASSERT_EQ(h.front(), r.book);
            EXPECT_EQ(h.caption("Label1"), "1");
            EXPECT_FALSE(h.visible("Image3"));
            EXPECT_TRUE(h.picture("Image2").starts_with("design:"));
            EXPECT_EQ(shownMouths(bookNamed(r.book).lastMouth), pageTable(r.book)[0]);
            EXPECT_FALSE(h.timer("Timer1").enabled());
            next();
            const int m = shownMouths(bookNamed(r.book).lastMouth).front();
            h.click(mouth(m));
            // After the mid-flap visit the old count was 2; carried over, it would give "oco"
            // instead of the full five steps.
            EXPECT_EQ(flap(m, 5), "ococo") << "the load step set the count back";
            h.click("Image1");
        }
    }
}

TEST_F(BookTest, AHiddenPageButtonWouldNotTurnPastEitherEnd) {
    for (const BookCase& b : kBooks) {
        SCOPED_TRACE(b.id);
        enter(b.id);
        Screen& book = *h.runtime().find(b.id);
        // Hands the click straight to the screen, since a user cannot click a hidden button. The
        // assertion returns from this lambda only, not from the test.
        auto clickHidden = [&](const char* name) {
            ASSERT_FALSE(h.visible(name));
            book.deliver(Event::Click, *book.window()->findControl(name), {});
        };
        clickHidden("Image3");
        EXPECT_EQ(h.caption("Label1"), "1");
        EXPECT_TRUE(h.played().empty());
        EXPECT_FALSE(h.visible("Image3"));
        EXPECT_TRUE(h.picture("Image2").starts_with("design:"));
        // turnTo counts from page 1, which holds here because the hidden click above did not turn
        // the page.
        turnTo(b.pages);
        h.clearLog();
        clickHidden("Image4");
        EXPECT_EQ(h.caption("Label1"), std::to_string(b.pages));
        EXPECT_TRUE(h.played().empty());
        EXPECT_FALSE(h.visible("Image4"));
        EXPECT_TRUE(h.visible("Image3"));
        h.click("Image1");
    }
}

} // namespace
} // namespace zarnavel::testing
