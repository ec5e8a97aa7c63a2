// いくつ: six rows, one per counted noun. Each click on a row's add button puts one more item into the row,
// up to ten, and shows and says the counted phrase with a note on its grammar; for two or more items the
// number is said at once and the plural 600 ms later. A row's reset empties it.
#pragma once

#include "common/screen.h"
#include "lessons/charts/tile_board.h"
#include "lessons/counting/count_nouns.h"

#include <array>

namespace zarnavel {

class CountingBoard : public Screen {
  public:
    CountingBoard();
    ScreenDesign design() const override;
    void load() override;

    /// Slot j (1 to 10) of row n (1 to 6); slot 1 of row 1 is element 0 of the control array Image1.
    static TileRef slot(int n, int j);

  private:
    void addItem(int n);
    void clearRow(int n);
    void playPlural();

    /// Items shown in each row, 0 to 10.
    std::array<int, kCountNouns> rowCount{};
    /// The row of the last accepted add, 0 before any.
    int lastRow = 0;
};

} // namespace zarnavel
