// A whole screen: its layers drawn as the desktop host draws a window, then scaled into the picture.
#include "art/canvas.h"
#include "art/painters.h"
#include "art/render.h"
#include "art/screen_keys.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace art::detail {

namespace {

// A picture shown twice on one screen (a row of stars, a repeated tile) is drawn once.
class Drawn {
  public:
    const Bitmap& picture(const std::string& key, int width, int height) {
        return find(key, width, height, false);
    }
    /// As the pack's JPEG holds it: flattened on white.
    const Bitmap& file(const std::string& key, int width, int height) {
        return find(key, width, height, true);
    }

  private:
    const Bitmap& find(const std::string& key, int width, int height, bool onWhite) {
        auto [it, fresh] = kept_.try_emplace({key, width, height, onWhite});
        if (fresh) {
            it->second = render(key, width, height);
            if (onWhite) flatten(it->second);
        }
        return it->second;
    }
    static void flatten(Bitmap& bitmap) {
        for (uint32_t& p : bitmap.pixels) {
            uint32_t lift = 0xFF - (p >> 24);
            p = 0xFF000000 |
                ((p & 0xFFFFFF) + (lift << 16 | lift << 8 | lift)); // no channel carries: c <= alpha
        }
    }
    std::map<std::tuple<std::string, int, int, bool>, Bitmap> kept_;
};

struct Layer {
    KeyFields fields;
    int left, top, width, height;
    explicit Layer(std::string_view key)
        : fields(key), left(fields.number(1, 0)), top(fields.number(2, 0)), width(fields.number(3, 0)),
          height(fields.number(4, 0)) {}
};

LabelStyle labelStyleOf(const KeyFields& f) {
    LabelStyle s;
    s.caption = std::string(f.text(5));
    s.points = f.real(6, 9);
    s.bold = f.number(7, 0) != 0;
    s.italic = f.number(8, 0) != 0;
    s.underline = f.number(9, 0) != 0;
    s.fore = f.colour(10, Rgb{0, 0, 0});
    s.back = f.colour(11, Rgb{255, 255, 255});
    s.opaque = f.number(12, 1) != 0;
    s.align = static_cast<LabelStyle::Align>(std::clamp(f.number(13, 0), 0, 2));
    s.border = f.number(14, 0) != 0;
    return s;
}

void paintLayer(cairo_t* cr, const Layer& l, Drawn& drawn) {
    if (l.width <= 0 || l.height <= 0) return;
    const KeyFields& f = l.fields;
    const std::string_view kind = f.kind();
    if (kind == "picture") {
        paintBitmap(cr, drawn.picture(std::string(f.text(5)), l.width, l.height), l.left, l.top, l.width,
                    l.height);
    } else if (kind == "file") {
        int width = std::max(f.number(5, 1), 1), height = std::max(f.number(6, 1), 1);
        paintBitmap(cr, drawn.file(std::string(f.text(7)), width, height), l.left, l.top, l.width, l.height,
                    Scaling::Linear);
    } else if (kind == "label") {
        paintBitmap(cr, renderLabel(labelStyleOf(f), l.width, l.height), l.left, l.top, l.width, l.height);
    } else if (kind == "fill") {
        setColour(cr, f.colour(5, Rgb{0, 0, 0}));
        cairo_rectangle(cr, l.left, l.top, l.width, l.height);
        cairo_fill(cr);
    } else if (kind == "outline") {
        setColour(cr, Rgb{0, 0, 0});
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, l.left + 0.5, l.top + 0.5, l.width - 1, l.height - 1);
        cairo_stroke(cr);
    }
}

} // namespace

void paintScreen(cairo_t* cr, const KeyFields& f, double w, double h) {
    Canvas screen(kScreenWidth, kScreenHeight);
    fillAll(screen.cr(), f.colour(1, Rgb{255, 255, 255}));
    Drawn drawn;
    for (size_t i = 3; i < f.size(); ++i)
        paintLayer(screen.cr(), Layer(f.text(i)), drawn);
    fillAll(cr, f.colour(2, Rgb{255, 255, 255}));
    // Whole pixels, so that the screen's edges stay sharp.
    double scale = std::min(w / kScreenWidth, h / kScreenHeight);
    double width = std::round(kScreenWidth * scale), height = std::round(kScreenHeight * scale);
    paintBitmap(cr, screen.toBitmap(), std::floor((w - width) / 2), std::floor((h - height) / 2), width,
                height);
}

} // namespace art::detail
