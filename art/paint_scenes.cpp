// Scenes: a row of figures on white, each in a square sized by its weight, the row centred.
#include "art/arrangement_keys.h"
#include "art/calendar_keys.h"
#include "art/canvas.h"
#include "art/keys.h"
#include "art/painters.h"
#include "art/palette.h"
#include "art/recolour.h"
#include "art/scene_keys.h"
#include "art/text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace art::detail {

namespace {

// An owner's place: its square and, at its left, the arrow to the figure it owns.
constexpr double kOwnerWidth = 1.45;

struct SceneFigure {
    std::string kind;  // "cast", "dog", "emoji", "clock", "price", "calendar", "arrangement", "owner"
    std::string glyph; // an arrangement's: its parts; an owner's: its own scene
    int a = 0, b = 0;
    double weight = 1;
    double width = 1; // the width of its place in heights: an owner's arrow lies beside its square
    bool far = false;
    bool turned = false;
    std::optional<Rgb> colour;
};

std::vector<std::string> split(std::string_view field) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t semi = field.find(';', start);
        parts.emplace_back(field.substr(start, semi == std::string_view::npos ? semi : semi - start));
        if (semi == std::string_view::npos) return parts;
        start = semi + 1;
    }
}

int toInt(const std::string& s, int fallback) {
    try {
        return std::stoi(s);
    } catch (...) {
        return fallback;
    }
}

SceneFigure parse(std::string_view field) {
    std::vector<std::string> parts = split(field);
    SceneFigure f;
    size_t i = 0;
    for (; i < parts.size(); ++i) {
        if (parts[i] == "small")
            f.weight *= 0.65;
        else if (parts[i] == "far")
            f.far = true;
        else if (parts[i] == "turned")
            f.turned = true;
        else if (auto colour = hashColour(parts[i]))
            f.colour = colour;
        else
            break;
    }
    // An owner's scene and an arrangement's parts hold ';' themselves: the rest of the field is theirs.
    auto rest = [&] {
        std::string joined;
        for (size_t k = i + 1; k < parts.size(); ++k)
            joined += (k > i + 1 ? ";" : "") + parts[k];
        return joined;
    };
    if (i < parts.size() && parts[i] == "owner") {
        f.kind = parts[i];
        f.glyph = rest();
        f.width = kOwnerWidth;
        return f;
    }
    auto part = [&](size_t k) { return i + k < parts.size() ? parts[i + k] : std::string(); };
    f.kind = part(0);
    if (f.kind == "cast") {
        f.a = std::clamp(toInt(part(1), 1), 1, kHiroshi);
        f.glyph = part(2);
        f.weight *= 1.15;
    } else if (f.kind == "emoji") {
        f.glyph = part(1);
        f.a = std::clamp(toInt(part(2), 1), 1, kMostCounted);
        // A grid wider than four gets a square wide enough that its things can still be counted.
        if (double columns = std::ceil(std::sqrt(f.a)); columns > 4) f.weight *= columns / 3;
    } else if (f.kind == "clock") {
        f.a = toInt(part(1), 0);
        f.b = toInt(part(2), 0);
        f.weight *= 1.1;
    } else if (f.kind == "price") {
        f.a = std::clamp(toInt(part(1), 0), 0, 99999);
        f.weight *= 0.8;
    } else if (f.kind == "calendar") {
        f.a = toInt(part(1), 1);
        f.b = toInt(part(2), 0);
    } else if (f.kind == "arrangement") {
        f.glyph = rest();
    }
    return f;
}

void drawEmoji(cairo_t* cr, const SceneFigure& figure, double x, double y, double side) {
    const std::string& glyph = figure.glyph;
    int count = figure.a;
    int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    int rows = (count + columns - 1) / columns;
    double cell = side / std::max(columns, rows);
    double top = y + (side - rows * cell) / 2;
    for (int k = 0; k < count; ++k) {
        int row = k / columns, column = k % columns;
        int inRow = row == rows - 1 ? count - row * columns : columns; // a short last row is centred
        double left = x + (side - inRow * cell) / 2;
        Lettering l;
        l.text = glyph;
        l.font = Font::Emoji;
        double pad = count > 1 ? cell * 0.06 : 0;
        Box box{left + column * cell + pad, top + row * cell + pad, cell - 2 * pad, cell - 2 * pad};
        if (figure.colour)
            drawEmojiIn(cr, l, box, *figure.colour);
        else
            drawLettering(cr, l, box);
    }
}

// A yellow tag with its string hole at the left, the amount after the yen sign.
void drawPriceTag(cairo_t* cr, int yen, double x, double y, double side) {
    double h = side * 0.5, top = y + (side - h) / 2;
    roundedRect(cr, x, top, side, h, h * 0.2);
    setColour(cr, palette::yellow);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(1.0, side * 0.03));
    setColour(cr, Rgb{130, 80, 30});
    cairo_stroke(cr);
    cairo_arc(cr, x + h * 0.3, top + h / 2, h * 0.09, 0, 2 * M_PI);
    cairo_stroke(cr);
    Lettering l;
    l.text = "¥" + std::to_string(yen);
    l.bold = true;
    l.fill = palette::red;
    drawLettering(cr, l, Box{x + h * 0.5, top + h * 0.12, side - h * 0.62, h * 0.76});
}

// The owner's scene in its square and the arrow from it to the left end of its place, in the proportions
// of the pronoun board's arrangements, where an owner is about half the picture high.
void drawOwner(cairo_t* cr, const std::string& scene, double start, double left, double top, double side) {
    double scale = side / 50;
    cairo_save(cr);
    cairo_translate(cr, start, top);
    cairo_scale(cr, scale, scale);
    arrow(cr, (left - start) / scale + 2, 28, 0, 28, palette::red);
    cairo_restore(cr);
    inSquare(cr, paintScene, scene, left, top, side);
}

} // namespace

void inSquare(cairo_t* cr, Painter painter, const std::string& key, double x, double y, double side) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, side, side);
    cairo_clip(cr);
    painter(cr, KeyFields(key), side, side);
    cairo_restore(cr);
}

void paintScene(cairo_t* cr, const KeyFields& f, double w, double h) {
    fillAll(cr, palette::white);
    std::vector<SceneFigure> figures;
    for (size_t i = 1; i < f.size(); ++i)
        figures.push_back(parse(f.text(i)));
    if (figures.empty()) return;

    double m = std::min(w, h) * 0.05;
    double width = w - 2 * m, height = h - 2 * m;
    double total = 0, tallest = 0;
    for (const SceneFigure& fig : figures) {
        total += fig.weight * fig.width;
        tallest = std::max(tallest, fig.weight);
    }
    // Neighbours overlap a little: a glyph has room round it of its own.
    constexpr double step = 0.9;
    double span = total * step + tallest * (1 - step);
    double unit = std::min(width / span, height / tallest);
    double x = m + (width - span * unit) / 2;
    for (const SceneFigure& fig : figures) {
        double cell = fig.weight * unit, place = cell * fig.width;
        double side = fig.far ? cell * 0.72 : cell;
        double left = x + place - (cell + side) / 2;
        double top = fig.far ? m + height * 0.06 : m + (height - side) / 2;
        cairo_save(cr);
        if (fig.turned) { // mirrored about the middle of its place
            cairo_translate(cr, 2 * x + place, 0);
            cairo_scale(cr, -1, 1);
        }
        if (fig.kind == "cast") {
            inSquare(cr, paintCharacter, character(fig.a, moodNamed(fig.glyph)), left, top, side);
        } else if (fig.kind == "dog") {
            candyInSquare(cr, left, top, side);
        } else if (fig.kind == "clock") {
            inSquare(cr, paintClock, clockFace(fig.a, fig.b), left, top, side);
        } else if (fig.kind == "emoji") {
            drawEmoji(cr, fig, left, top, side);
        } else if (fig.kind == "price") {
            drawPriceTag(cr, fig.a, left, top, side);
        } else if (fig.kind == "calendar") {
            inSquare(cr, paintCalendar, calendarPage(fig.a, fig.b), left, top, side);
        } else if (fig.kind == "arrangement") {
            inSquare(cr, paintArrangement, arrangement(fig.glyph), left, top, side);
        } else if (fig.kind == "owner") {
            drawOwner(cr, fig.glyph, x, left, top, side);
        }
        cairo_restore(cr);
        x += place * step;
    }
}

} // namespace art::detail
