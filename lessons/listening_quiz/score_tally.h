// The quiz's tally of right and wrong answers and the banner that ends a game.
#pragma once

#include "common/design.h"

#include <string_view>
#include <vector>

namespace zarnavel {

/// A red "○" and a blue "×" heading, each beside a count label that starts at "0".
struct ScoreTally {
    struct Layout {
        Rect rightHeading, rightCount, wrongHeading, wrongCount;
    };
    /// Label2 "○", Label4 its count, Label3 "×", Label5 its count.
    static std::vector<ControlDesign> controls(const Layout& layout);
};

/// "Good!" in red or "Bad!" in blue, large, over the feedback box; empty until a game ends.
struct ResultBanner {
    static constexpr std::string_view kLabel = "Label6";
    static ControlDesign control(Rect rect);
};

} // namespace zarnavel
