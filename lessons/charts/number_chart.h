// NumberChart: a tile for each number from 0 to 100; a click shows the number's word and says it.
#pragma once

#include "lessons/charts/tile_board.h"

namespace zarnavel {

class NumberChart : public TileBoardScreen {
  public:
    NumberChart();
    ScreenDesign design() const override;
    void load() override;

  private:
    void playNumber();

    int currentNumber = 0; // the tile clicked last; kept from visit to visit
};

/// The tile of number n: Image1 to Image100 for 1 to 100, Image101 for 0.
TileRef numberTile(int n);

} // namespace zarnavel
