/*
 * Runs a question and answer about the colour of a thing: the thing appears large, then the answer
 * text comes with a swatch blinking over the thing's button. The constructor gives the base scene
 * its texts, the question sound and two timer handlers; the overrides fill in the steps.
 * startReveal sets both timers going, one to blink the swatch and one to play the colour word. The
 * steps share selectedItem, and blinkFrame carries the blink from tick to tick.
 */
#include "lessons/picture/what_colour_scene.h"

#include "art/keys.h"
#include "lessons/picture/scene_questions.h"
#include "lessons/picture/scene_things.h"

namespace zarnavel {
namespace {

// Has to be a multiple of 4: blinkStep shows the swatch at those counts, and the blink must end
// with it shown.
constexpr int kLastBlink = 8;

} // namespace

WhatColourScene::WhatColourScene()
    : QuestionAnswerScene({.id = "なにいろ",
                           .parent = "word1",
                           .asker = 2,
                           .answerer = 1,
                           .question = std::string(kWhatColourQuestion.english),
                           .questionJapanese = std::string(kWhatColourQuestion.japanese),
                           .questionSound = std::string(kWhatColourQuestion.sound),
                           .starPress = true,
                           .reset = true}) {
    onTick("Timer4", [this] { blinkStep(); });
    onOneShot("Timer5", OneShotStop::AfterStep, [this] { playSound(sceneColourWord(selectedItem)); });
}

ScreenDesign WhatColourScene::design() const {
    std::vector<ControlDesign> rows{
        Label("Label1", 8, 48, 377, 49).size(36).centered().back(kCaptionText),
        Label("Label2", 32, 104, 337, 41).size(20.25).fore(kCyan).centered().back(kCaptionText),
        Label("Label3", 640, 56, 297, 49).size(36).centered().back(kCaptionText),
        Label("Label4", 656, 112, 257, 41).size(20.25).fore(kCyan).centered().back(kCaptionText),
        askerRow(216, 168),
        answererRow(648, 168),
        Image("Image22", 392, 8, 233, 233).bordered().pic(art::thing("❓", "")),
        Image("Image24", 16, 184, 105, 41).pic(art::resetFace()).hand(),
        backButtonRow(),
    };
    // The swatches lie over the buttons: a shown one hides its button and takes the mouse there. A frame
    // line keeps a white one a square on the white screen.
    for (int k = 1; k <= kItems; ++k) {
        Rect r = itemPlace(k);
        rows.push_back(PictureBox(swatch(k), r, sceneColour(k).swatch).bordered().hidden());
    }
    for (ControlDesign& row : itemButtonRows(sceneThingArt))
        rows.push_back(std::move(row));
    for (ControlDesign& row : timerRows({150, 380}))
        rows.push_back(std::move(row));
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

// The thing itself can appear with the question, since only its colour is asked.
void WhatColourScene::showAsked() {
    showPicture(image("Image22"), sceneThingPicture(selectedItem));
}

void WhatColourScene::startReveal() {
    timer("Timer4").setEnabled(true);
    timer("Timer5").setEnabled(true);
}

void WhatColourScene::showAnswer() {
    const SceneColour& colour = sceneColour(selectedItem);
    label("Label3").setCaption(std::string(colour.english));
    label("Label4").setCaption(std::string(colour.japanese));
}

// SwatchBlink, by the count before the increment: shown, hidden, shown, hidden, shown for good.
void WhatColourScene::blinkStep() {
    // Odd counts change nothing, so each state lasts two ticks: shown at 0, hidden at 2, shown at
    // 4, hidden at 6, shown at 8.
    int frame = blinkFrame++;
    if (frame % 4 == 0) showSwatch(true);
    if (frame % 4 == 2) showSwatch(false);
    if (frame == kLastBlink) {
        // The next blink must start from 0, where the swatch is shown.
        blinkFrame = 0;
        timer("Timer4").setEnabled(false);
    }
}

// Reads selectedItem on each call, so the selection must not change during a blink, or the blink
// would pass to another swatch.
void WhatColourScene::showSwatch(bool shown) {
    pictureBox(swatch(selectedItem)).setVisible(shown);
}

void WhatColourScene::clearForReset() {
    clearPicture(image("Image22"));
}

void WhatColourScene::coverItems() {
    for (int k = 1; k <= kItems; ++k)
        showPicture(image(itemButton(k)), sceneThingPicture(k));
    // A finished blink leaves its swatch shown, so several may be covering their buttons by now.
    for (int k = 1; k <= kItems; ++k)
        pictureBox(swatch(k)).setVisible(false);
}

} // namespace zarnavel
