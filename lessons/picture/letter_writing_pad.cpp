/*
 * Runs a tracing pad from one number, currentLetter, out of which both the spoken file and the
 * template file are built. Loading sets it to 1 and leaves a timer to say the letter later; the
 * arrow buttons change it through step(). Eraser and reset both clear the drawing and speak, but
 * reset also goes back to 1 and shows that template.
 */
#include "lessons/picture/letter_writing_pad.h"

#include "art/drawing_keys.h"
#include "art/keys.h"
#include "lessons/charts/abc_words.h"
#include "lessons/charts/tile_board.h"

namespace zarnavel {
namespace {

constexpr const char* kPreviousFace = "\\hako\\modoru.jpg";
constexpr const char* kNextFace = "\\hako\\tugi.jpg";

} // namespace

std::string letterTemplateKey(int k, bool capitals) {
    return art::letterTemplate(writtenLetter(k, capitals), letterPaper(capitals));
}

LetterWritingPad::LetterWritingPad(const LetterPadStyle& style)
    : DrawingCanvas(style.id, "アルファベット"), style_(style) {
    onOneShot("Timer1", OneShotStop::AfterStep, [this] { sayLetter(); });
    addResetButton([this] {
        clearDrawing();
        // Set before the two calls below, since both build their file name from it.
        currentLetter = 1;
        showTemplate();
        sayLetter();
    });
    onClick("Image2", [this] {
        clearDrawing();
        sayLetter();
    });
    addPictureButton("Image3", kPreviousFace);
    onClick("Image3", [this] { step("Image3", kPreviousFace, -1); });
    addPictureButton("Image4", kNextFace);
    onClick("Image4", [this] { step("Image4", kNextFace, +1); });
}

ScreenDesign LetterWritingPad::design() const {
    ScreenDesign d{.backColor = kWhite,
                   .backgroundPicture = letterTemplateKey(1, style_.capitals),
                   .backgroundWidth = kTemplateWidth,
                   .backgroundHeight = kTemplateHeight,
                   .controls = {
                       Image("Image1", 24, 8, 129, 49).pic(art::resetFace()).hand(),
                       Image("Image2", 56, 72, 49, 49).pic(art::eraser()).hand(),
                       Image("Image3", 16, 568, 129, 73).pic(art::previousFace()).hand(),
                       Image("Image4", 872, 568, 129, 73).pic(art::nextFace()).hand(),
                   }};
    for (ControlDesign& row : canvasRows())
        d.controls.push_back(std::move(row));
    d.controls.push_back(Timer("Timer1", 1000, false));
    return d;
}

void LetterWritingPad::load() {
    playEntrySound("\\ongen\\top.wav");
    // design() already shows letter 1's template, so only the number has to match it here.
    currentLetter = 1;
    timer("Timer1").setEnabled(true);
}

void LetterWritingPad::sayLetter() {
    playSound(numberedFile("\\abc\\", currentLetter, ".wav"));
}

void LetterWritingPad::showTemplate() {
    showBackground(numberedFile(style_.templateFolder, currentLetter, ".jpg"));
}

void LetterWritingPad::step(const char* control, const char* face, int by) {
    showPicture(image(control), face);
    currentLetter += by;
    // by is -1 or +1, so one check at each end is enough: 1 - 1 = 0 becomes 26, and 26 + 1 = 27
    // becomes 1. The wrap comes before speaking and showing, as the templates run only from 1 to
    // 26.
    if (currentLetter == 0) currentLetter = 26;
    if (currentLetter == 27) currentLetter = 1;
    sayLetter();
    showTemplate();
}

} // namespace zarnavel
