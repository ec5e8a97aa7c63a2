// DrawingPad おえかき: the DrawingCanvas on a blank white surface; each swatch also says its colour and
// writes the colour's name large at the top, in the colour.
#pragma once

#include "lessons/picture/drawing_canvas.h"

namespace zarnavel {

class DrawingPad : public DrawingCanvas {
  public:
    DrawingPad();
    ScreenDesign design() const override;
    void load() override;

  protected:
    void swatchChosen(const Swatch& swatch) override;
};

} // namespace zarnavel
