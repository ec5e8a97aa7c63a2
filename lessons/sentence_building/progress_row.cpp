/*
 * Lays out and runs the row of question cells. cellsInLine works out control names and rectangles,
 * controls() turns them into design rows, and the marking and star methods find the live controls
 * again by the same names. The row keeps no record of marks or stars itself: they exist as label
 * backgrounds and slot pictures.
 */
#include "lessons/sentence_building/progress_row.h"

namespace zarnavel {

std::vector<ProgressCell> cellsInLine(int count, int firstSlot, int firstLabel, int left, int step,
                                      int slotTop, int labelTop) {
    std::vector<ProgressCell> cells;
    for (int k = 0; k < count; ++k) {
        // With left 312, step 56, firstSlot 3 and firstLabel 54, k = 9 gives x = 816, Image12 and
        // Label63.
        int x = left + step * k;
        cells.push_back({"Image" + std::to_string(firstSlot + k),
                         {x, slotTop, 49, 49},
                         "Label" + std::to_string(firstLabel + k),
                         {x, labelTop, 49, 17}});
    }
    return cells;
}

ProgressRow::ProgressRow(Screen& screen, std::vector<ProgressCell> cells, Color labelText)
    : ScreenPart(screen), cells_(std::move(cells)), labelText_(labelText) {}

std::vector<ControlDesign> ProgressRow::controls() const {
    std::vector<ControlDesign> rows;
    for (size_t i = 0; i < cells_.size(); ++i) {
        const ProgressCell& c = cells_[i];
        const Rect& s = c.slotRect;
        const Rect& l = c.labelRect;
        rows.push_back(Image(c.slot, s));
        rows.push_back(Label(c.label, l)
                           .text("No." + std::to_string(i + 1))
                           .size(11.25)
                           .centered()
                           .fore(labelText_)
                           .back(kHighlightText));
    }
    return rows;
}

void ProgressRow::reset() const {
    unmark();
    for (const ProgressCell& c : cells_)
        clearPicture(image(c.slot));
}

void ProgressRow::unmark() const {
    for (const ProgressCell& c : cells_)
        label(c.label).setBackColor(kHighlightText);
}

void ProgressRow::mark(int k) const {
    // Clearing the whole row first means the previously marked label need not be remembered.
    unmark();
    if (inRow(k)) label(cell(k).label).setBackColor(kMarked);
}

void ProgressRow::awardStar(int k) const {
    // unmark() leaves slot pictures alone, so a star outlasts the move to the next question.
    if (inRow(k)) showPicture(image(cell(k).slot), kStar);
}

} // namespace zarnavel
