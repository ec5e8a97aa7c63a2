#include "art/label.h"

#include "art/canvas.h"
#include "art/caption_layout.h"
#include "art/palette.h"
#include "art/text.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace art {

using namespace detail;

namespace {

// The label's picture size, and the box inside its border that the caption may fill.
struct Frame {
    int width, height, inset, innerWidth, innerHeight;
};

Frame frameOf(const LabelStyle& style, int width, int height) {
    Frame f{std::clamp(width, 1, 8192), std::clamp(height, 1, 8192), style.border ? 1 : 0, 0, 0};
    f.innerWidth = std::max(f.width - 2 * f.inset, 1);
    f.innerHeight = std::max(f.height - 2 * f.inset, 0);
    return f;
}

CaptionLayout layOut(const LabelStyle& style, double points, const Frame& f,
                     std::span<const int> breaks = {}) {
    return layOutCaption(style, points * 4.0 / 3.0, f.innerWidth, f.innerHeight, breaks);
}

struct Fitted {
    double points;
    PangoLayout* layout; ///< at `points`; null for an empty caption
    bool fits;
};

// The size the caption is drawn at, with its layout there: a caption that fits at its own size (the usual
// case) is laid out once. A smaller one keeps the lines that its runs of spaces start at its own size, so
// shrinking never moves the break they were typed to make.
Fitted fitted(const LabelStyle& style, const Frame& f) {
    constexpr double smallest = 1, step = 0.25;
    if (style.caption.empty()) return {style.points, nullptr, true};
    CaptionLayout own = layOut(style, style.points, f);
    if (style.points <= smallest || own.fits) return {style.points, own.layout, own.fits};
    const std::vector<int> breaks = std::move(own.pushedBreaks);
    // Sizes as steps from the smallest: `low` is taken when no larger one fits, `high` never fits.
    int low = 0, high = static_cast<int>(std::ceil((style.points - smallest) / step));
    while (high - low > 1) {
        int middle = (low + high) / 2;
        if (layOut(style, smallest + middle * step, f, breaks).fits)
            low = middle;
        else
            high = middle;
    }
    double points = smallest + low * step;
    CaptionLayout drawn = layOut(style, points, f, breaks);
    return {points, drawn.layout, drawn.fits};
}

} // namespace

bool labelFits(const LabelStyle& style, int width, int height) {
    return style.caption.empty() || layOut(style, style.points, frameOf(style, width, height)).fits;
}

double fittedPoints(const LabelStyle& style, int width, int height) {
    return fitted(style, frameOf(style, width, height)).points;
}

DrawnCaption drawnCaption(const LabelStyle& style, int width, int height) {
    Fitted fit = fitted(style, frameOf(style, width, height));
    DrawnCaption out{fit.points, {}, fit.fits};
    if (!fit.layout) return out;
    std::string_view text = pango_layout_get_text(fit.layout);
    for (GSList* l = pango_layout_get_lines_readonly(fit.layout); l; l = l->next) {
        auto* line = static_cast<PangoLayoutLine*>(l->data);
        out.lines.emplace_back(
            text.substr(static_cast<size_t>(line->start_index), static_cast<size_t>(line->length)));
    }
    return out;
}

Bitmap renderLabel(const LabelStyle& style, int width, int height) {
    Frame f = frameOf(style, width, height);
    return renderLabel(style, f.width, f.height, Placement{f.width, f.height});
}

Bitmap renderLabel(const LabelStyle& style, int width, int height, const Placement& placed) {
    Frame f = frameOf(style, width, height);
    Canvas canvas(std::clamp(placed.width, 1, 8192), std::clamp(placed.height, 1, 8192));
    cairo_t* cr = canvas.cr();
    enterPlacement(cr, placed, f.width, f.height);
    if (style.opaque) fillAll(cr, style.back);
    if (style.card && !style.caption.empty()) {
        const double edge = 1.5, radius = std::min(f.width, f.height) * 0.25;
        roundedRect(cr, edge / 2, edge / 2, f.width - edge, f.height - edge, radius);
        setColour(cr, *style.card);
        cairo_fill_preserve(cr);
        setColour(cr, palette::darker(*style.card, 0.3));
        cairo_set_line_width(cr, edge);
        cairo_stroke(cr);
    }
    if (!style.caption.empty()) {
        TextEngine::forThisThread().written(style.caption);
        PangoLayout* layout = fitted(style, f).layout;
        cairo_save(cr);
        cairo_rectangle(cr, f.inset, f.inset, f.width - 2 * f.inset, f.height - 2 * f.inset);
        cairo_clip(cr);
        setColour(cr, style.fore);
        cairo_move_to(cr, f.inset, f.inset);
        TextEngine::forThisThread().drawn(cr, layout);
        pango_cairo_show_layout(cr, layout);
        cairo_restore(cr);
    }
    if (style.border) {
        cairo_rectangle(cr, 0.5, 0.5, f.width - 1, f.height - 1);
        setColour(cr, Rgb{0, 0, 0});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    return canvas.toBitmap();
}

} // namespace art
