/*
 * Adds a reset button, a written colour name and spoken colours to the drawing canvas. A swatch
 * click sets the ink in DrawingCanvas first and then reaches swatchChosen(), which plays the word
 * and writes it in Label1.
 */
#include "lessons/picture/drawing_pad.h"

#include "art/keys.h"
#include "lessons/picture/colour_words.h"

namespace zarnavel {

DrawingPad::DrawingPad() : DrawingCanvas("おえかき", "word1") {
    addResetButton([this] {
        clearDrawing();
        // The ink stays, though its name goes.
        label("Label1").setCaption("");
    });
}

ScreenDesign DrawingPad::design() const {
    ScreenDesign d{.backColor = kWhite,
                   .controls = {
                       Image("Image1", 64, 8, 129, 49).pic(art::resetFace()).hand(),
                       Label("Label1", 224, 8, 537, 81).size(60).centered().fore(kRed).back(kWhite),
                   }};
    // canvasRows() returns a fresh list, so its rows can be moved out.
    for (ControlDesign& row : canvasRows())
        d.controls.push_back(std::move(row));
    return d;
}

void DrawingPad::load() {
    playEntrySound("\\ongen\\top.wav");
}

void DrawingPad::swatchChosen(const Swatch& swatch) {
    playSound(colourWordFile(swatch.word));
    Control& name = label("Label1");
    name.setForeColor(swatch.nameColour);
    // The swatch holds the file name, so the table supplies the readable form: "yellowgreen"
    // becomes "yellow green".
    name.setCaption(std::string(colourWord(swatch.word).said));
}

} // namespace zarnavel
