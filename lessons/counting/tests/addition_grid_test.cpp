// ますけいさん: Start draws the headers; the right word of each sum fills the highlighted cell and says the
// number; the 25th cell shows "Good!", stops the clock and the yes sound follows 700 ms later. Reset
// covers the numbers with stars; they still judge the words, also on the next visit.
#include "lessons/counting/tests/counting_fixture.h"

#include <array>

namespace zarnavel::testing {
namespace {

// The background that marks the cell whose sum is awaited; a filled cell goes back to kWhite.
constexpr Color kHighlight = 0x00C0E0FF;
using Numbers = std::array<int, 5>;

// Cells count from 1, row by row: 1 to 5 are the top row, 25 is the last.
std::string cell(int k) {
    return "Label" + std::to_string(k);
}
// The words 0 to 20 are Label30 to Label50, which ends just before Label51, the "Good!" label.
std::string word(int n) {
    return "Label" + std::to_string(30 + n);
}

// Opens the screen for each test and keeps the numbers last given to Start, so that sum() and
// numberPictures() work out what to expect without asking the screen.
class AdditionGridTest : public CountingTest {
  protected:
    AdditionGridTest() { enter("ますけいさん"); }

    /// Start with these column and row numbers.
    int64_t start(const Numbers& columns, const Numbers& rows) {
        // sum() reads these copies, so they must change before any fill() on the new grid. They
        // outlast a Reset or a closed screen, as the numbers under the stars do.
        columns_ = columns;
        rows_ = rows;
        // The columns are scripted before the rows, in the order the screen is expected to draw
        // them. A number runs from 0 to 10, so n is choice n + 1 of 11: 0 is choice 1 and 10 is
        // choice 11.
        for (const Numbers* drawn : {&columns, &rows})
            for (int n : *drawn)
                h.scriptIndex(n + 1, 11);
        // Cleared just before the click, so that played() afterwards holds what Start and the
        // later steps cause.
        h.clearLog();
        h.click("Image12");
        return h.now();
    }
    int sum(int k) const {
        // The quotient picks the row and the remainder the column: cell 7 has index 6, so row 1
        // and column 1, counted from 0.
        return rows_[static_cast<size_t>((k - 1) / 5)] + columns_[static_cast<size_t>((k - 1) % 5)];
    }
    /// Clicks the right word of cells from..to.
    void fill(int from, int to) {
        // The cells must be asked for in turn, from the highlighted one on, because a word is
        // judged against that cell alone.
        for (int k = from; k <= to; ++k)
            h.click(word(sum(k)));
    }
    Strings cells() const { return captions(25); }
    /// The highlighted cells.
    Strings highlighted() const {
        // Looks at the whole grid, so a second cell left lit by mistake would fail the comparison
        // with a single name.
        Strings lit;
        for (int k = 1; k <= 25; ++k)
            if (h.control(cell(k)).backColor() == kHighlight) lit.push_back(cell(k));
        return lit;
    }
    Strings headers() const {
        Strings seen;
        // Image2 to Image6 head the columns and Image7 to Image11 the rows, the same order in
        // which numberPictures() lists its files.
        for (int i = 2; i <= 11; ++i)
            seen.push_back(h.picture("Image" + std::to_string(i)));
        return seen;
    }
    Strings numberPictures() const {
        Strings seen;
        for (const Numbers* drawn : {&columns_, &rows_})
            for (int n : *drawn)
                seen.push_back("\\kazu\\" + std::to_string(n) + ".jpg");
        return seen;
    }

    Numbers columns_{}, rows_{};
};

TEST_F(AdditionGridTest, TheWordLabelsStandAsDesigned) {
    struct Word {
        int n;
        const char* caption;
        Rect rect;
        Color back;
    };
    for (const Word& w :
         {Word{0, "zero", {56, 480, 97, 49}, 0x00FFFFC0}, Word{3, "three", {376, 480, 113, 49}, 0x00FFFFC0},
          Word{7, "seven", {816, 480, 129, 49}, 0x00C0FFFF}, Word{10, "ten", {328, 552, 81, 49}, 0x00FFC0FF},
          Word{13, "thirteen", {736, 552, 177, 49}, 0x00FFFFC0},
          Word{17, "seventeen", {656, 624, 217, 49}, 0x00C0FFFF},
          Word{20, "twenty", {616, 696, 145, 49}, 0x00FFC0FF}}) {
        SCOPED_TRACE(w.caption);
        EXPECT_EQ(h.caption(word(w.n)), w.caption);
        EXPECT_EQ(h.rect(word(w.n)), w.rect);
        EXPECT_EQ(h.control(word(w.n)).backColor(), w.back);
    }
    EXPECT_EQ(h.rect(cell(7)), (Rect{384, 160, 65, 65}));
    // Image6 is the last column header and Image11 the last row header.
    EXPECT_EQ(h.picture("Image6"), h.picture("Image11")) << "both show the star";
    EXPECT_EQ(h.caption("Label27"), "0");
    EXPECT_FALSE(h.visible("Label51"));
    EXPECT_EQ(h.caption("Label51"), "Good!");
}

TEST_F(AdditionGridTest, RightWordsFillTheCellsInTurnAndSayTheirNumbers) {
    for (int n = 0; n <= 20; ++n)
        h.click(word(n));
    EXPECT_TRUE(h.played().empty()) << "nothing before the first Start";

    // These numbers give sums at both ends of the range: cell 1 is 0 + 0, cell 2 is 0 + 10, cell 3
    // is 0 + 3 and cell 7 is 10 + 10.
    start({0, 10, 3, 4, 5}, {0, 10, 1, 2, 6});
    EXPECT_EQ(h.picture("Image12"), "\\hako\\start.jpg");
    EXPECT_EQ(headers(), numberPictures());
    EXPECT_EQ(highlighted(), Strings{cell(1)});
    EXPECT_TRUE(h.played().empty()) << "Start plays nothing";

    h.click(word(1));
    h.click(word(10)); // the sum of cell 2
    EXPECT_EQ(cells(), Strings(25, "")) << "a wrong word or a later cell's word changes nothing";
    EXPECT_EQ(highlighted(), Strings{cell(1)});
    EXPECT_TRUE(h.played().empty());

    h.click(word(0));
    EXPECT_EQ(h.caption(cell(1)), "0");
    EXPECT_EQ(highlighted(), Strings{cell(2)});
    EXPECT_EQ(h.played(), Strings{"\\kazu\\0.wav"});
    h.click(word(10));
    h.click(word(10)); // judged against cell 3, whose sum is 3
    EXPECT_EQ(h.caption(cell(2)), "10");
    EXPECT_EQ(h.caption(cell(3)), "");
    // Cell 3 is still empty after the doubled click, so the filling goes on from there and crosses
    // into the second row.
    fill(3, 7);
    EXPECT_EQ(h.caption(cell(7)), "20") << "ten and ten";
    EXPECT_EQ(h.played().back(), "\\kazu\\20.wav");
    EXPECT_EQ(highlighted(), Strings{cell(8)});
    EXPECT_EQ(h.control(cell(7)).backColor(), kWhite);
}

TEST_F(AdditionGridTest, TheClockCountsSecondsUntilTheLastCellAndTheYesSoundFollowsIt) {
    struct Case {
        const char* after; ///< clicked 300 ms after the 25th cell
        bool yes;
    };
    // Image12 is Start, Image13 Reset and Image1 the way back to the menu. The first two leave the
    // pending yes sound alone; leaving the screen drops it.
    for (const Case& c :
         {Case{"", true}, Case{"Image12", true}, Case{"Image13", true}, Case{"Image1", false}}) {
        SCOPED_TRACE(c.after);
        // A case that leaves the screen may stand anywhere in the list, since the next one opens
        // it again here.
        if (h.front() != "ますけいさん") h.click("Image3");
        h.click("Image13"); // a stopped clock, so Start gives a full second
        // Row 5 holds 1 and column 5 holds 5, so cell 25 is 6, the word and the sound expected
        // below.
        int64_t t = start({1, 2, 3, 4, 5}, {5, 4, 3, 2, 1});
        h.advanceTo(t + 999);
        EXPECT_EQ(h.caption("Label27"), "0");
        h.advance(1);
        EXPECT_EQ(h.caption("Label27"), "1");
        // Half a second past the 61st tick, so the last cell falls between two ticks; the count
        // also shows that seconds do not turn into minutes.
        h.advanceTo(t + 61500);
        EXPECT_EQ(h.caption("Label27"), "61");
        fill(1, 24);
        EXPECT_FALSE(h.visible("Label51"));
        h.clearLog();
        fill(25, 25);
        EXPECT_TRUE(h.visible("Label51"));
        EXPECT_TRUE(highlighted().empty());
        EXPECT_EQ(h.played(), Strings{"\\kazu\\6.wav"});
        h.click(word(6));
        EXPECT_EQ(h.played().size(), 1u) << "the words do nothing now";
        if (*c.after) {
            h.advance(300);
            h.click(c.after);
        }
        // The time is counted from the last cell, not from the extra click: with or without the
        // 300 ms this is 1 ms before the yes sound is due.
        h.advanceTo(t + 61500 + 699);
        EXPECT_EQ(h.played().back(), c.yes ? "\\kazu\\6.wav" : "\\ongen\\title.wav");
        h.advance(1);
        EXPECT_EQ(h.played().back(), c.yes ? "\\ongen\\yes.wav" : "\\ongen\\title.wav");
        if (!*c.after) {
            h.advance(5000);
            EXPECT_EQ(h.caption("Label27"), "61") << "the clock stopped on its last count";
            EXPECT_EQ(h.caption(cell(25)), "6");
        }
    }
}

TEST_F(AdditionGridTest, StartDuringAGridKeepsTheClocksCountdownButStartsAFreshGrid) {
    int64_t t = start({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    fill(1, 3);
    // Two ticks have passed and the third is due at 3000. The second Start sets the count to 0 but
    // leaves that tick where it is, so the first new second lasts 400 ms.
    h.advanceTo(t + 2600);
    EXPECT_EQ(h.caption("Label27"), "2");
    start({9, 8, 7, 6, 5}, {1, 1, 1, 1, 1});
    EXPECT_EQ(headers(), numberPictures());
    EXPECT_EQ(cells(), Strings(25, ""));
    EXPECT_EQ(highlighted(), Strings{cell(1)});
    EXPECT_EQ(h.caption("Label27"), "0");
    h.advanceTo(t + 3000);
    EXPECT_EQ(h.caption("Label27"), "1") << "400 ms after Start";
    // Zero was right for every cell of the first grid; cell 1 now needs 1 + 9 = 10.
    h.click(word(0));
    EXPECT_EQ(h.caption(cell(1)), "") << "judged against the new numbers";
    fill(1, 1);
    EXPECT_EQ(h.caption(cell(1)), "10");
}

TEST_F(AdditionGridTest, ResetCoversTheNumbersWhichStillJudgeTheWords) {
    // Before any Start of the run every number is 0, so each covered sum is 0.
    h.click("Image13");
    h.click(word(1));
    h.click(word(0));
    h.click(word(0));
    EXPECT_EQ(h.caption(cell(1)), "0");
    EXPECT_EQ(h.caption(cell(2)), "0");
    EXPECT_EQ(highlighted(), Strings{cell(3)});

    // Cell 1 is now 1 + 2 = 3 and cell 2 is 1 + 3 = 4, neither of them 0, so the words after Reset
    // show whether these numbers were kept.
    int64_t t = start({2, 3, 4, 5, 6}, {1, 0, 0, 0, 0});
    fill(1, 2);
    h.advanceTo(t + 3500);
    h.clearLog();
    // Pressed and released apart, since the pressed face shows only between the two.
    h.press("Image13");
    EXPECT_EQ(h.picture("Image13"), "\\hako\\reseton.jpg");
    h.release("Image13");
    EXPECT_EQ(h.picture("Image13"), "\\hako\\reset.jpg");
    EXPECT_EQ(headers(), Strings(10, "\\hako\\hosi.jpg"));
    EXPECT_EQ(cells(), Strings(25, ""));
    EXPECT_TRUE(highlighted().empty());
    EXPECT_EQ(h.caption("Label27"), "0");
    h.advance(5000);
    EXPECT_EQ(h.caption("Label27"), "0") << "stopped";
    EXPECT_TRUE(h.played().empty());

    // Reset goes back to cell 1, though two cells were filled before it, and the highlight returns
    // with the first right word.
    fill(1, 1);
    EXPECT_EQ(h.caption(cell(1)), "3");
    EXPECT_EQ(highlighted(), Strings{cell(2)});
    EXPECT_EQ(h.played(), Strings{"\\kazu\\3.wav"});
    fill(2, 25);
    EXPECT_TRUE(h.visible("Label51")) << "a covered grid ends as a shown one";
    h.advance(700);
    EXPECT_EQ(h.played().back(), "\\ongen\\yes.wav");
    EXPECT_EQ(h.caption("Label27"), "0");
}

TEST_F(AdditionGridTest, AReturnGoesOnUnderTheStarsAtTheCellWhereTheGridWasLeft) {
    // Cell 4 is 1 + 7 = 8, while cell 1 is 1 + 4 = 5. The two differ, so the word for cell 1
    // cannot pass for the awaited one after the return.
    start({4, 5, 6, 7, 8}, {1, 2, 3, 4, 5});
    fill(1, 3);
    h.click("Image1");
    ASSERT_EQ(h.front(), "かず");
    EXPECT_EQ(h.words("ますけいさん").back(), "close");
    h.click("Image3");
    ASSERT_EQ(h.front(), "ますけいさん");
    EXPECT_EQ(cells(), Strings(25, ""));
    EXPECT_TRUE(highlighted().empty());
    // The prefix "design:" marks a picture that came with the screen's design and was not loaded
    // from a file, so the headers are back to their first look.
    EXPECT_EQ(headers()[0], "design:" + std::string(h.control("Image2").picture().name));
    EXPECT_FALSE(h.visible("Label51"));
    h.click(word(sum(1)));
    EXPECT_EQ(cells(), Strings(25, "")) << "cell 1 is done";
    fill(4, 4);
    EXPECT_EQ(h.caption(cell(4)), "8");
    EXPECT_EQ(highlighted(), Strings{cell(5)});
    h.advance(3000);
    EXPECT_EQ(h.caption("Label27"), "0") << "the clock waits for Start";
}

} // namespace
} // namespace zarnavel::testing
