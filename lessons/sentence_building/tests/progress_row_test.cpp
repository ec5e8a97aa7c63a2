// The ProgressRow on the builders' line of ten and on a choice quiz's three rows of three, whose labels skip
// a name and have blue text.
#include "host/headless/harness.h"
#include "lessons/sentence_building/progress_row.h"

#include <gtest/gtest.h>

namespace zarnavel {
namespace {

/// A choice quiz's row: nine cells in three rows of three, each label 48 pixels below its slot; Label8 is
/// the score, so question 2's label is Label9.
std::vector<ProgressCell> quizCells() {
    std::vector<ProgressCell> cells;
    for (int k = 1; k <= 9; ++k) {
        // Columns are 56 pixels apart and rows 72. For k = 9 both (k - 1) % 3 and (k - 1) / 3 are
        // 2, so the slot is at 720 + 112 = 832 and 80 + 144 = 224.
        int x = 720 + 56 * ((k - 1) % 3), y = 80 + 72 * ((k - 1) / 3);
        // Slots run from Image6 to Image14 without a gap. Labels are Label7 for question 1, then 7
        // + k, so question 2 has Label9 and question 9 has Label16.
        cells.push_back({"Image" + std::to_string(5 + k),
                         {x, y, 49, 49},
                         "Label" + std::to_string(k == 1 ? 7 : 7 + k),
                         {x, y + 48, 49, 17}});
    }
    return cells;
}

// A bare screen that holds one row, so the row can be tried without a builder or a quiz around it.
class RowScreen : public Screen {
  public:
    RowScreen(std::string id, std::vector<ProgressCell> cells, Color text)
        : Screen(std::move(id)), row(*this, std::move(cells), text) {}
    ScreenDesign design() const override {
        // The row supplies its own control designs and the screen adds Label8, the name the quiz's
        // labels skip, to show that the row leaves it alone.
        std::vector<ControlDesign> rows = row.controls();
        rows.push_back(Label("Label8", 232, 40, 601, 369).transparent());
        return {.controls = std::move(rows)};
    }
    ProgressRow row;
};

class ProgressRowTest : public ::testing::Test {
  protected:
    // The line has ten cells from Image3 and Label54, the first at x = 312 and each next one 56
    // further right, with slots at y = 88 and labels at y = 136. The tenth is at 312 + 9 * 56 =
    // 816.
    ProgressRowTest()
        : line(h.add<RowScreen>("line", cellsInLine(10, 3, 54, 312, 56, 88, 136), kButtonText)),
          grid(h.add<RowScreen>("grid", quizCells(), kBlue)) {}

    /// The cells whose label is marked and whose slot holds the star.
    std::pair<std::vector<int>, std::vector<int>> state(const ProgressRow& row) const {
        // Reads the row back from the controls on show, not from the row object. A label must have
        // one of two colours and a slot the star or no picture, so any other value fails here too.
        std::vector<int> marked, starred;
        for (int k = 1; k <= row.size(); ++k) {
            if (h.control(row.cell(k).label).backColor() == ProgressRow::kMarked)
                marked.push_back(k);
            else
                EXPECT_EQ(h.control(row.cell(k).label).backColor(), kHighlightText);
            if (h.picture(row.cell(k).slot) == "\\hako\\hosi.jpg")
                starred.push_back(k);
            else
                EXPECT_EQ(h.picture(row.cell(k).slot), "");
        }
        return {marked, starred};
    }

    // Must stay above line and grid: members are initialised in the order they are declared, and
    // both references come from h.add().
    headless::Harness h;
    RowScreen& line;
    RowScreen& grid;
};

TEST_F(ProgressRowTest, TheCellsAreNumberedSlotsOverLabelsWhereTheScreenPutsThem) {
    h.show("line");
    EXPECT_EQ(h.rect("Image3"), (Rect{312, 88, 49, 49}));
    EXPECT_EQ(h.rect("Image12"), (Rect{816, 88, 49, 49}));
    EXPECT_EQ(h.rect("Label63"), (Rect{816, 136, 49, 17}));
    EXPECT_EQ(h.caption("Label54"), "No.1");
    EXPECT_EQ(h.caption("Label63"), "No.10");
    const Control& label = h.control("Label58");
    EXPECT_EQ(label.font().points, 11.25);
    EXPECT_EQ(label.align(), Align::Center);
    EXPECT_TRUE(label.opaque());
    EXPECT_EQ(label.foreColor(), kButtonText);
    EXPECT_FALSE(label.handCursor());

    h.show("grid");
    EXPECT_EQ(h.caption("Label7"), "No.1");
    EXPECT_EQ(h.caption("Label9"), "No.2");
    EXPECT_EQ(h.caption("Label16"), "No.9");
    EXPECT_EQ(h.caption("Label8"), "") << "the gap in the names is another control";
    EXPECT_EQ(h.rect("Image14"), (Rect{832, 224, 49, 49}));
    EXPECT_EQ(h.rect("Label16"), (Rect{832, 272, 49, 17}));
    EXPECT_EQ(h.control("Label12").foreColor(), kBlue);
    EXPECT_EQ(state(grid.row), (std::pair<std::vector<int>, std::vector<int>>{}));
}

TEST_F(ProgressRowTest, MarkingShowsOneQuestionAndStarsStayUntilReset) {
    // Runs the same steps on both layouts. The last question is taken from row.size(), 10 on the
    // line and 9 on the grid.
    for (RowScreen* screen : {&line, &grid}) {
        const ProgressRow& row = screen->row;
        SCOPED_TRACE(screen->id());
        h.show(screen->id());
        row.mark(1);
        row.awardStar(1);
        // Question 2 is marked but gets no star, so the stars expected below are 1 and 3, and only
        // the latest mark remains.
        row.mark(2);
        row.mark(3);
        row.awardStar(3);
        EXPECT_EQ(state(row), (std::pair<std::vector<int>, std::vector<int>>{{3}, {1, 3}}));
        row.mark(row.size());
        row.awardStar(row.size());
        EXPECT_EQ(state(row),
                  (std::pair<std::vector<int>, std::vector<int>>{{row.size()}, {1, 3, row.size()}}));

        // A number outside the row still takes away the mark that was there, so the marked list
        // becomes empty while the stars stay.
        for (int outside : {0, -1, row.size() + 1}) {
            row.mark(outside);
            row.awardStar(outside);
            EXPECT_EQ(state(row), (std::pair<std::vector<int>, std::vector<int>>{{}, {1, 3, row.size()}}))
                << "question " << outside << " marks no label and gets no star";
        }
        // Marks a label again, because the numbers outside the row left none for unmark() to
        // clear.
        row.mark(2);
        row.unmark();
        EXPECT_EQ(state(row).first, std::vector<int>{});
        EXPECT_EQ(state(row).second, (std::vector<int>{1, 3, row.size()})) << "unmarking keeps the stars";
        // Gives reset() both a mark and stars to remove.
        row.mark(2);
        row.reset();
        EXPECT_EQ(state(row), (std::pair<std::vector<int>, std::vector<int>>{}));
    }
}

} // namespace
} // namespace zarnavel
