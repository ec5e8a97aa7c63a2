/*
 * Builds the design rows for a quiz's score labels and its end banner, and sets a banner's text
 * and colour during play. Both count labels start at "0" and are found again by name when a count
 * changes. A banner from control has no text until show supplies it, while hiddenBanner puts the
 * text and colour of one outcome into the design.
 */
#include "lessons/listening_quiz/score_tally.h"

namespace zarnavel {

namespace {

ControlDesign tallyLabel(std::string name, Rect r, std::string text, double points, Color colour) {
    return Label(std::move(name), r).text(std::move(text)).size(points).fore(colour).back(kWhite);
}

} // namespace

std::vector<ControlDesign> ScoreTally::controls(const Layout& layout, const TallyNames& names,
                                                double wrongHeadingPoints) {
    return {
        tallyLabel(names.rightHeading, layout.rightHeading, "○", 39.75, kRed).bold(),
        tallyLabel(names.rightCount, layout.rightCount, "0", 39.75, kRed).centered(),
        tallyLabel(names.wrongHeading, layout.wrongHeading, "×", wrongHeadingPoints, kBlue).bold(),
        tallyLabel(names.wrongCount, layout.wrongCount, "0", 39.75, kBlue).centered(),
    };
}

ControlDesign ResultBanner::control(Rect r) {
    return Label(std::string(kLabel), r).size(99.75).fore(kBlue).transparent();
}

ControlDesign ResultBanner::hiddenBanner(std::string name, Rect r, bool won, double points) {
    return Label(std::move(name), r)
        .text(std::string(won ? kWon : kLost))
        .size(points)
        .fore(won ? kWonColor : kLostColor)
        .transparent()
        .hidden();
}

void ResultBanner::show(Control& banner, bool won) {
    // The colour is set on each call, since control designs the banner in blue and "Good!" needs
    // red.
    banner.setForeColor(won ? kWonColor : kLostColor);
    banner.setCaption(std::string(won ? kWon : kLost));
}

} // namespace zarnavel
