// ProgressRow: one numbered cell per question of a game, a star slot above a "No." label. The current
// question's label is marked; a right answer puts the star into its slot, where it stays until the row is
// reset, so the end of a game shows which questions were answered right.
#pragma once

#include "common/screen_part.h"
#include "lessons/charts/star_press.h"

#include <string>
#include <vector>

namespace zarnavel {

/// Cell k of a row: its star slot (an Image) and its label captioned "No.k", with their places.
struct ProgressCell {
    std::string slot;
    Rect slotRect;
    std::string label;
    Rect labelRect;
};

/// `count` cells in a line: slots `slotPrefix` + firstSlot onwards and labels `labelPrefix` + firstLabel
/// onwards, `step` pixels apart from `left`.
std::vector<ProgressCell> cellsInLine(int count, int firstSlot, int firstLabel, int left, int step,
                                      int slotTop, int labelTop);

class ProgressRow : public ScreenPart {
  public:
    /// The label background of the current question.
    static constexpr Color kMarked = 0x00C0E0FF;
    static constexpr const char* kStar = kStarPicture;

    /// Cell k (from 1) is cells[k - 1]; the labels' text is `labelText`.
    ProgressRow(Screen& screen, std::vector<ProgressCell> cells, Color labelText = kButtonText);

    /// The design rows of the slots and the labels, in cell order.
    std::vector<ControlDesign> controls() const;
    int size() const { return static_cast<int>(cells_.size()); }
    const ProgressCell& cell(int k) const { return cells_.at(static_cast<size_t>(k - 1)); }

    /// Every label unmarked and every star gone.
    void reset() const;
    /// Every label unmarked.
    void unmark() const;
    /// Only label k marked; for k outside 1 to size() no label is.
    void mark(int k) const;
    /// The star into slot k; for k outside 1 to size() nothing happens.
    void awardStar(int k) const;

  private:
    bool inRow(int k) const { return k >= 1 && k <= size(); }

    std::vector<ProgressCell> cells_;
    Color labelText_;
};

} // namespace zarnavel
