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
    std::vector<int> breaks; ///< the lines that its runs of spaces start at its own size
};

// The size the caption is drawn at, with its layout there: a caption that fits at its own size (the usual
// case) is laid out once. A smaller one keeps the lines that its runs of spaces start at its own size, so
// shrinking never moves the break they were typed to make.
Fitted fitted(const LabelStyle& style, const Frame& f) {
    constexpr double smallest = 1, step = 0.25;
    if (style.caption.empty()) return {style.points, nullptr, true, {}};
    CaptionLayout own = layOut(style, style.points, f);
    std::vector<int> breaks = std::move(own.pushedBreaks);
    if (style.points <= smallest || own.fits) return {style.points, own.layout, own.fits, std::move(breaks)};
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
    return {points, drawn.layout, drawn.fits, std::move(breaks)};
}

// A picture that shows the label smaller than the screen does (a manual page shows its screen at 0.63)
// keeps its lettering readable: lettering that would stand below this many pixels there is laid out larger,
// up to that size or as large as the label's height holds its ink, and condensed sideways into the label
// (to no less than `kNarrowestCondensed` of its width), as button faces are.
constexpr double kReadablePixels = 11;

struct Lettered {
    PangoLayout* layout; ///< null for an empty caption
    int width;           ///< the width it is laid out in, which the label's inner width draws
};

// The widest line's extent, in whole pixels.
int widestLine(PangoLayout* layout) {
    int widest = 0;
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(it, nullptr, &logical);
        widest = std::max(widest, logical.width);
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    return PANGO_PIXELS_CEIL(widest);
}

Lettered lettered(const LabelStyle& style, const Frame& f, double scale) {
    Fitted fit = fitted(style, f);
    // Pango keeps sizes in whole units: rounded up, the size stands at least as tall as readable.
    const double pixels = fit.points * 4.0 / 3.0,
                 wanted = std::ceil(kReadablePixels / scale * PANGO_SCALE) / PANGO_SCALE;
    if (!fit.layout || !fit.fits || pixels >= wanted) return {fit.layout, f.innerWidth};
    const int wider = static_cast<int>(f.innerWidth / kNarrowestCondensed);
    auto at = [&](double size, int width) {
        return layOutCaption(style, size, width, f.innerHeight, fit.breaks, true);
    };
    // Sizes in quarter pixels above the fitted one: `low` is taken, `high` does not fit.
    constexpr double step = 0.25;
    int low = 0, high = static_cast<int>(std::ceil((wanted - pixels) / step));
    if (at(wanted, wider).fits) low = high;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (at(pixels + middle * step, wider).fits ? low : high) = middle;
    }
    // The thread's one layout now holds the last trial: lay the fitted caption out again.
    if (low == 0) return {fitted(style, f).layout, f.innerWidth};
    const double size = std::min(pixels + low * step, wanted);
    // Condensed no more than it must be: laid out again as wide as its widest line.
    const int width = std::clamp(widestLine(at(size, wider).layout), f.innerWidth, wider);
    CaptionLayout drawn = at(size, width);
    if (drawn.fits) return {drawn.layout, width};
    return {at(size, wider).layout, wider};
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
        const Lettered l = placed.scaleY < 1 ? lettered(style, f, placed.scaleY)
                                             : Lettered{fitted(style, f).layout, f.innerWidth};
        cairo_save(cr);
        cairo_rectangle(cr, f.inset, f.inset, f.width - 2 * f.inset, f.height - 2 * f.inset);
        cairo_clip(cr);
        setColour(cr, style.fore);
        cairo_translate(cr, f.inset, f.inset);
        cairo_scale(cr, double(f.innerWidth) / l.width, 1);
        cairo_move_to(cr, 0, 0);
        TextEngine::forThisThread().drawn(cr, l.layout);
        pango_cairo_show_layout(cr, l.layout);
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
