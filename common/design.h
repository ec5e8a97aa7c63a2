// A screen's design: its window and its controls as a table in stacking order (first entry on top).
#pragma once

#include "common/color.h"

#include <optional>
#include <string>
#include <vector>

namespace zarnavel {

enum class Kind { Image, Label, PictureBox, Timer };
enum class Align { Left, Right, Center };

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
    bool overlaps(const Rect& o) const {
        return o.left < left + width && left < o.left + o.width && o.top < top + height &&
               top < o.top + o.height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Font size in points at 96 dpi; the face is always the course's Japanese Gothic.
struct Font {
    double points = 9.0;
    bool bold = false, italic = false, underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

/// One row of a design table, built with Image(), Label(), PictureBox() and Timer() and chained setters.
struct ControlDesign {
    std::string name;
    int index = -1; // member of a control array when >= 0
    Kind kind = Kind::Image;
    Rect rect;
    std::string picture; // design-time picture key, empty for none
    std::string caption;
    Font font;
    Color foreColor = kButtonText;
    Color backColor = kWindowBackground;
    bool opaque = true;
    Align align = Align::Left;
    bool border = false;
    std::optional<Color> card; ///< a label's caption, while it has one, stands on a card of this colour
    std::string sentence;      ///< labels of one sentence are drawn at one size
    bool visible = true;
    bool handCursor = false;
    int interval = 0;
    bool enabled = true;

    ControlDesign& at(int i) {
        index = i;
        return *this;
    }
    ControlDesign& pic(std::string key) {
        picture = std::move(key);
        return *this;
    }
    ControlDesign& text(std::string s) {
        caption = std::move(s);
        return *this;
    }
    ControlDesign& size(double points) {
        font.points = points;
        return *this;
    }
    ControlDesign& bold() {
        font.bold = true;
        return *this;
    }
    ControlDesign& italic() {
        font.italic = true;
        return *this;
    }
    ControlDesign& underline() {
        font.underline = true;
        return *this;
    }
    ControlDesign& fore(Color c) {
        foreColor = c;
        return *this;
    }
    ControlDesign& back(Color c) {
        backColor = c;
        return *this;
    }
    ControlDesign& transparent() {
        opaque = false;
        return *this;
    }
    ControlDesign& centered() {
        align = Align::Center;
        return *this;
    }
    ControlDesign& right() {
        align = Align::Right;
        return *this;
    }
    ControlDesign& bordered() {
        border = true;
        return *this;
    }
    ControlDesign& onCard(Color c) {
        card = c;
        return *this;
    }
    ControlDesign& inSentence(std::string name) {
        sentence = std::move(name);
        return *this;
    }
    ControlDesign& hidden() {
        visible = false;
        return *this;
    }
    ControlDesign& hand() {
        handCursor = true;
        return *this;
    }
    ControlDesign& disabled() {
        enabled = false;
        return *this;
    }
};

inline ControlDesign makeControl(std::string name, Kind kind, Rect rect) {
    ControlDesign row;
    row.name = std::move(name);
    row.kind = kind;
    row.rect = rect;
    return row;
}
inline ControlDesign Image(std::string name, int left, int top, int width, int height) {
    return makeControl(std::move(name), Kind::Image, {left, top, width, height});
}
inline ControlDesign Label(std::string name, int left, int top, int width, int height) {
    return makeControl(std::move(name), Kind::Label, {left, top, width, height});
}
inline ControlDesign Image(std::string name, Rect rect) {
    return makeControl(std::move(name), Kind::Image, rect);
}
inline ControlDesign Label(std::string name, Rect rect) {
    return makeControl(std::move(name), Kind::Label, rect);
}
/// A rectangle filled with its colour: a swatch or a bar.
inline ControlDesign PictureBox(std::string name, Rect rect, Color color) {
    ControlDesign row = makeControl(std::move(name), Kind::PictureBox, rect);
    row.backColor = color;
    return row;
}
inline ControlDesign PictureBox(std::string name, int left, int top, int width, int height, Color color) {
    return PictureBox(std::move(name), {left, top, width, height}, color);
}
inline ControlDesign Timer(std::string name, int interval, bool enabled = true) {
    ControlDesign row = makeControl(std::move(name), Kind::Timer, {});
    row.interval = interval;
    row.enabled = enabled;
    return row;
}

/// The window's own design and its control table.
struct ScreenDesign {
    Color backColor = kWindowBackground;
    std::string backgroundPicture; // drawn unscaled from the top-left corner
    int backgroundWidth = 0, backgroundHeight = 0;
    std::vector<ControlDesign> controls;
};

} // namespace zarnavel
