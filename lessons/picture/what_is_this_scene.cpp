/*
 * Runs a question and answer about what a thing is: the buttons start as stars, and the answer
 * picture slides down from the top into the question mark's frame. startReveal starts two timers,
 * one moving the picture through slideStep and one playing the thing's word. showAnswer fills in
 * the texts and the picture, while slideStep only moves it and, on landing, turns the star into
 * the thing. slideOffset holds the progress of the slide between ticks.
 */
#include "lessons/picture/what_is_this_scene.h"

#include "art/keys.h"
#include "lessons/picture/scene_questions.h"
#include "lessons/picture/scene_things.h"

namespace zarnavel {
namespace {

constexpr int kAnswerLeft = 352;
constexpr int kParkedTop = -208; // wholly above the screen but for its lowest rows
// The frame's top is 8 and its side 233, the picture's side 217, which leaves 8 pixels on each
// side.
constexpr int kLandedTop = 16;   // 8 pixels inside the item frame
constexpr int kSlideStep = 20;
// The last offset that is still a plain step: 220 - 208 puts the top at 12, 4 short of kLandedTop.
constexpr int kSlideEnd = 220;

} // namespace

WhatIsThisScene::WhatIsThisScene()
    : QuestionAnswerScene({.id = "これなに",
                           .parent = "word1",
                           .asker = 2,
                           .answerer = 1,
                           .question = std::string(kWhatIsThisQuestion.english),
                           .questionJapanese = std::string(kWhatIsThisQuestion.japanese),
                           .questionSound = std::string(kWhatIsThisQuestion.sound),
                           .starPress = true,
                           .reset = true}) {
    onTick("Timer4", [this] { slideStep(); });
    onOneShot("Timer5", OneShotStop::AfterStep, [this] { playSound(sceneThingWord(selectedItem)); });
}

ScreenDesign WhatIsThisScene::design() const {
    std::vector<ControlDesign> rows{
        Label("Label1", 24, 48, 305, 49).size(36).centered().back(kCaptionText),
        Label("Label2", 48, 104, 265, 41).size(20.25).fore(kCyan).centered().back(kCaptionText),
        Label("Label3", 592, 56, 345, 49).size(36).centered().back(kCaptionText),
        Label("Label4", 648, 112, 257, 41).size(20.25).fore(kCyan).centered().back(kCaptionText),
        askerRow(176, 168),
        answererRow(608, 168),
        Image("Image23", kAnswerLeft, -200, 217, 217),
        Image("Image22", 344, 8, 233, 233).bordered().pic(art::thing("❓", "")),
        Image("Image24", 16, 184, 105, 41).pic(art::resetFace()).hand(),
        backButtonRow(),
    };
    for (ControlDesign& row : itemButtonRows([](int) { return art::star(true); }))
        rows.push_back(std::move(row));
    for (ControlDesign& row : timerRows({100, 380}))
        rows.push_back(std::move(row));
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

// The picture is cleared as well as moved: it is 217 high, so at -208 its lowest 9 rows would
// still show.
void WhatIsThisScene::parkAnswerPicture() {
    Control& answer = image("Image23");
    clearPicture(answer);
    answer.move(kAnswerLeft, kParkedTop);
}

void WhatIsThisScene::startReveal() {
    timer("Timer4").setEnabled(true);
    timer("Timer5").setEnabled(true);
}

void WhatIsThisScene::showAnswer() {
    const SceneThing& thing = sceneThing(selectedItem);
    label("Label3").setCaption(std::string(thing.english));
    label("Label4").setCaption(std::string(thing.japanese));
    showPicture(image("Image23"), sceneThingPicture(selectedItem));
}

// AnswerSlide: eleven steps of 20 pixels, then the last 4 onto the frame, and the star becomes the thing.
void WhatIsThisScene::slideStep() {
    // The first tick gives 20 and a top of -188, the eleventh 220 and a top of 12; the twelfth
    // reaches 240 and falls through to the landing.
    slideOffset += kSlideStep;
    if (slideOffset <= kSlideEnd) {
        image("Image23").move(kAnswerLeft, slideOffset + kParkedTop);
        return;
    }
    // Back to 0 so that the next slide starts from the parked place.
    slideOffset = 0;
    image("Image23").move(kAnswerLeft, kLandedTop);
    // The button changes only now, so the star does not give the answer away while the picture is
    // still sliding.
    showPicture(image(itemButton(selectedItem)), sceneThingPicture(selectedItem));
    timer("Timer4").setEnabled(false);
}

// Puts a star on each button, whether or not its thing has been uncovered.
void WhatIsThisScene::coverItems() {
    for (int k = 1; k <= kItems; ++k)
        showPicture(image(itemButton(k)), "\\hako\\hosioff.jpg");
}

} // namespace zarnavel
