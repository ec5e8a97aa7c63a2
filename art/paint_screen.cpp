// A whole screen: its layers as the desktop host draws a window, each drawn at the size the picture shows it.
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
    const Bitmap& picture(const std::string& key, int width, int height, const Placement& placed) {
        return find(key, width, height, placed, false);
    }
    /// As the pack's JPEG holds it: flattened on white.
    const Bitmap& file(const std::string& key, int width, int height, const Placement& placed) {
        return find(key, width, height, placed, true);
    }

  private:
    const Bitmap& find(const std::string& key, int width, int height, const Placement& placed, bool onWhite) {
        auto [it, fresh] = kept_.try_emplace({key, width, height, placed, onWhite});
        if (fresh) {
            it->second = render(key, width, height, placed);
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
    std::map<std::tuple<std::string, int, int, Placement, bool>, Bitmap> kept_;
};

// Where the screen lies in the picture: whole pixels, so that its edges stay sharp.
struct Frame {
    double left, top, scaleX, scaleY;

    Frame(double w, double h) {
        double scale = std::min(w / kScreenWidth, h / kScreenHeight);
        double width = std::round(kScreenWidth * scale), height = std::round(kScreenHeight * scale);
        left = std::floor((w - width) / 2);
        top = std::floor((h - height) / 2);
        scaleX = width / kScreenWidth;
        scaleY = height / kScreenHeight;
    }
};

struct Layer {
    KeyFields fields;
    int left, top, width, height;
    explicit Layer(std::string_view key)
        : fields(key), left(fields.number(1, 0)), top(fields.number(2, 0)), width(fields.number(3, 0)),
          height(fields.number(4, 0)) {}
};

// A layer drawn where it lies on the scaled screen, to a fraction of a pixel: the whole pixels that it
// touches, and its place among them.
struct Shown {
    int x, y;
    Placement placed;
    // `scaleX` and `scaleY` take one pixel of what is drawn to the screen's pixels.
    Shown(const Layer& l, const Frame& f, double scaleX = 1, double scaleY = 1) {
        double left = f.left + l.left * f.scaleX, right = f.left + (l.left + l.width) * f.scaleX;
        double top = f.top + l.top * f.scaleY, bottom = f.top + (l.top + l.height) * f.scaleY;
        x = static_cast<int>(std::floor(left));
        y = static_cast<int>(std::floor(top));
        placed = {static_cast<int>(std::ceil(right)) - x,
                  static_cast<int>(std::ceil(bottom)) - y,
                  left - x,
                  top - y,
                  f.scaleX * scaleX,
                  f.scaleY * scaleY};
    }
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
    if (f.number(15, 0) != 0) s.card = f.colour(16, Rgb{255, 255, 255});
    return s;
}

void paintAt(cairo_t* cr, const Bitmap& bitmap, const Shown& s) {
    paintBitmap(cr, bitmap, s.x, s.y, bitmap.width, bitmap.height);
}

// Every layer is laid out at its size on the screen and drawn at its size in the picture, so that lettering
// keeps its lines and is drawn at the size it is read, rather than drawn large and shrunk to a blur.
void paintLayer(cairo_t* cr, const Layer& l, const Frame& frame, Drawn& drawn) {
    if (l.width <= 0 || l.height <= 0) return;
    const KeyFields& f = l.fields;
    const std::string_view kind = f.kind();
    if (kind == "picture") {
        const Shown s(l, frame);
        paintAt(cr, drawn.picture(std::string(f.text(5)), l.width, l.height, s.placed), s);
    } else if (kind == "file") {
        int width = std::max(f.number(5, 1), 1), height = std::max(f.number(6, 1), 1);
        const Shown s(l, frame, double(l.width) / width, double(l.height) / height);
        if (s.placed.scaleX <= 1 && s.placed.scaleY <= 1) {
            paintAt(cr, drawn.file(std::string(f.text(7)), width, height, s.placed), s);
        } else {
            // Shown larger than it is, a file is stretched as the host stretches it.
            const Shown whole(l, frame);
            paintBitmap(cr, drawn.file(std::string(f.text(7)), width, height, Placement{width, height}),
                        whole.x + whole.placed.left, whole.y + whole.placed.top, l.width * frame.scaleX,
                        l.height * frame.scaleY, Scaling::Linear);
        }
    } else if (kind == "label") {
        const Shown s(l, frame);
        paintAt(cr, renderLabel(labelStyleOf(f), l.width, l.height, s.placed), s);
    } else if (kind == "fill") {
        setColour(cr, f.colour(5, Rgb{0, 0, 0}));
        cairo_rectangle(cr, frame.left + l.left * frame.scaleX, frame.top + l.top * frame.scaleY,
                        l.width * frame.scaleX, l.height * frame.scaleY);
        cairo_fill(cr);
    } else if (kind == "outline") {
        cairo_save(cr);
        cairo_translate(cr, frame.left, frame.top);
        cairo_scale(cr, frame.scaleX, frame.scaleY);
        setColour(cr, Rgb{0, 0, 0});
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, l.left + 0.5, l.top + 0.5, l.width - 1, l.height - 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

} // namespace

void paintScreen(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, f.colour(2, Rgb{255, 255, 255}));
    const Frame frame(w, h);
    cairo_rectangle(cr, frame.left, frame.top, kScreenWidth * frame.scaleX, kScreenHeight * frame.scaleY);
    cairo_clip(cr);
    fillAll(cr, f.colour(1, Rgb{255, 255, 255}));
    Drawn drawn;
    for (size_t i = 3; i < f.size(); ++i)
        paintLayer(cr, Layer(f.text(i)), frame, drawn);
}

} // namespace art::detail
