#include "lessons/picture/drawing_canvas.h"

#include "art/keys.h"

namespace zarnavel {
namespace {

constexpr const char* kResetFace = "\\hako\\reset.jpg";

// The sixteen-colour palette in the order of the swatches' indices: the dark half, then the bright one.
constexpr std::array<Color, 16> kPalette{
    0x00000000, 0x00800000, 0x00008000, 0x00808000, 0x00000080, 0x00800080, 0x00008080, 0x00C0C0C0,
    0x00808080, 0x00FF0000, 0x0000FF00, 0x00FFFF00, 0x000000FF, 0x00FF00FF, 0x0000FFFF, 0x00FFFFFF,
};

} // namespace

Color paletteColour(int index) {
    return kPalette[static_cast<size_t>(index & 15)];
}

DrawingCanvas::DrawingCanvas(std::string id, std::string parent) : Screen(std::move(id)) {
    onMouseMove([this](const EventArgs& move) { drawDot(move); });
    for (const Swatch& swatch : kSwatches)
        onClick(swatch.control, [this, &swatch] { choose(swatch); });
    addBackButton("Image14", std::move(parent));
}

Color DrawingCanvas::inkColour() const {
    return fleshMode != 0 ? kFleshInk : paletteColour(colourIndex);
}

std::vector<ControlDesign> DrawingCanvas::canvasRows() {
    std::vector<ControlDesign> rows{Image("Image14", 944, 8, 65, 65).pic(art::closeFace()).hand()};
    // A one-pixel frame keeps the white swatch visible on the white surface.
    for (const Swatch& swatch : kSwatches)
        rows.push_back(PictureBox(swatch.control, swatch.left, 696, 57, 57, swatch.shown).bordered().hand());
    return rows;
}

void DrawingCanvas::addResetButton(std::function<void()> steps) {
    addPictureButton("Image1", kResetFace);
    onClick("Image1", [this, steps = std::move(steps)] {
        showPicture(image("Image1"), kResetFace);
        steps();
    });
}

void DrawingCanvas::drawDot(const EventArgs& move) {
    // The left button alone draws; no button, another one, or the left with another only moves.
    if (move.button != LeftButton) return;
    Screen::drawDot(move.x, move.y, kDotWidth, inkColour());
}

void DrawingCanvas::choose(const Swatch& swatch) {
    if (swatch.colourIndex == kFleshSwatch) {
        fleshMode = 1;
    } else {
        colourIndex = swatch.colourIndex;
        fleshMode = 0;
    }
    swatchChosen(swatch);
}

} // namespace zarnavel
