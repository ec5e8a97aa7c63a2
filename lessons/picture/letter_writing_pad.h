// LetterWritingPad おおもじかく and こもじかく: the DrawingCanvas over a letter to trace. The pad says
// each letter, steps through the alphabet both ways, rubs the drawing out and starts again at A.
#pragma once

#include "lessons/picture/drawing_canvas.h"

#include <string>

namespace zarnavel {

/// What differs between the capital-letter and the small-letter pad.
struct LetterPadStyle {
    const char* id;
    const char* templateFolder; ///< the templates k.jpg, k from 1 to 26
    bool capitals;
};

inline constexpr LetterPadStyle kCapitalPad{"おおもじかく", "\\oomojikaku\\", true};
inline constexpr LetterPadStyle kSmallPad{"こもじかく", "\\komojikaku\\", false};

/// The art key of letter k's template (1 to 26), in the template files and as the design's letter 1.
std::string letterTemplateKey(int k, bool capitals);

class LetterWritingPad : public DrawingCanvas {
  public:
    explicit LetterWritingPad(const LetterPadStyle& style);
    ScreenDesign design() const override;
    void load() override;

    static constexpr int kTemplateWidth = 1024;
    static constexpr int kTemplateHeight = 767;

  private:
    void sayLetter();
    void showTemplate();
    /// A letter button's click: its plain face, one letter on (wrapping), said, then shown.
    void step(const char* control, const char* face, int by);

    LetterPadStyle style_;
    int currentLetter = 1; // 1 is A, 26 is Z
};

} // namespace zarnavel
