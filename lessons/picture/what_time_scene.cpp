/*
 * Presents clock faces to click and answers with captions, a recording and a large clock that
 * whirls in Image22 before it stops. The constructor gives the base scene its wording and ties
 * Timer4 to spinStep; the overrides supply the parts of the reveal and read selectedItem, so the
 * clicked item must be set before they run. startReveal only switches the timer on, and spinStep
 * switches it off again once the chosen clock is showing.
 */
#include "lessons/picture/what_time_scene.h"

#include "art/clock_keys.h"
#include "lessons/charts/tile_board.h"
#include "lessons/picture/clock_times.h"
#include "lessons/picture/scene_questions.h"

namespace zarnavel {
namespace {

constexpr int kSpinFrames = 6;

} // namespace

WhatTimeScene::WhatTimeScene()
    : QuestionAnswerScene({.id = "じかん",
                           .parent = "かず",
                           .asker = 5,
                           .answerer = 4,
                           .question = std::string(kWhatTimeQuestion.english),
                           .questionJapanese = std::string(kWhatTimeQuestion.japanese),
                           .questionSound = std::string(kWhatTimeQuestion.sound),
                           .answerCaptions = 3,
                           .timers = 4}) {
    onStepTick("Timer4", spinFrame, [this](int frame) { spinStep(frame); });
}

ScreenDesign WhatTimeScene::design() const {
    std::vector<ControlDesign> rows{
        Label("Label1", 16, 64, 345, 57).size(36).transparent(),
        Label("Label2", 48, 120, 209, 41).size(20.25).fore(kCyan).centered().transparent(),
        Label("Label3", 464, 240, 545, 57).size(36).centered().transparent(),
        Label("Label4", 752, 200, 241, 41).size(20.25).fore(kCyan).transparent(),
        Label("Label5", 744, 120, 201, 57).size(18).fore(kGreen).transparent(),
        askerRow(208, 160),
        answererRow(592, 104),
        Image("Image22", 352, 16, 225, 225).pic(art::clockSpin(0)),
        backButtonRow(),
    };
    for (ControlDesign& row : itemButtonRows(clockTimePicture))
        rows.push_back(std::move(row));
    for (ControlDesign& row : timerRows({100}))
        rows.push_back(std::move(row));
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

void WhatTimeScene::setRevealBack() {
    showPicture(image("Image22"), "\\jikan\\time.jpg");
}

void WhatTimeScene::startReveal() {
    timer("Timer4").setEnabled(true);
}

void WhatTimeScene::showAnswer() {
    const ClockTime& time = clockTime(selectedItem);
    label("Label3").setCaption(std::string(time.english));
    label("Label4").setCaption(std::string(time.japanese));
    // The caption is written in both cases, so a note left from a full hour is wiped when the next
    // time has none.
    label("Label5").setCaption(time.fullHour ? kOclockNote : "");
}

std::string WhatTimeScene::answerSound() const {
    return numberedFile(kClockFolder, selectedItem, ".wav");
}

// ClockSpin: six whirling frames, then the clicked clock.
void WhatTimeScene::spinStep(int frame) {
    // With kSpinFrames at 6, frame 6 still shows a whirling picture and frame 7 is the first to
    // fall through to the chosen clock.
    if (frame <= kSpinFrames) {
        showPicture(image("Image22"), numberedFile("\\jikan\\time", frame, ".jpg"));
        return;
    }
    showPicture(image("Image22"), numberedFile(kClockFolder, selectedItem, ".jpg"));
    // Counter and timer are reset together: the zero lets the next spin begin from the start, and
    // the disabled timer keeps this one from beginning again by itself.
    spinFrame = 0;
    timer("Timer4").setEnabled(false);
}

} // namespace zarnavel
