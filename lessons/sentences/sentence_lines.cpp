/*
 * Builds the three centred text labels under a lesson's picture, with the caller placing the
 * English and the translation while the gloss stays fixed.
 */
#include "lessons/sentences/sentence_lines.h"

namespace zarnavel {

namespace {

constexpr Color kBrightGreen = 0x0000FF00;

ControlDesign line(std::string name, Rect r, double points, Color fore) {
    return Label(std::move(name), r).size(points).fore(fore).back(kHighlightText).centered();
}

} // namespace

std::vector<ControlDesign> sentenceLines(Rect english, Rect translation) {
    // By default the English label ends at 264 + 57 = 321 and the gloss starts at 317, so they
    // overlap by 4 and their order here matters.
    return {
        line("Label2", {88, 317, 881, 33}, 15.75, kCyan),
        line("Label1", english, 36, kButtonText),
        line("Label3", translation, 20.25, kBrightGreen),
    };
}

} // namespace zarnavel
