#include "lessons/listening_quiz/score_tally.h"

#include "common/color.h"

#include <string>

namespace zarnavel {

namespace {

ControlDesign tallyLabel(std::string name, Rect r, std::string text, double points, Color colour) {
    return Label(std::move(name), r.left, r.top, r.width, r.height)
        .text(std::move(text))
        .size(points)
        .fore(colour)
        .back(kWhite);
}

} // namespace

std::vector<ControlDesign> ScoreTally::controls(const Layout& layout) {
    return {
        tallyLabel("Label2", layout.rightHeading, "○", 39.75, kRed).bold(),
        tallyLabel("Label4", layout.rightCount, "0", 39.75, kRed).centered(),
        tallyLabel("Label3", layout.wrongHeading, "×", 54.75, kBlue).bold(),
        tallyLabel("Label5", layout.wrongCount, "0", 39.75, kBlue).centered(),
    };
}

ControlDesign ResultBanner::control(Rect r) {
    return Label(std::string(kLabel), r.left, r.top, r.width, r.height).size(99.75).fore(kBlue).transparent();
}

} // namespace zarnavel
