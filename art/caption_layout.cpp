#include "art/caption_layout.h"

#include "art/text.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace art::detail {

namespace {

constexpr int kScale = PANGO_SCALE;

bool separates(gunichar c) {
    GUnicodeBreakType type = g_unichar_break_type(c);
    return type == G_UNICODE_BREAK_MANDATORY || type == G_UNICODE_BREAK_CARRIAGE_RETURN ||
           type == G_UNICODE_BREAK_LINE_FEED || type == G_UNICODE_BREAK_NEXT_LINE;
}

// The text's characters measured on one unwrapped line per paragraph: where each starts, how wide a run of
// them is, where a line may break.
class Characters {
  public:
    explicit Characters(PangoLayout* unwrapped) {
        const char* text = pango_layout_get_text(unwrapped);
        for (const char* p = text; *p; p = g_utf8_next_char(p))
            bytes_.push_back(static_cast<int>(p - text));
        int n = static_cast<int>(bytes_.size());
        bytes_.push_back(static_cast<int>(std::string_view(text).size()));
        std::vector<int> advance(static_cast<size_t>(n) + 1, 0);
        for (GSList* l = pango_layout_get_lines_readonly(unwrapped); l; l = l->next) {
            auto* line = static_cast<PangoLayoutLine*>(l->data);
            for (GSList* r = line->runs; r; r = r->next) {
                auto* run = static_cast<PangoGlyphItem*>(r->data);
                pango_glyph_item_get_logical_widths(run, text, advance.data() + charAt(run->item->offset));
            }
            int from = charAt(line->start_index), to = charAt(line->start_index + line->length);
            while (to > from && separates(g_utf8_get_char(text + bytes_[static_cast<size_t>(to - 1)])))
                --to;
            paragraphs_.emplace_back(from, to);
        }
        x_.push_back(0);
        for (int i = 0; i < n; ++i)
            x_.push_back(x_.back() + advance[static_cast<size_t>(i)]);
        int count = 0;
        const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(unwrapped, &count);
        attrs_.assign(attrs, attrs + count);
    }

    int byte(int i) const { return bytes_[static_cast<size_t>(i)]; }
    int width(int from, int to) const { return x_[static_cast<size_t>(to)] - x_[static_cast<size_t>(from)]; }
    bool breaksBefore(int i) const { return attrs_[static_cast<size_t>(i)].is_line_break; }
    bool white(int i) const { return attrs_[static_cast<size_t>(i)].is_white; }
    bool charBoundary(int i) const { return attrs_[static_cast<size_t>(i)].is_cursor_position; }
    /// Each paragraph's first character and the end of its text (its separator left out).
    const std::vector<std::pair<int, int>>& paragraphs() const { return paragraphs_; }

  private:
    int charAt(int byte) const {
        return static_cast<int>(std::lower_bound(bytes_.begin(), bytes_.end(), byte) - bytes_.begin());
    }

    std::vector<int> bytes_, x_;
    std::vector<PangoLogAttr> attrs_;
    std::vector<std::pair<int, int>> paragraphs_;
};

// The end of the line's text once the spaces at its end are left out.
int withoutTrailingSpaces(const Characters& c, int start, int end) {
    while (end > start && c.white(end - 1))
        --end;
    return end;
}

// Where the line from `start` ends: after the last word that fits, spaces after it hanging. When not even the
// first word fits, that word is wider than the line and is split between characters.
int lineEnd(const Characters& c, int start, int paragraphEnd, int width) {
    int best = start, firstWord = -1;
    for (int b = start + 1; b <= paragraphEnd; ++b) {
        if (b < paragraphEnd && !c.breaksBefore(b)) continue;
        int text = withoutTrailingSpaces(c, start, b);
        if (firstWord < 0) firstWord = text;
        if (c.width(start, text) > width) break;
        best = b;
    }
    if (best > start || start == paragraphEnd) return best;
    int end = start + 1;
    while (end < firstWord && !c.charBoundary(end))
        ++end;
    for (int p = end + 1; p <= firstWord; ++p)
        if (c.charBoundary(p)) {
            if (c.width(start, p) > width) break;
            end = p;
        }
    return end;
}

// How much of the line is drawn: its spaces at the end as far as they fit. At a wrap the last one is left
// out, as Pango draws it with no width.
int drawnEnd(const Characters& c, int start, int end, int paragraphEnd, int width) {
    int text = withoutTrailingSpaces(c, start, end);
    int limit = end < paragraphEnd && text < end ? end - 1 : end;
    int drawn = text;
    while (drawn < limit && c.width(start, drawn + 1) <= width)
        ++drawn;
    return drawn;
}

// Whether the line from `start`, wrapped at `end` before `limit`, was wrapped by the run of spaces at its
// end: with one space in its place the next word would have stayed on the line.
bool pushedDown(const Characters& c, int start, int end, int limit, int width) {
    int text = withoutTrailingSpaces(c, start, end);
    if (end - text < 2) return false;
    int next = end + 1;
    while (next < limit && !c.breaksBefore(next))
        ++next;
    return c.width(start, text + 1) + c.width(end, withoutTrailingSpaces(c, end, next)) <= width;
}

struct Broken {
    std::string text; ///< the caption with its line breaks written in as paragraph breaks
    int lines = 0;
    std::vector<int> pushed; ///< the lines that a run of spaces started
};

Broken brokenText(std::string_view text, const Characters& c, int width, std::span<const int> breaks) {
    Broken out;
    auto kept = breaks.begin();
    for (auto [first, paragraphEnd] : c.paragraphs()) {
        int start = first;
        do {
            while (kept != breaks.end() && *kept <= start)
                ++kept;
            int limit = kept != breaks.end() && *kept < paragraphEnd ? *kept : paragraphEnd;
            int end = lineEnd(c, start, limit, width);
            int drawn = drawnEnd(c, start, end, paragraphEnd, width);
            if (end < limit && pushedDown(c, start, end, limit, width)) out.pushed.push_back(end);
            if (out.lines++ > 0) out.text += '\n';
            out.text.append(text.substr(static_cast<size_t>(c.byte(start)),
                                        static_cast<size_t>(c.byte(drawn) - c.byte(start))));
            start = end;
        } while (start < paragraphEnd);
    }
    return out;
}

// Whether the box is tall enough for the layout's first `lines` lines.
bool holdsLines(PangoLayout* layout, int lines, int height) {
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    for (int i = 1; i < lines && pango_layout_iter_next_line(it); ++i) {
    }
    int top = 0, bottom = 0;
    pango_layout_iter_get_line_yrange(it, &top, &bottom);
    pango_layout_iter_free(it);
    return bottom <= height * kScale;
}

// Whether ink from `from` over `extent` stays inside 0..limit pixels. Ink may pass an edge by less than half
// a pixel, where antialiasing leaves no visible trace; and past an edge the text stands against (the top,
// the side it is aligned to), where a glyph's own overhang (the tail of a "j") is no larger at any size.
bool inkWithin(int from, int extent, int limit, bool startFree, bool endFree) {
    return extent == 0 ||
           ((startFree || PANGO_PIXELS(from) >= 0) && (endFree || PANGO_PIXELS(from + extent) <= limit));
}

bool inside(PangoLayout* layout, LabelStyle::Align align, int lines, int width, int height, bool inkHeight) {
    if (pango_layout_get_line_count(layout) != lines) return false;
    bool ok = true;
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
        PangoRectangle ink, logical;
        pango_layout_iter_get_line_extents(it, &ink, &logical);
        ok = logical.x >= 0 && logical.x + logical.width <= width * kScale &&
             inkWithin(ink.x, ink.width, width, align == LabelStyle::Align::Left,
                       align == LabelStyle::Align::Right);
    } while (ok && pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    return ok && logical.y >= 0 && (inkHeight || logical.y + logical.height <= height * kScale) &&
           inkWithin(ink.y, ink.height, height, true, false);
}

} // namespace

PangoLayout* styledLayout(const LabelStyle& style, std::string_view text, double pixels) {
    PangoLayout* layout = TextEngine::forThisThread().layout(text, Font::Gothic, pixels, style.bold);
    if (style.italic) {
        PangoFontDescription* d = pango_font_description_copy(pango_layout_get_font_description(layout));
        pango_font_description_set_style(d, PANGO_STYLE_ITALIC);
        pango_layout_set_font_description(layout, d);
        pango_font_description_free(d);
    }
    if (style.underline) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    return layout;
}

CaptionLayout layOutCaption(const LabelStyle& style, double pixels, int width, int height,
                            std::span<const int> breaks, bool inkHeight) {
    std::string text = withYen(style.caption);
    width = std::max(width, 1);
    Characters characters(styledLayout(style, text, pixels));
    Broken broken = brokenText(text, characters, width * kScale, breaks);
    PangoLayout* layout = styledLayout(style, broken.text, pixels);
    pango_layout_set_width(layout, width * kScale);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    pango_layout_set_alignment(layout, style.align == LabelStyle::Align::Center  ? PANGO_ALIGN_CENTER
                                       : style.align == LabelStyle::Align::Right ? PANGO_ALIGN_RIGHT
                                                                                 : PANGO_ALIGN_LEFT);
    CaptionLayout out{layout,
                      text.empty() || inside(layout, style.align, broken.lines, width, height, inkHeight),
                      std::move(broken.pushed)};
    int fewest = static_cast<int>(characters.paragraphs().size() + out.pushedBreaks.size());
    if (!out.fits && !out.pushedBreaks.empty() && !holdsLines(layout, fewest, height))
        out.pushedBreaks.clear();
    return out;
}

} // namespace art::detail
