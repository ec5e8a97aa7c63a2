// DrawingCanvas: free drawing on the screen's own surface. While the left button alone is held, each move
// over the bare surface leaves one disc in the ink; thirteen swatches along the bottom choose the ink.
#pragma once

#include "common/screen.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zarnavel {

/// The flesh swatch sets no palette index.
inline constexpr int kFleshSwatch = -1;
/// The ink of the flesh swatch.
inline constexpr Color kFleshInk = 0x00B4F7FF;

struct Swatch {
    const char* control; ///< the PictureBox
    int left;
    Color shown;      ///< the swatch's own colour
    int colourIndex;  ///< the palette index it selects, or kFleshSwatch
    const char* word; ///< its colour word in \iro\ ("lightblue")
    Color nameColour; ///< the colour its name is written in where a pad shows it
};

/// Left to right along the bottom; the same on every pad.
inline constexpr std::array<Swatch, 13> kSwatches{{
    {"Picture2", 48, 0x000000FF, 12, "red", 0x000000FF},
    {"Picture11", 120, 0x00FF80FF, 13, "pink", 0x00FF80FF},
    {"Picture10", 192, 0x00FF0000, 9, "blue", 0x00FF0000},
    {"Picture9", 264, 0x00FFFF80, 11, "lightblue", 0x00FFFF80},
    {"Picture8", 336, 0x0000FFFF, 14, "yellow", 0x0000FFFF},
    {"Picture7", 408, 0x00008000, 2, "green", 0x00008000},
    {"Picture6", 480, 0x0000FF00, 10, "yellowgreen", 0x0000FF00},
    {"Picture5", 552, 0x00000080, 4, "brown", 0x00000080},
    {"Picture4", 624, 0x00C0FFFF, kFleshSwatch, "fleshcolor", 0x00C0FFFF},
    {"Picture3", 696, kHighlightText, 15, "white", 0x00E0E0E0}, // white on white would not show
    {"Picture14", 768, 0x00000000, 0, "black", 0x00000000},
    {"Picture13", 840, 0x00800080, 5, "purple", 0x00800080},
    {"Picture12", 912, 0x00C0C0C0, 7, "gray", 0x00C0C0C0},
}};

/// The colour of a palette index 0 to 15 (any other index counts modulo 16).
Color paletteColour(int index);

/// A screen with a DrawingCanvas, its BackButton Image14 and, where it has one, its reset button Image1.
class DrawingCanvas : public Screen {
  public:
    /// Binds the surface's moves, the swatches and the BackButton to `parent`.
    DrawingCanvas(std::string id, std::string parent);

    static constexpr int kDotWidth = 15;

    /// The ink the next dot takes: the flesh ink while `fleshMode` is set, else the palette's.
    Color inkColour() const;
    struct InkChoice {
        int colourIndex, fleshMode;
    };
    InkChoice inkChoice() const { return {colourIndex, fleshMode}; }

  protected:
    /// The BackButton and the swatches, to close a pad's design table.
    static std::vector<ControlDesign> canvasRows();
    /// The reset button Image1: its press shows the pressed face; its Click shows the plain face, then
    /// does `steps`.
    void addResetButton(std::function<void()> steps);
    /// Every dot goes; the background, the controls and the ink stay.
    void clearDrawing() { clearSurface(); }
    /// What a pad adds to a swatch click once the ink is set.
    virtual void swatchChosen(const Swatch& swatch) { (void)swatch; }

  private:
    void drawDot(const EventArgs& move);
    void choose(const Swatch& swatch);

    // The ink; no load step resets it, so it outlasts a visit.
    int colourIndex = 0;
    int fleshMode = 0;
};

} // namespace zarnavel
