// RomajiBoard ローマじ: syllable keys fill a row of 24 slots, and the mouth button reads the row back, one
// syllable every 300 ms, opening and closing as it goes.
#pragma once

#include "lessons/charts/tile_board.h"

#include <array>
#include <string>

namespace zarnavel {

class RomajiBoard : public TileBoardScreen {
  public:
    static constexpr int kSlots = 24;

    RomajiBoard();
    ScreenDesign design() const override;
    void load() override;

    /// The Image of slot k (1 to 24): Image104 to Image127.
    static std::string slotName(int k);

  private:
    void addSyllable(int n);
    void resetBoard();
    void readBackTick(int p);
    void readBackStep(int n);
    void zeroVariables();

    int currentSyllable = 0;
    std::array<int, kSlots> slotSyllable{}; // 0 for an empty slot
    int syllableCount = 0;                  // stops at kSlots + 1: every count past the row only speaks
    int readBackIndex = 0;                  // steps of the running read-back, 0 when none runs
};

} // namespace zarnavel
