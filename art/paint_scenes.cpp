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

// An owner's arrow beside its owners, in heights of its figures.
constexpr double kOwnerArrow = 0.35;

struct SceneFigure {
    std::string kind;  // "cast", "dog", "emoji", "clock", "price", "calendar", "arrangement", "owner"
    std::string glyph; // an arrangement's: its parts; an owner's: its own scene
    int a = 0, b = 0;
    double weight = 1;
    double width = 1;      // the width of its place in heights: an owner's arrow lies beside its owners
    double drawnWidth = 1; // the width of what it draws: an owner's several figures stand side by side
    bool far = false;
    bool turned = false;
    bool ownsLeft = false, ownsRight = false; // an owner's arrows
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

std::vector<SceneFigure> figuresOf(const KeyFields& f);
double naturalWidth(const std::vector<SceneFigure>& figures);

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
        std::string_view way = i + 1 < parts.size() ? std::string_view(parts[i + 1]) : "";
        f.ownsRight = way == "right" || way == "both";
        f.ownsLeft = !f.ownsRight || way == "both";
        if (f.ownsRight) ++i; // the way is no part of the owner's scene
        f.glyph = rest();
        f.drawnWidth = naturalWidth(figuresOf(KeyFields(f.glyph)));
        f.width = f.drawnWidth + kOwnerArrow * (f.ownsLeft + f.ownsRight);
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
    } else if (f.kind == "row") { // where the second line begins
        f.weight = 0;
    }
    return f;
}

// Neighbours overlap a little: a glyph has room round it of its own.
constexpr double kStep = 0.9;

void drawEmoji(cairo_t* cr, const SceneFigure& figure, double x, double y, double side) {
    const std::string& glyph = figure.glyph;
    int count = figure.a;
    int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    int rows = (count + columns - 1) / columns;
    if (columns > 4) { // a wide grid fills its square to the edge: keep its neighbours' overlap off it
        double inset = side * (1 - kStep) / 2;
        x += inset, y += inset, side -= 2 * inset;
    }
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

// The picture's margin, as a share of its shorter side.
constexpr double kMargin = 0.05;

std::vector<SceneFigure> figuresOf(const KeyFields& f) {
    std::vector<SceneFigure> figures;
    for (size_t i = 1; i < f.size(); ++i)
        figures.push_back(parse(f.text(i)));
    return figures;
}

struct Row {
    double span = 0, tallest = 0; // in heights of a figure of weight 1
};

Row rowOf(const std::vector<SceneFigure>& figures) {
    double total = 0, tallest = 0;
    for (const SceneFigure& fig : figures) {
        total += fig.weight * fig.width;
        tallest = std::max(tallest, fig.weight);
    }
    return {total * kStep + tallest * (1 - kStep), tallest};
}

// The width, in heights, at which a row of these figures without a margin fills its height.
double naturalWidth(const std::vector<SceneFigure>& figures) {
    if (figures.empty()) return 1;
    Row row = rowOf(figures);
    return std::max(1.0, row.span / row.tallest);
}

// Where a figure draws: for an owner, the rectangle of its own figures.
struct Place {
    double left, top, width, height;
};

void drawFigures(cairo_t* cr, const std::vector<SceneFigure>& figures, double w, double h, double margin);

// An arrow from an owner's figures to each figure they own, its head on that figure: inside its near edge
// and no higher or lower than its middle part, so that a thing over there is pointed at too. In the
// proportions of the pronoun board's arrows, where an owner is about half the picture high.
void drawOwnersArrows(cairo_t* cr, const SceneFigure& owner, const Place& at, const Place* left,
                      const Place* right) {
    // From the edge of the owner's ink, an emoji's own margin in, to well inside the ink it points at.
    double scale = at.height / 50, inset = at.height * 0.07;
    auto arrowTo = [&](double fromX, double fromY, double x, double y) {
        cairo_save(cr);
        cairo_translate(cr, fromX, fromY);
        cairo_scale(cr, scale, scale);
        arrow(cr, 0, 0, (x - fromX) / scale, (y - fromY) / scale, palette::red);
        cairo_restore(cr);
    };
    auto pointAt = [&](const Place& target, double fromX, double into) {
        if (target.top + target.height <= at.top) { // on the line above: up from the owner's head
            arrowTo(at.left + at.width / 2, at.top + inset, target.left + target.width / 2,
                    target.top + target.height * 0.7);
            return;
        }
        double y = at.top + at.height * 0.56;
        double ty = std::clamp(y, target.top + target.height * 0.3, target.top + target.height * 0.7);
        arrowTo(fromX, y, target.left + target.width * into, ty);
    };
    if (owner.ownsLeft && left) pointAt(*left, at.left + inset, 0.82);
    if (owner.ownsRight && right) pointAt(*right, at.left + at.width - inset, 0.18);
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
    drawFigures(cr, figuresOf(f), w, h, kMargin);
}

namespace {

using Lines = std::vector<std::vector<size_t>>; // each line's figures, by their place in the scene

// The size of a figure of weight 1 when the lines share the picture's height, all with one unit so that a
// figure is as big in the second line as in the first.
double unitOf(const std::vector<SceneFigure>& figures, const Lines& lines, double width, double height) {
    double unit = width + height; // more than any line leaves it
    for (const auto& line : lines) {
        std::vector<SceneFigure> drawn;
        for (size_t i : line)
            drawn.push_back(figures[i]);
        Row row = rowOf(drawn);
        if (row.tallest > 0) unit = std::min({unit, width / row.span, height / row.tallest});
    }
    return unit;
}

// A line may break only between two figures of full size and of different kinds, most often the cast
// member who acts and what they do: a mark (a pointer, a balloon, a heart, an owner) stays beside the figure
// it is about, and two things of a kind (bread and rice, Tuesday and Friday) stay together.
bool mayBreakBefore(const std::vector<SceneFigure>& figures, size_t i) {
    const SceneFigure &before = figures[i - 1], &after = figures[i];
    auto full = [](const SceneFigure& f) { return f.weight >= 1 && f.kind != "owner"; };
    return full(before) && full(after) && before.kind != after.kind;
}

// A single row too long for its picture leaves every figure small in a thin band: it goes on in a second
// line where that makes its figures clearly bigger, as early in the row as does nearly as well, so that who
// acts stays on the first line and what they do follows.
Lines linesOf(const std::vector<SceneFigure>& figures, double width, double height, bool mayWrap) {
    Lines lines(1);
    for (size_t i = 0; i < figures.size(); ++i) {
        if (figures[i].kind == "row") lines.emplace_back();
        lines.back().push_back(i);
    }
    if (!mayWrap || lines.size() > 1) return lines;
    const double alone = unitOf(figures, lines, width, height);
    std::vector<std::pair<size_t, double>> breaks;
    double best = 0;
    for (size_t i = 1; i < figures.size(); ++i) {
        if (!mayBreakBefore(figures, i)) continue;
        Lines two(2);
        for (size_t k = 0; k < figures.size(); ++k)
            two[k >= i].push_back(k);
        double unit = unitOf(figures, two, width, height / 2);
        breaks.emplace_back(i, unit);
        best = std::max(best, unit);
    }
    constexpr double kClearlyBigger = 1.25, kNearlyAsWell = 0.9;
    if (best < alone * kClearlyBigger) return lines;
    for (auto [i, unit] : breaks)
        if (unit >= best * kNearlyAsWell) {
            Lines two(2);
            for (size_t k = 0; k < figures.size(); ++k)
                two[k >= i].push_back(k);
            return two;
        }
    return lines;
}

// The figures laid out in their lines, one below the other. An owner's figures need no margin of their own:
// they stand inside the picture's, in one line.
std::vector<Place> layoutFigures(const std::vector<SceneFigure>& figures, double w, double h, double margin) {
    double m = std::min(w, h) * margin;
    double width = w - 2 * m;
    const Lines lines = linesOf(figures, width, h - 2 * m, margin > 0);
    double height = (h - 2 * m) / static_cast<double>(lines.size());
    double unit = unitOf(figures, lines, width, height);
    std::vector<Place> places(figures.size());
    double lineTop = m;
    for (const auto& line : lines) {
        std::vector<SceneFigure> drawn;
        for (size_t i : line)
            drawn.push_back(figures[i]);
        double x = m + (width - rowOf(drawn).span * unit) / 2;
        for (size_t i : line) {
            const SceneFigure& fig = figures[i];
            if (fig.kind == "row") {
                places[i] = {x, lineTop, 0, 0};
                continue;
            }
            double cell = fig.weight * unit, place = cell * fig.width;
            double side = fig.far ? cell * 0.72 : cell;
            double top = fig.far ? lineTop + height * 0.06 : lineTop + (height - side) / 2;
            // Centred in its place; an owner's figures beside the arrow on their left or right.
            double left = x + (place - cell * fig.drawnWidth) / 2 + (cell - side) * fig.drawnWidth / 2;
            if (fig.kind == "owner") left += cell * kOwnerArrow * (fig.ownsLeft - fig.ownsRight) / 2;
            places[i] = {left, top, side * fig.drawnWidth, side};
            x += place * kStep;
        }
        lineTop += height;
    }
    return places;
}

void drawFigures(cairo_t* cr, const std::vector<SceneFigure>& figures, double w, double h, double margin) {
    const std::vector<Place> places = layoutFigures(figures, w, h, margin);
    for (size_t i = 0; i < figures.size(); ++i) {
        const SceneFigure& fig = figures[i];
        double left = places[i].left, top = places[i].top, side = places[i].height;
        cairo_save(cr);
        if (fig.kind == "owner") {
            cairo_translate(cr, left, top);
            drawFigures(cr, figuresOf(KeyFields(fig.glyph)), places[i].width, side, 0);
        } else {
            if (fig.turned) { // mirrored about the middle of its place
                cairo_translate(cr, 2 * left + side, 0);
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
            }
        }
        cairo_restore(cr);
    }
    // The arrows last, over whatever they cross; an owner that begins a line owns the end of the line above.
    auto drawn = [&](size_t i) {
        return i < figures.size() && figures[i].kind != "row" ? &places[i] : nullptr;
    };
    for (size_t i = 0; i < figures.size(); ++i) {
        if (figures[i].kind != "owner") continue;
        const Place* left = i > 0 ? drawn(i - 1) : nullptr;
        if (!left && i > 1) left = drawn(i - 2);
        drawOwnersArrows(cr, figures[i], places[i], left, drawn(i + 1));
    }
}

} // namespace

} // namespace art::detail

namespace art {

namespace {

std::vector<FigurePlace> placesOf(std::string_view key, double width, double height, double margin,
                                  double left, double top) {
    std::vector<detail::SceneFigure> figures = detail::figuresOf(detail::KeyFields(key));
    std::vector<detail::Place> places = detail::layoutFigures(figures, width, height, margin);
    std::vector<FigurePlace> out;
    for (size_t i = 0; i < places.size(); ++i) {
        const detail::Place& p = places[i];
        FigurePlace place{left + p.left, top + p.top, p.width, p.height, {}};
        if (figures[i].kind == "owner")
            place.owners = placesOf(figures[i].glyph, p.width, p.height, 0, place.left, place.top);
        out.push_back(std::move(place));
    }
    return out;
}

} // namespace

std::vector<FigurePlace> sceneLayout(std::string_view key, double width, double height) {
    return placesOf(key, width, height, detail::kMargin, 0, 0);
}

} // namespace art
