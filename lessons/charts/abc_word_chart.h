// AbcWordChart: the 26 capital letters as tiles; a click says the letter's ABC word and shows its picture,
// its small letter, the word and its Japanese meaning.
#pragma once

#include "lessons/charts/tile_board.h"

namespace zarnavel {

class AbcWordChart : public TileBoardScreen {
  public:
    AbcWordChart();
    ScreenDesign design() const override;
    void load() override;

  private:
    void showWord(int k);
};

/// The note that names of places and people begin with a capital letter.
inline constexpr const char* kCapitalNote = "ちめいや　ひとのなまえのときは　さいしょ　おおもじでかく。";

} // namespace zarnavel
