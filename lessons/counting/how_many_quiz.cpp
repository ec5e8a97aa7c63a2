/*
 * Runs a counting quiz as a chain of timers. Start clears the game and asks a question, and Timer1
 * then fills in the answer sentences. An answer click closes the question and has the chosen
 * sentence spoken in pieces through Timer2 to Timer4, the last of which compares the answer with
 * the count and enables one of two repeating feedback timers. That timer marks, scores and asks
 * the next question, or plays the finale once its side has reached the game length. Both feedback
 * timers share one tick counter, so they must not run together.
 */
#include "lessons/counting/how_many_quiz.h"

#include "art/keys.h"
#include "lessons/counting/count_nouns.h"
#include "lessons/listening_quiz/score_tally.h"

namespace zarnavel {
namespace {

constexpr Color kLightYellow = 0x00C0FFFF;
constexpr Color kLightCyan = 0x00FFFFC0;
constexpr int kFeedbackInterval = 100;
constexpr int kFinaleInterval = 300;
constexpr int kLastFinaleTick = 14; // ten finale ticks after the count's tick 4

/// What one side of the judgement uses.
struct SideLook {
    // Repeats until a feedback or finale step disables it, unlike the one-shot timers before it.
    const char* timer;
    const char* sound;
    const char* mark;       ///< the AnswerMark
    const char* countLabel; ///< the ScoreTally count
    const char* banner;     ///< the ResultBanner
};
constexpr SideLook kRightLook{"Timer5", "\\ongen\\yes.wav", "Label18", "Label14", "Label19"};
constexpr SideLook kWrongLook{"Timer6", "\\ongen\\no.wav", "Label17", "Label13", "Label20"};

// Slots take Image1 to Image10 and the buttons follow from Image11, so a larger kMaxCount would
// collide with the button names.
std::string slotName(int k) {
    return "Image" + std::to_string(k);
}

// The answer of 0 alone in the first row; 1 to 10 in rows of two below it, odd values at the left. The
// two backgrounds alternate like a chequerboard.
ControlDesign answerRow(int value) {
    // Integer division pairs the values: 3 and 4 both give row 2, so top is 408 + 72 = 480, with 3
    // in the left column and 4 in the right. 0 gives row 0 and takes its own top.
    int row = (value + 1) / 2, column = value == 0 || value % 2 != 0 ? 0 : 1;
    int top = value == 0 ? 336 : 408 + 72 * (row - 1);
    return Label(countAnswerLabel(value), column == 0 ? 32 : 520, top, 473, 57)
        .size(36)
        .fore(value == 1 ? kBlack : kButtonText)
        .back((row + column) % 2 == 0 ? kLightYellow : kLightCyan)
        .hand();
}

ControlDesign answerMark(std::string name, Rect r, std::string mark, double points, Color colour) {
    return Label(std::move(name), r)
        .text(std::move(mark))
        .size(points)
        .bold()
        .fore(colour)
        .transparent()
        .hidden();
}

} // namespace

std::string countAnswerLabel(int value) {
    return "Label" + std::to_string(value == 0 ? 11 : value);
}

HowManyQuiz::HowManyQuiz() : Screen("これいくつトライ") {
    addBackButton("Image13", "かず", {.stopWord = "close"});
    addPictureButton("Image11", "\\hako\\start.jpg");
    onClick("Image11", [this] { startClick(); });
    addPictureButton("Image12", "\\hako\\reset.jpg");
    onClick("Image12", [this] { resetClick(); });
    for (int v = 0; v <= kMaxCount; ++v)
        onClick(countAnswerLabel(v), [this, v] { answerClick(v); });
    onOneShot("Timer1", OneShotStop::AfterStep, [this] { showSentences(); });
    onOneShot("Timer2", OneShotStop::AfterStep, [this] { numberStep(); });
    onOneShot("Timer3", OneShotStop::AfterStep, [this] { nounStep(); });
    onOneShot("Timer4", OneShotStop::AfterStep, [this] { judgeStep(); });
    // These two are plain ticks because one judgement needs many of them; feedbackStep and
    // finaleStep must switch the timer off themselves.
    onTick("Timer5", [this] { feedbackStep(Side::Right); });
    onTick("Timer6", [this] { feedbackStep(Side::Wrong); });
}

ScreenDesign HowManyQuiz::design() const {
    // Start lies over the corner of the banners; the marks over the slots and the question.
    std::vector<ControlDesign> rows{
        Image("Image11", 64, 80, 121, 49).pic(art::startFace()).hand(),
        ResultBanner::hiddenBanner("Label19", {160, 0, 249, 97}, true, 72),
        ResultBanner::hiddenBanner("Label20", {184, 0, 217, 97}, false, 72),
        answerMark("Label18", {344, 16, 329, 313}, "○", 249.75, kRed),
        answerMark("Label17", {296, -40, 337, 345}, "×", 320.25, kBlue),
        Image("Image12", 64, 144, 121, 49).pic(art::resetFace()).hand(),
        Image("Image13", 944, 8, 65, 65).pic(art::closeFace()).hand(),
        Label("Label12", 208, 216, 625, 81).size(48).centered().bordered().back(kCaptionText),
    };
    for (int v = 0; v <= kMaxCount; ++v)
        rows.push_back(answerRow(v));
    for (ControlDesign& row : ScoreTally::controls({.rightHeading = {752, 48, 57, 57},
                              .rightCount = {824, 48, 89, 57},
                              .wrongHeading = {744, 120, 73, 73},
                              .wrongCount = {824, 128, 89, 57}},
                                                   {"Label16", "Label14", "Label15", "Label13"}))
        rows.push_back(std::move(row));
    // Two rows of five, 80 pixels apart: slot 5 lies at 608, 32 and slot 6 starts the second row
    // at 288, 112.
    for (int k = 1; k <= kMaxCount; ++k)
        rows.push_back(Image(slotName(k), 288 + 80 * ((k - 1) % 5), 32 + 80 * ((k - 1) / 5), 73, 73));
    // The sentences, the echo's number and noun, the judgement, the right and the wrong feedback.
    int n = 0;
    // The position in this list decides the timer's number, so reordering the intervals would give
    // them to the wrong steps. All start disabled.
    for (int interval : {700, 500, 500, 1000, kFeedbackInterval, kFeedbackInterval})
        rows.push_back(Timer("Timer" + std::to_string(++n), interval, false));
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

void HowManyQuiz::load() {
    playEntrySound("\\ongen\\top.wav");
    acceptingAnswers = 0;
}

void HowManyQuiz::startClick() {
    showPicture(image("Image11"), "\\hako\\start.jpg");
    // The reset must come first: it disables all six timers, including the Timer1 that askCount
    // enables.
    resetCountQuiz();
    askCount();
}

void HowManyQuiz::resetClick() {
    showPicture(image("Image12"), "\\hako\\reset.jpg");
    resetCountQuiz();
}

void HowManyQuiz::resetCountQuiz() {
    setNoun = 0;
    setCount = 0;
    rightCount = 0;
    wrongCount = 0;
    feedbackTick = 0;
    acceptingAnswers = 0;
    chosenAnswer = kNoAnswer;
    clearCountQuiz();
    label(kRightLook.countLabel).setCaption(std::to_string(rightCount));
    label(kWrongLook.countLabel).setCaption(std::to_string(wrongCount));
    for (const SideLook& look : {kWrongLook, kRightLook}) {
        label(look.mark).setVisible(false);
        label(look.banner).setVisible(false);
    }
    // Stops the chain wherever it stands, so a step left over from the old question cannot act on
    // the new one.
    for (int n = 1; n <= 6; ++n)
        timer("Timer" + std::to_string(n)).setEnabled(false);
    // A reset during the finale would otherwise leave that side's timer at the slower finale
    // interval.
    timer(kRightLook.timer).setInterval(kFeedbackInterval);
    timer(kWrongLook.timer).setInterval(kFeedbackInterval);
}

void HowManyQuiz::clearCountQuiz() {
    for (int v = 0; v <= kMaxCount; ++v)
        label(countAnswerLabel(v)).setForeColor(kButtonText);
    for (int v = 0; v <= kMaxCount; ++v)
        label(countAnswerLabel(v)).setCaption("");
    label("Label12").setCaption("");
    for (int k = 1; k <= kMaxCount; ++k)
        clearPicture(image(slotName(k)));
}

void HowManyQuiz::askCount() {
    clearCountQuiz();
    setNoun = randomIndex(kCountNouns);
    // The + 1 lets the full count come up as well as 0; for 0 the loop below shows no picture and
    // Label11 holds the right answer.
    setCount = randomBelow(kMaxCount + 1);
    label("Label12").setCaption(howManyQuestion(setNoun));
    for (int k = 1; k <= setCount; ++k)
        showPicture(image(slotName(k)), countNoun(setNoun).quizPicture);
    playSound(kHowManySound);
    acceptingAnswers = 1;
    timer("Timer1").setEnabled(true);
}

// The second half of the question, 700 ms on: the sentences and the plural noun.
void HowManyQuiz::showSentences() {
    for (int v = 0; v <= kMaxCount; ++v)
        label(countAnswerLabel(v)).setCaption(howManyAnswer(setNoun, v));
    playSound(countNoun(setNoun).pluralSound);
}

void HowManyQuiz::answerClick(int value) {
    // Only the first click on a question counts; askCount opens the gate again.
    if (acceptingAnswers != 1) return;
    acceptingAnswers = 0;
    chosenAnswer = value;
    label(countAnswerLabel(value)).setForeColor(kRed);
    playSound(answerSounds(setNoun, value).front());
    // Only counts from 2 up have a number spoken between the opening and the noun. For 3 the steps
    // follow at 500, 500 and 1000 ms, so judgement comes 2000 ms after the click; for 0 or 1 it
    // comes after 1500 ms.
    timer(value >= 2 ? "Timer2" : "Timer3").setEnabled(true);
}

void HowManyQuiz::numberStep() {
    playSound(countWord(chosenAnswer).numberSound);
    timer("Timer3").setEnabled(true);
}

void HowManyQuiz::nounStep() {
    playSound(answerSounds(setNoun, chosenAnswer).back());
    timer("Timer4").setEnabled(true);
}

void HowManyQuiz::judgeStep() {
    timer(chosenAnswer == setCount ? kRightLook.timer : kWrongLook.timer).setEnabled(true);
}

// The tick that raises feedbackTick to t does step t: the mark with the sound, off for a tick, back with
// the new count, off again, and the next question.
void HowManyQuiz::feedbackStep(Side side) {
    // The count rises at tick 4, so after the twentieth answer the very next tick turns to the
    // finale, and steps 20 and 40 are not reached.
    if (count(side) >= kGameLength) {
        finaleStep(side);
        return;
    }
    const SideLook& look = side == Side::Right ? kRightLook : kWrongLook;
    switch (++feedbackTick) {
    case 1:
        playSound(look.sound);
        label(look.mark).setVisible(true);
        break;
    case 3:
    case 20:
        label(look.mark).setVisible(false);
        break;
    case 4:
        label(look.mark).setVisible(true);
        ++count(side);
        label(look.countLabel).setCaption(std::to_string(count(side)));
        break;
    // At 100 ms a tick this is 4 seconds after the judgement. The counter goes back to 0 so that
    // the next judgement, on either side, begins at step 1.
    case 40:
        feedbackTick = 0;
        chosenAnswer = kNoAnswer;
        askCount();
        timer(look.timer).setEnabled(false);
        break;
    default:
        break;
    }
}

// Twenty reached: the sound ten more times, 300 ms apart, with the mark and the banner; then the game is
// over until Start.
void HowManyQuiz::finaleStep(Side side) {
    const SideLook& look = side == Side::Right ? kRightLook : kWrongLook;
    ScreenTimer& own = timer(look.timer);
    own.setInterval(kFinaleInterval);
    // The counter enters the finale at 4, so these ticks are 5 to 14, which makes ten sounds.
    ++feedbackTick;
    playSound(look.sound);
    label(look.mark).setVisible(true);
    label(look.banner).setVisible(true);
    if (feedbackTick == kLastFinaleTick) {
        // The interval is put back for the next game. The mark, banner and full count stay until a
        // reset, and acceptingAnswers is still 0, so answer clicks do nothing.
        own.setInterval(kFeedbackInterval);
        own.setEnabled(false);
        feedbackTick = 0;
    }
}

} // namespace zarnavel
