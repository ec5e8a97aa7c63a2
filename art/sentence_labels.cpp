#include "art/sentence_labels.h"

#include "art/caption_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace art {

using namespace detail;

namespace {

constexpr double kSmallest = 1, kStep = 0.25;

// Where the caption's ink begins and ends across the screen, laid out in its label at `points`.
struct Span {
    double left, right;
};

Span inkSpan(const SentenceLabel& label, double points) {
    const int inset = label.style.border ? 1 : 0;
    const int width = std::max(label.width - 2 * inset, 1), height = std::max(label.height - 2 * inset, 0);
    PangoLayout* layout = layOutCaption(label.style, points * 4.0 / 3.0, width, height).layout;
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    const double x = label.left + inset;
    return {x + double(ink.x) / PANGO_SCALE, x + double(ink.x + ink.width) / PANGO_SCALE};
}

double spaceWidth(const LabelStyle& style, double points) {
    PangoRectangle logical;
    pango_layout_get_extents(styledLayout(style, " ", points * 4.0 / 3.0), nullptr, &logical);
    return double(logical.width) / PANGO_SCALE;
}

bool onOneLine(const SentenceLabel& a, const SentenceLabel& b) {
    return a.top < b.top + b.height && b.top < a.top + a.height;
}

// Whether every caption, in reading order, fits at `points` with a space before the next on its line. The
// space is kept to a pixel more than its width, as ink edges land on whole pixels when drawn.
bool holds(std::span<const SentenceLabel* const> labels, double points) {
    const SentenceLabel* before = nullptr;
    double end = 0; // where the ink of the caption before ends
    for (const SentenceLabel* label : labels) {
        LabelStyle style = label->style;
        style.points = points;
        if (!labelFits(style, label->width, label->height)) return false;
        const Span span = inkSpan(*label, points);
        if (before && onOneLine(*before, *label) && span.left - end < spaceWidth(style, points) + 1)
            return false;
        before = label;
        end = span.right;
    }
    return true;
}

} // namespace

std::vector<LabelStyle> sentenceStyles(std::span<const SentenceLabel> sentence) {
    std::vector<LabelStyle> styles;
    std::vector<const SentenceLabel*> written;
    for (const SentenceLabel& label : sentence) {
        styles.push_back(label.style);
        if (!label.style.caption.empty()) written.push_back(&label);
    }
    if (written.empty()) return styles;
    // In reading order: line by line, each from the left.
    std::ranges::sort(written, {}, [](const SentenceLabel* l) { return std::pair{l->top, l->left}; });
    const double own =
        std::ranges::min(written, {}, [](const SentenceLabel* l) { return l->style.points; })->style.points;
    double points = own;
    if (!holds(written, own)) {
        // Sizes as steps down from its own: `low` always holds (or is the smallest), `high` never does.
        int high = 0, low = static_cast<int>(std::ceil((own - kSmallest) / kStep));
        while (low - high > 1) {
            int middle = (low + high) / 2;
            if (holds(written, own - middle * kStep))
                low = middle;
            else
                high = middle;
        }
        points = std::max(own - low * kStep, kSmallest);
    }
    for (LabelStyle& style : styles)
        if (!style.caption.empty()) style.points = points;
    return styles;
}

} // namespace art
