// LetterChart: the 26 letters as tiles that speak and show their letter, with the CoverToggle that hides
// them all behind one covered-tile picture.
#pragma once

#include "lessons/charts/tile_board.h"

namespace zarnavel {

/// What differs between the capital-letter and the small-letter chart.
struct LetterChartStyle {
    const char* id;
    bool capitals;
    const char* pictureFolder; ///< the letter pictures, "\abc\" or "\smallabc\"
    int toggleLeft, toggleTop;
    bool backRestoresOnMouseUp;
};

inline constexpr LetterChartStyle kCapitalLetters{"おおもじ", true, "\\abc\\", 96, 256, false};
inline constexpr LetterChartStyle kSmallLetters{"こもじ", false, "\\smallabc\\", 88, 264, true};

class LetterChart : public TileBoardScreen {
  public:
    explicit LetterChart(const LetterChartStyle& style);
    ScreenDesign design() const override;
    void load() override;

  private:
    void toggleCover();

    LetterChartStyle style_;
    int tilesCovered = 0; // any value but 0 counts as covered
};

} // namespace zarnavel
