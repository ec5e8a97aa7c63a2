// Text on pictures and labels through Pango, in the course's Japanese Gothic face or in colour emoji.
#pragma once

#include "art/bitmap.h"
#include "art/render.h"

#include <cairo.h>
#include <optional>
#include <pango/pangocairo.h>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace art::detail {

enum class Font { Gothic, Emoji };
enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

class WrittenTexts;

/// Pango's font map and context are not thread-safe, so each thread that draws keeps its own engine,
/// created on its first use and reused for every later text (creating them costs far more than a layout).
/// The font map keeps every font it has loaded, and each size is a font of its own (with its glyphs), so
/// the engine makes a fresh font map once it has laid out more sizes than it keeps: a thread that draws
/// screen after screen holds the fonts of a few screens, not of every size it ever drew.
class TextEngine {
  public:
    static TextEngine& forThisThread();
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    /// The engine's one layout, reset to `text` in the font at `pixels` height, no wrap, left-aligned. The
    /// layout of an earlier call is gone.
    PangoLayout* layout(std::string_view text, Font font, double pixels, bool bold = false);
    /// Every text drawn on this thread passes here, so that a WrittenTexts can read what a picture says.
    void written(std::string_view text);
    /// Every layout shown on `cr` passes here before it is drawn, so that a WrittenTexts can measure how
    /// tall its lines stand in the picture.
    void drawn(cairo_t* cr, PangoLayout* layout);

    /// Sizes (of either font, plain or bold) laid out on one font map.
    static constexpr size_t kSizesKept = 64;

  private:
    friend class WrittenTexts;
    WrittenTexts* written_ = nullptr;
    TextEngine();
    void openFontMap();
    void closeFontMap();

    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    PangoLayout* layout_ = nullptr;
    PangoFontDescription* description_;
    std::set<std::tuple<Font, bool, int>> sizes_; // laid out on this font map, in Pango units
};

/// While it lives, the texts drawn on its thread are kept in it, in the order drawn, and each line of
/// their lettering with its size.
class WrittenTexts {
  public:
    WrittenTexts();
    ~WrittenTexts();
    WrittenTexts(const WrittenTexts&) = delete;
    WrittenTexts& operator=(const WrittenTexts&) = delete;
    const std::vector<std::string>& texts() const { return texts_; }
    const std::vector<WrittenLine>& lines() const { return lines_; }

  private:
    friend class TextEngine;
    std::vector<std::string> texts_;
    std::vector<WrittenLine> lines_;
    WrittenTexts* outer_;
};

/// The Japanese proportional Gothic family to draw with: IPAPGothic, or another Japanese face.
const std::string& gothicFamily();

/// The caption as drawn: a backslash shows as the yen sign.
std::string withYen(std::string_view text);

struct Lettering {
    std::string text;
    Font font = Font::Gothic;
    double pixels = 0; ///< the text height wanted; 0 fits the text to the box
    bool bold = false;
    Rgb fill{0, 0, 0};
    std::optional<Rgb> outline;
    double outlineWidth = 0; ///< as a fraction of the text size
    std::optional<Rgb> shadow;
    double shadowOffset = 0; ///< as a fraction of the text size
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = false;
    std::vector<Rgb> rainbow; ///< when given, the characters take these colours in turn in place of `fill`
    /// Lettering that its box's width would shrink below this size (in pixels) is first condensed, down to
    /// `narrowest` of its width, to stand at this size or as tall as the box allows.
    double readable = 0;
    double narrowest = 1;
};

/// The narrowest a lettering is condensed to, of its width: kana keep their shapes down to it.
inline constexpr double kNarrowestCondensed = 0.62;

/// Draws the lettering inside the box, condensed or shrunk where it would not fit.
void drawLettering(cairo_t* cr, const Lettering& lettering, Box box);

/// Draws the lettering on the four lines of handwriting paper, ruled `lineWidth` wide from `left` to
/// `right`: the top line that tall letters reach, the waist line at the top of an x, the red base line it
/// stands on and the line that the tails of g and p reach. The lines are as far apart as fit the box with
/// the widest small letter between them, so that every letter drawn in the same box stands on the same
/// lines, each at its own height, centred across the box.
void drawOnLinedPaper(cairo_t* cr, const Lettering& lettering, Box box, double left, double right,
                      double lineWidth);

} // namespace art::detail
