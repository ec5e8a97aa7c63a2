#include "art/label.h"

#include "art/canvas.h"
#include "art/text.h"

#include <algorithm>

namespace art {

using namespace detail;

Bitmap renderLabel(const LabelStyle& style, int width, int height) {
    Canvas canvas(std::clamp(width, 1, 8192), std::clamp(height, 1, 8192));
    cairo_t* cr = canvas.cr();
    if (style.opaque) fillAll(cr, style.back);
    int inset = style.border ? 1 : 0;
    if (!style.caption.empty()) {
        std::string text = withYen(style.caption);
        PangoLayout* layout =
            TextEngine::forThisThread().layout(text, Font::Gothic, style.points * 4.0 / 3.0, style.bold);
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
        pango_layout_set_width(layout, std::max(canvas.width() - 2 * inset, 1) * PANGO_SCALE);
        pango_layout_set_alignment(layout, style.align == LabelStyle::Align::Center  ? PANGO_ALIGN_CENTER
                                           : style.align == LabelStyle::Align::Right ? PANGO_ALIGN_RIGHT
                                                                                     : PANGO_ALIGN_LEFT);
        cairo_save(cr);
        cairo_rectangle(cr, inset, inset, canvas.width() - 2 * inset, canvas.height() - 2 * inset);
        cairo_clip(cr);
        setColour(cr, style.fore);
        cairo_move_to(cr, inset, inset);
        pango_cairo_update_layout(cr, layout);
        pango_cairo_show_layout(cr, layout);
        cairo_restore(cr);
    }
    if (style.border) {
        cairo_rectangle(cr, 0.5, 0.5, canvas.width() - 1, canvas.height() - 1);
        setColour(cr, Rgb{0, 0, 0});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    return canvas.toBitmap();
}

} // namespace art
