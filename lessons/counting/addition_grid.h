// ますけいさん: a 5 by 5 addition table. Start draws five column and five row numbers (0 to 10) shown as
// number pictures; the child fills the cells in reading order by clicking the English word of each sum,
// against a seconds clock. The 25th cell shows "Good!" and the yes sound follows.
#pragma once

#include "common/screen.h"

#include <array>

namespace zarnavel {

class AdditionGrid : public Screen {
  public:
    AdditionGrid();
    ScreenDesign design() const override;
    void load() override;

    static constexpr int kSide = 5;
    static constexpr int kCells = kSide * kSide;
    static constexpr int kHighestSum = 20;

  private:
    void startClick();
    void resetClick();
    void wordClick(int number);
    void checkCell();
    void acceptCell();
    void clearGrid();
    void restartGrid();
    void clockTick();

    // 32-bit whole numbers that outlive a visit; the load step sets none of them. Index 0 is unused, so
    // column c's number is columnNumbers[c].
    std::array<int, kSide + 1> columnNumbers{};
    std::array<int, kSide + 1> rowNumbers{};
    /// The cell the next right word fills, 1 to 25; 26 once done; 0 until the run's first Start or Reset.
    int currentCell = 0;
    int chosenNumber = 0;
    int elapsedSeconds = 0;
};

} // namespace zarnavel
