// The quiz's tally of right and wrong answers and the banner that ends a game.
#pragma once

#include "common/color.h"
#include "common/controls.h"
#include "common/design.h"

#include <string>
#include <string_view>
#include <vector>

namespace zarnavel {

/// The four labels of a tally, by name: the listening quizzes' unless a screen names its own.
struct TallyNames {
    std::string rightHeading = "Label2", rightCount = "Label4", wrongHeading = "Label3",
                wrongCount = "Label5";
};

/// A red "○" and a blue "×" heading, each beside a count label that starts at "0".
struct ScoreTally {
    struct Layout {
        Rect rightHeading, rightCount, wrongHeading, wrongCount;
    };
    static constexpr double kWrongHeadingPoints = 54.75;
    static std::vector<ControlDesign> controls(const Layout& layout, const TallyNames& names = {},
                                               double wrongHeadingPoints = kWrongHeadingPoints);
};

/// "Good!" in red or "Bad!" in blue, large, when a game ends.
struct ResultBanner {
    static constexpr std::string_view kWon = "Good!", kLost = "Bad!";
    static constexpr Color kWonColor = kRed, kLostColor = kBlue;

    /// The listening quizzes' Label6 over the feedback box, empty until a game ends.
    static constexpr std::string_view kLabel = "Label6";
    static ControlDesign control(Rect rect);
    /// A banner of its own, hidden with its text and colour until its game ends.
    static ControlDesign hiddenBanner(std::string name, Rect rect, bool won, double points);
    /// Writes the end of a game on a banner that stays visible: the text of a win or a loss in its colour.
    static void show(Control& banner, bool won);
};

} // namespace zarnavel
