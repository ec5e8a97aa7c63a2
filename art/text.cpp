#include "art/text.h"

#include "art/canvas.h"
#include "art/palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <iostream>

namespace art::detail {

namespace {

std::string familyOf(FcPattern* pattern) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch || family == nullptr) return {};
    return reinterpret_cast<const char*>(family);
}

std::string findGothicFamily() {
    const std::string wanted = "IPAPGothic";
    std::string found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("IPAPGothic"));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
        if (set->nfont > 0) found = wanted;
        FcFontSetDestroy(set);
    }
    FcPatternDestroy(pattern);
    if (found.empty()) {
        pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=ja"));
        if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
            if (set->nfont > 0) found = familyOf(set->fonts[0]);
            FcFontSetDestroy(set);
        }
        FcPatternDestroy(pattern);
        if (found.empty()) found = "sans-serif";
        std::cerr << "zarnavel: IPAPGothic is not installed; Japanese text is drawn in " << found << "\n";
    }
    FcObjectSetDestroy(objects);
    return found;
}

} // namespace

const std::string& gothicFamily() {
    // Looked up once per process; the static's initialisation is thread-safe.
    static const std::string family = findGothicFamily();
    return family;
}

std::string withYen(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\')
            out += "\u00a5";
        else
            out.push_back(c);
    }
    return out;
}

TextEngine& TextEngine::forThisThread() {
    thread_local TextEngine engine;
    return engine;
}

TextEngine::TextEngine() : description_(pango_font_description_new()) {
    openFontMap();
}

TextEngine::~TextEngine() {
    closeFontMap();
    pango_font_description_free(description_);
}

void TextEngine::openFontMap() {
    fontMap_ = pango_cairo_font_map_new();
    context_ = pango_font_map_create_context(fontMap_);
    layout_ = pango_layout_new(context_);
    pango_cairo_context_set_resolution(context_, 96);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
}

void TextEngine::closeFontMap() {
    g_object_unref(layout_);
    g_object_unref(context_);
    g_object_unref(fontMap_);
    sizes_.clear();
}

PangoLayout* TextEngine::layout(std::string_view text, Font font, double pixels, bool bold) {
    // Pango keeps a size in whole units, so two sizes that round alike are one font.
    const double size = std::max(pixels, 1.0) * PANGO_SCALE;
    const std::tuple<Font, bool, int> key{font, bold, static_cast<int>(size)};
    if (!sizes_.contains(key) && sizes_.size() == kSizesKept) {
        closeFontMap();
        openFontMap();
    }
    sizes_.insert(key);
    // Drawing a layout leaves the context with that drawing's transformation; measuring starts from none, so
    // that a text is measured the same whatever this thread drew before it.
    pango_context_set_matrix(context_, nullptr);
    pango_font_description_set_family(description_,
                                      font == Font::Emoji ? "Noto Color Emoji" : gothicFamily().c_str());
    pango_font_description_set_weight(description_, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description_, PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(description_, size);
    pango_layout_set_font_description(layout_, description_);
    pango_layout_set_attributes(layout_, nullptr);
    pango_layout_set_width(layout_, -1);
    pango_layout_set_height(layout_, -1);
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout_, PANGO_ALIGN_LEFT);
    pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
    return layout_;
}

void TextEngine::written(std::string_view text) {
    if (written_ && !text.empty()) written_->texts_.emplace_back(text);
}

void TextEngine::drawn(cairo_t* cr, PangoLayout* layout) {
    if (!written_) return;
    std::string_view text = pango_layout_get_text(layout);
    double dx = 0, dy = double(pango_font_description_get_size(pango_layout_get_font_description(layout))) /
                        PANGO_SCALE;
    cairo_user_to_device_distance(cr, &dx, &dy);
    for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
        auto* line = static_cast<PangoLayoutLine*>(l->data);
        if (line->length > 0)
            written_->lines_.push_back({std::string(text.substr(static_cast<size_t>(line->start_index),
                                                                static_cast<size_t>(line->length))),
                                        std::hypot(dx, dy)});
    }
}

WrittenTexts::WrittenTexts() : outer_(TextEngine::forThisThread().written_) {
    TextEngine::forThisThread().written_ = this;
}

WrittenTexts::~WrittenTexts() {
    TextEngine::forThisThread().written_ = outer_;
}

namespace {

struct Fitted {
    PangoLayout* layout;
    double pixels;
    PangoRectangle ink;
};

// Lays the text out at the wanted size or, when it is 0 or too large, at the largest size that fits.
Fitted fit(const Lettering& l, Box box) {
    TextEngine& engine = TextEngine::forThisThread();
    double extra = (l.outline ? 2 * l.outlineWidth : 0.0) + l.shadowOffset;
    // No picture is taller than 8192 pixels; a larger wish (or an infinite one) only makes the fonts fail.
    double pixels = l.pixels > 0 ? std::min(l.pixels, 8192.0) : box.h;
    for (int attempt = 0;; ++attempt) {
        PangoLayout* layout = engine.layout(l.text, l.font, pixels, l.bold);
        double pad = pixels * extra;
        if (l.wrap)
            pango_layout_set_width(layout, static_cast<int>(std::max(box.w - pad, 1.0) * PANGO_SCALE));
        pango_layout_set_alignment(layout, l.align == Align::Left    ? PANGO_ALIGN_LEFT
                                           : l.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_CENTER);
        PangoRectangle ink;
        pango_layout_get_pixel_extents(layout, &ink, nullptr);
        double w = ink.width + pad, h = ink.height + pad;
        if ((w <= box.w && h <= box.h) || pixels < 4 || attempt == 40) return {layout, pixels, ink};
        double shrink = std::min(box.w / w, box.h / h);
        pixels *= l.wrap ? std::clamp(std::sqrt(shrink), 0.5, 0.95) : std::clamp(shrink * 0.99, 0.3, 0.99);
    }
}

// Foreground attributes giving each character the next colour.
PangoAttrList* rainbowColours(std::string_view text, const std::vector<Rgb>& colours) {
    PangoAttrList* list = pango_attr_list_new();
    size_t n = 0;
    for (size_t i = 0; i < text.size();) {
        auto first = static_cast<unsigned char>(text[i]);
        size_t length = first < 0x80 ? 1 : first < 0xe0 ? 2 : first < 0xf0 ? 3 : 4;
        Rgb c = colours[n++ % colours.size()];
        PangoAttribute* a = pango_attr_foreground_new(c.r * 257, c.g * 257, c.b * 257);
        a->start_index = static_cast<guint>(i);
        a->end_index = static_cast<guint>(std::min(i + length, text.size()));
        pango_attr_list_insert(list, a);
        i += length;
    }
    return list;
}

// Whether the lettering's outline and shadow, where it is drawn, come out thinner than a pixel: they would
// only grey small lettering, which then reads best as plain hinted glyphs.
bool decorationsVanish(cairo_t* cr, const Lettering& l, double pixels) {
    double outline = l.outline ? 2 * l.outlineWidth : 0, shadow = l.shadow ? l.shadowOffset : 0;
    if (outline <= 0 && shadow <= 0) return false;
    double dx = pixels * std::max(outline, shadow), dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    return std::hypot(dx, dy) < 1;
}

// Paints a laid-out lettering with its top left at (x, y): shadow, outline, then the fill or the rainbow.
void paintLayout(cairo_t* cr, const Lettering& l, const Fitted& f, double x, double y) {
    double shadow = f.pixels * l.shadowOffset;
    double stroke = f.pixels * l.outlineWidth;
    x -= shadow / 2;
    y -= shadow / 2;

    // The layout keeps the measures of the size it was laid out at, so that lettering drawn through a
    // scaling (a screen drawn smaller) keeps its lines and places; the glyphs are drawn at the size shown.
    if (l.font == Font::Gothic) TextEngine::forThisThread().drawn(cr, f.layout);
    cairo_save(cr);
    if (l.font == Font::Emoji || (l.rainbow.empty() && decorationsVanish(cr, l, f.pixels))) {
        cairo_move_to(cr, x, y);
        if (l.font == Font::Gothic) setColour(cr, l.fill);
        pango_cairo_show_layout(cr, f.layout);
        cairo_restore(cr);
        return;
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (l.shadow) {
        cairo_move_to(cr, x + shadow, y + shadow);
        pango_cairo_layout_path(cr, f.layout);
        setColour(cr, *l.shadow);
        if (stroke > 0) {
            cairo_set_line_width(cr, stroke * 2);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, f.layout);
    if (l.outline && stroke > 0) {
        setColour(cr, *l.outline);
        cairo_set_line_width(cr, stroke * 2);
        cairo_stroke_preserve(cr);
    }
    if (l.rainbow.empty()) {
        setColour(cr, l.fill);
        cairo_fill(cr);
    } else {
        cairo_new_path(cr);
        PangoAttrList* colours = rainbowColours(l.text, l.rainbow);
        pango_layout_set_attributes(f.layout, colours);
        pango_attr_list_unref(colours);
        cairo_move_to(cr, x, y);
        pango_cairo_show_layout(cr, f.layout);
        pango_layout_set_attributes(f.layout, nullptr);
    }
    cairo_restore(cr);
}

// The lettering laid out for the box, and how far it is condensed to fit it: a lettering that the box's width
// alone would shrink below its readable size is laid out in a box as much wider as it may be condensed.
struct Condensed {
    Fitted fitted;
    double width; ///< the factor its width is drawn at
};

Condensed condensedFit(const Lettering& l, Box box) {
    Fitted f = fit(l, box);
    if (l.readable <= f.pixels || l.narrowest >= 1) return {f, 1};
    Lettering wanted = l;
    wanted.pixels = l.pixels > 0 ? std::min(l.pixels, l.readable) : l.readable;
    Box wider = box;
    wider.w = box.w / l.narrowest;
    Fitted g = fit(wanted, wider);
    if (g.pixels <= f.pixels) return {fit(l, box), 1}; // the box's height holds it down as much
    double w = g.ink.width + g.pixels * ((l.outline ? 2 * l.outlineWidth : 0.0) + l.shadowOffset);
    return {g, std::min(1.0, box.w / w)};
}

} // namespace

void drawLettering(cairo_t* cr, const Lettering& l, Box box) {
    if (l.text.empty() || box.w <= 0 || box.h <= 0) return;
    TextEngine::forThisThread().written(l.text);
    const auto [f, c] = condensedFit(l, box);
    double left = l.align == Align::Left    ? box.x
                  : l.align == Align::Right ? box.x + box.w - c * f.ink.width
                                            : box.x + (box.w - c * f.ink.width) / 2;
    double y = l.valign == VAlign::Top      ? box.y - f.ink.y
               : l.valign == VAlign::Bottom ? box.y + box.h - f.ink.y - f.ink.height
                                            : box.y + (box.h - f.ink.height) / 2 - f.ink.y;
    cairo_save(cr);
    cairo_scale(cr, c, 1);
    paintLayout(cr, l, f, left / c - f.ink.x, y);
    cairo_restore(cr);
}

namespace {

// The four lines as heights in the picture, and the letter size that stands on them.
struct GuideLines {
    double pixels, top, waist, base, bottom;
};

GuideLines guideLines(const Lettering& l, Box box) {
    // Measured large, then scaled: the lines are the tops of l and x, the base line and the foot of p.
    constexpr double reference = 200;
    PangoLayout* layout = TextEngine::forThisThread().layout("l", l.font, reference, l.bold);
    double base = double(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    auto ink = [&](std::string_view text) {
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
        PangoRectangle r;
        pango_layout_get_extents(layout, &r, nullptr);
        return std::array<double, 3>{double(r.y) / PANGO_SCALE, double(r.y + r.height) / PANGO_SCALE,
                                     double(r.width) / PANGO_SCALE};
    };
    double top = ink("l")[0], waist = ink("x")[0], bottom = ink("p")[1], widest = ink("m")[2];
    double extra = reference * ((l.outline ? 2 * l.outlineWidth : 0.0) + l.shadowOffset);
    double scale = std::min(box.h / (bottom - top + extra), box.w / (widest + extra));
    double first = box.y + (box.h - (bottom - top) * scale) / 2;
    auto at = [&](double y) { return first + (y - top) * scale; };
    return {reference * scale, at(top), at(waist), at(base), at(bottom)};
}

} // namespace

void drawOnLinedPaper(cairo_t* cr, const Lettering& l, Box box, double left, double right, double lineWidth) {
    if (l.text.empty() || box.w <= 0 || box.h <= 0) return;
    const GuideLines lines = guideLines(l, box);
    cairo_save(cr);
    cairo_set_line_width(cr, lineWidth);
    auto rule = [&](double y, Rgb colour) {
        cairo_move_to(cr, left, y);
        cairo_line_to(cr, right, y);
        setColour(cr, colour);
        cairo_stroke(cr);
    };
    for (double y : {lines.top, lines.waist, lines.bottom})
        rule(y, palette::guideLine);
    rule(lines.base, palette::guideBaseLine);
    cairo_restore(cr);

    TextEngine::forThisThread().written(l.text);
    PangoLayout* layout = TextEngine::forThisThread().layout(l.text, l.font, lines.pixels, l.bold);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    double base = double(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    // The letter itself stands on the line, its shadow falls below it.
    double shadow = lines.pixels * l.shadowOffset / 2;
    paintLayout(cr, l, Fitted{layout, lines.pixels, ink}, box.x + (box.w - ink.width) / 2.0 - ink.x + shadow,
                lines.base - base + shadow);
}

} // namespace art::detail
