/*
 * Drives a quiz through button clicks and three timers. Start asks a question, a tile click goes
 * through answer to judgeAnswer, and the side's feedback timer then plays its run frame by frame.
 * In a timed quiz Timer1 has two jobs: it ends an unanswered question and, after feedback, brings
 * the next one. acceptingAnswers tells the two apart and keeps clicks outside a question from
 * being judged. Derived screens supply the tiles and the show steps, and may replace the feedback
 * and the buttons' operations.
 */
#include "lessons/listening_quiz/listening_quiz.h"

#include "art/keys.h"
#include "lessons/charts/tile_board.h"

namespace zarnavel {

namespace {

ControlDesign picture(std::string name, Rect r, std::string key) {
    return Image(std::move(name), r).pic(std::move(key));
}

constexpr Rect kBackButton{944, 8, 65, 65};
constexpr const char* kBox = "Image27";

} // namespace

ControlDesign wordLabelRow(Rect r) {
    return Label("Label1", r).size(54.75).centered().back(kWhite);
}

// The base reads config.id before config is moved from; the body must use config_ from there on.
// Start, Stop and Reset are called inside the handlers, at the time of the press, so the overrides
// of a derived quiz are reached.
ListeningQuiz::ListeningQuiz(QuizConfig config) : StarPressScreen(config.id), config_(std::move(config)) {
    addBackButton("Image28", config_.parent, {.stopWord = "close", .restoreOnMouseUp = true});
    addPictureButton("Image29", "\\hako\\start.jpg", true);
    onClick("Image29", [this] { start(); });
    if (config_.layout.stop) {
        addPictureButton("Image30", "\\hako\\stop.jpg", true);
        onClick("Image30", [this] { stop(); });
    }
    // Reset acts on the press itself, so a release elsewhere still resets; it has no Click.
    onMouseDown("Image31", [this] {
        showPicture(image("Image31"), "\\hako\\reseton.jpg");
        reset();
    });
    onMouseUp("Image31", [this] { showPicture(image("Image31"), "\\hako\\reset.jpg"); });
    if (config_.layout.voice) voice_.emplace(*this, "Image32", voiceOn);
    // Each handler keeps its own copy of k. With firstItem 0 and itemCount 10 the tiles are 0 to
    // 9.
    for (int k = config_.firstItem; k < config_.firstItem + config_.itemCount; ++k) {
        std::string tile = tileName(k);
        if (config_.starPress) addStarPress(tile);
        onClick(tile, [this, k] { answer(k); });
    }
    if (timed()) onTick("Timer1", [this] { clockTick(); });
    onTick("Timer2", [this] { feedbackTick(Side::Right); });
    onTick("Timer3", [this] { feedbackTick(Side::Wrong); });
}

// Earlier rows lie over later ones, so the order here is the stacking. The optional rows use the
// same conditions as the constructor, which keeps each handler matched with a control.
ScreenDesign ListeningQuiz::design() const {
    const QuizLayout& l = config_.layout;
    std::vector<ControlDesign> rows{ResultBanner::control(l.banner)};
    for (ControlDesign& row : ScoreTally::controls(l.tally))
        rows.push_back(std::move(row));
    for (ControlDesign& row : screenControls())
        rows.push_back(std::move(row));
    rows.push_back(
        picture(kBox, l.feedbackBox, config_.boxFace.empty() ? art::feedbackBox(1) : config_.boxFace)
            .bordered());
    rows.push_back(picture("Image28", kBackButton, art::closeFace()).hand());
    rows.push_back(picture("Image29", l.start, art::startFace()).hand());
    if (l.stop) rows.push_back(picture("Image30", *l.stop, art::stopFace()).hand());
    rows.push_back(picture("Image31", l.reset, art::resetFace()).hand());
    if (l.voice) rows.push_back(VoiceToggle::row("Image32", *l.voice));
    if (timed()) rows.push_back(Timer("Timer1", config_.answerTime));
    rows.push_back(Timer("Timer2", FeedbackAnimation::kInterval));
    rows.push_back(Timer("Timer3", FeedbackAnimation::kInterval));
    return {.backColor = kWhite, .controls = std::move(rows)};
}

void ListeningQuiz::load() {
    clearGame();
    voiceOn = 1;
    if (timed()) timer("Timer1").setEnabled(false);
    timer("Timer2").setEnabled(false);
    timer("Timer3").setEnabled(false);
    playEntrySound("\\ongen\\top.wav");
}

// Sets the variables only; clearTally is the one that also rewrites the count labels.
void ListeningQuiz::clearGame() {
    targetItem = 0;
    chosenItem = 0;
    feedbackFrame = 0;
    acceptingAnswers = 0;
    rightCount = 0;
    wrongCount = 0;
}

// The feedback timers are asked first because the count goes up before its run: the 20th right
// answer already reads as Finished while the box is still moving. Pause is the clock running with
// no question open.
QuizPhase ListeningQuiz::phase() const {
    if (timer("Timer2").enabled())
        return rightCount >= kGameLength ? QuizPhase::Finished : QuizPhase::Feedback;
    if (timer("Timer3").enabled())
        return wrongCount >= kGameLength ? QuizPhase::Finished : QuizPhase::Feedback;
    if (acceptingAnswers == 1) return QuizPhase::QuestionOpen;
    if (timed() && timer("Timer1").enabled()) return QuizPhase::Pause;
    if (rightCount == kGameLength || wrongCount == kGameLength) return QuizPhase::Finished;
    return QuizPhase::Idle;
}

std::string ListeningQuiz::tileName(int item) const {
    return config_.tileName ? config_.tileName(item) : "Image" + std::to_string(item);
}

void ListeningQuiz::showCount(Side side) {
    label(look(side).countLabel).setCaption(std::to_string(count(side)));
}

void ListeningQuiz::clearTally() {
    rightCount = 0;
    wrongCount = 0;
    showCount(Side::Right);
    showCount(Side::Wrong);
}

// The tally is cleared only after a finished game, so Start after Stop goes on with the old
// counts.
void ListeningQuiz::start() {
    if (rightCount == kGameLength || wrongCount == kGameLength) clearTally();
    label("Label6").setCaption("");
    acceptingAnswers = 1;
    // A run still going stops where it stands; feedbackFrame keeps its place for the next run.
    timer("Timer2").setEnabled(false);
    timer("Timer3").setEnabled(false);
    askQuestion();
    // On a running clock this keeps its countdown, so the new question may get less than the full time.
    if (timed()) timer("Timer1").setEnabled(true);
}

void ListeningQuiz::stop() {
    acceptingAnswers = 0;
    if (timed()) timer("Timer1").setEnabled(false);
}

// An open question, the clock and a feedback run all carry on; only the counts and the banner go.
void ListeningQuiz::reset() {
    clearTally();
    label("Label6").setCaption("");
}

// The face is restored even when no question is open, since a press shows the star at any time.
void ListeningQuiz::answer(int item) {
    showTileFace(item);
    if (acceptingAnswers != 1) return;
    chosenItem = item;
    judgeAnswer();
}

// The item must be drawn before prompt and showItem, which both read targetItem. Nothing here
// compares it with the last one, so an item may come twice running.
void ListeningQuiz::askQuestion() {
    chosenItem = 0;
    acceptingAnswers = 1;
    timer("Timer2").setEnabled(false);
    timer("Timer3").setEnabled(false);
    targetItem = config_.firstItem == 0 ? randomBelow(config_.itemCount) : randomIndex(config_.itemCount);
    playSound(prompt());
    showItem();
}

std::string ListeningQuiz::prompt() const {
    std::string recording = numberedFile(config_.promptFolder, targetItem, ".wav");
    return voice_ ? voice_->prompt(std::move(recording)) : recording;
}

// Closing the question first means a second click during the feedback is not counted. The count
// rises now, but its label waits for frame 17, 1800 ms after the answer in a run that starts at
// frame 0.
void ListeningQuiz::judgeAnswer() {
    if (timed()) timer("Timer1").setEnabled(false);
    acceptingAnswers = 0;
    Side side = targetItem == chosenItem ? Side::Right : Side::Wrong;
    timer(look(side).timer).setEnabled(true);
    ++count(side);
}

// An unanswered question counts as wrong without a feedback run: at 18 wrong the label goes to 19
// and the next question follows at once. The 20th starts the wrong run instead, whose end test
// shows the banner.
void ListeningQuiz::clockTick() {
    if (acceptingAnswers == 1) {
        ++wrongCount;
        showCount(Side::Wrong);
        if (wrongCount == kGameLength) {
            timer("Timer1").setEnabled(false);
            acceptingAnswers = 0;
            timer("Timer3").setEnabled(true);
            return;
        }
    }
    if (rightCount < kGameLength || wrongCount < kGameLength) askQuestion();
}

void ListeningQuiz::feedbackTick(Side side) {
    int frame = feedbackFrame;
    feedbackFrame = frame + 1;
    feedbackStep(side, frame);
    if (frame == feedbackLength() - 1) {
        feedbackFrame = 0;
        // A run resumed past its count frame (after Start cut the last one short) would end on a stale
        // count; every run that ends leaves the true one.
        showCount(side);
        timer(look(side).timer).setEnabled(false);
    }
    endTest(side);
}

// Frames outside the table do nothing, so a longer feedbackLength cannot read past kBoxRun. The
// open-box frame gives picture 5 for right and 4 for wrong.
void ListeningQuiz::feedbackStep(Side side, int frame) {
    if (frame < 0 || frame >= FeedbackAnimation::kFrames) return;
    const FeedbackFrame& step = kBoxRun[static_cast<size_t>(frame)];
    if (step.sound) playSound(look(side).sound);
    if (step.count) showCount(side);
    if (step.box != 0)
        showPicture(image(kBox), FeedbackAnimation::boxPicture(FeedbackAnimation::boxOf(step, side)));
}

// Runs after every frame, so a finished game repeats its sound at each one. Otherwise the clock
// starts at the first frame, 100 ms after the answer, and later calls leave its countdown alone:
// with 5000 ms the next question comes about 5100 ms after the answer. Without a clock, nothing
// here asks again until start runs.
void ListeningQuiz::endTest(Side side) {
    if (count(side) == kGameLength) {
        playSound(look(side).sound);
        ResultBanner::show(label(std::string(ResultBanner::kLabel)), side == Side::Right);
        acceptingAnswers = 0;
    } else if (timed()) {
        timer("Timer1").setEnabled(true);
    }
}

} // namespace zarnavel
