/*
 * Plays a question and its answer between two characters. A click on an item button calls
 * askScene(), which clears the last run, shows and speaks the question, moves the asker's mouth on
 * Timer2 and starts Timer1. When Timer1 fires, answerStep() starts the answerer's mouth on Timer3
 * and the reveal, then shows and speaks the answer. Both mouths count in mouthFrame, so their runs
 * must not overlap.
 */
#include "lessons/picture/question_answer_scene.h"

#include "art/keys.h"
#include "lessons/picture/character_cast.h"

namespace zarnavel {
namespace {

constexpr int kFaceSize = 129;
constexpr int kItemSize = 137;

std::string timerName(int n) {
    return "Timer" + std::to_string(n);
}

// Both mouths talk alike: open, closed, open, closed, open, closed, open, held open two frames, closed.
MouthFlapConfig mouthOf(Screen& screen, const char* timer, const char* face, int castNumber, bool zeroAtEnd) {
    // Frames 7 and 8 are missing from the table, so the open mouth of frame 6 stays until frame 9
    // shows the default rest shape, Closed. A run from 0 is therefore ten ticks.
    return {.timer = timer,
            .target = fixedTarget(screen, face),
            .open = castPicture(castNumber, art::Mood::Open),
            .closed = castPicture(castNumber, art::Mood::Closed),
            .schedule = scheduleTable({{0, MouthShape::Open},
                                       {1, MouthShape::Closed},
                                       {2, MouthShape::Open},
                                       {3, MouthShape::Closed},
                                       {4, MouthShape::Open},
                                       {5, MouthShape::Closed},
                                       {6, MouthShape::Open}}),
            .isLast = lastFrame(9),
            .zeroAtEnd = zeroAtEnd};
}

} // namespace

// The base takes config.id before the rest is moved into config_. The mouths read config_ and not
// the moved-from parameter, so config_ has to be declared ahead of them in the class: members are
// built in order of declaration.
QuestionAnswerScene::QuestionAnswerScene(SceneConfig config)
    : StarPressScreen(config.id), config_(std::move(config)),
      // The asker hands the counter over at 0; the answerer's run starts from it.
      askerMouth_(*this, mouthFrame, mouthOf(*this, "Timer2", "Image20", config_.asker, true)),
      answererMouth_(*this, mouthFrame, mouthOf(*this, "Timer3", "Image21", config_.answerer, false)) {
    for (int k = 1; k <= kItems; ++k) {
        if (config_.starPress) addStarPress(itemButton(k));
        onClick(itemButton(k), [this, k] {
            selectedItem = k;
            askScene();
        });
    }
    if (config_.reset) {
        addPictureButton("Image24", "\\hako\\reset.jpg");
        onClick("Image24", [this] { resetScene(); });
    }
    addBackButton("Image19", config_.parent, {.stopWord = "close"});
    onOneShot("Timer1", OneShotStop::AfterStep, [this] { answerStep(); });
    onTick("Timer2", [this] { askerMouth_.tick(); });
    onTick("Timer3", [this] { answererMouth_.tick(); });
}

void QuestionAnswerScene::load() {
    playEntrySound("\\ongen\\top.wav");
}

// Six columns 160 apart and rows 152 apart, counted from k = 1: item 8 has column 1 and row 1, so
// its left is 192 and its top 464.
Rect QuestionAnswerScene::itemPlace(int k) {
    int column = (k - 1) % 6, row = (k - 1) / 6;
    return {32 + 160 * column, 312 + 152 * row, kItemSize, kItemSize};
}

std::vector<ControlDesign>
QuestionAnswerScene::itemButtonRows(const std::function<std::string(int)>& designPicture) {
    std::vector<ControlDesign> rows;
    for (int k = 1; k <= kItems; ++k) {
        Rect r = itemPlace(k);
        rows.push_back(Image(itemButton(k), r).pic(designPicture(k)).hand());
    }
    return rows;
}

ControlDesign QuestionAnswerScene::askerRow(int left, int top) const {
    return Image("Image20", left, top, kFaceSize, kFaceSize).pic(castArt(config_.asker, art::Mood::Closed));
}

ControlDesign QuestionAnswerScene::answererRow(int left, int top) const {
    return Image("Image21", left, top, kFaceSize, kFaceSize)
        .pic(castArt(config_.answerer, art::Mood::Closed));
}

ControlDesign QuestionAnswerScene::backButtonRow() {
    return Image("Image19", 944, 8, 65, 65).pic(art::closeFace()).hand();
}

std::vector<ControlDesign> QuestionAnswerScene::timerRows(std::initializer_list<int> revealIntervals) {
    std::vector<ControlDesign> rows{Timer("Timer1", kAnswerDelay, false), Timer("Timer2", 100, false),
                                    Timer("Timer3", 100, false)};
    // Each name comes from the number of rows so far: three are there already, so the first
    // interval becomes Timer4 and the next Timer5. The config's timers has to count these too, or
    // the loop in stopScene() passes them over.
    for (int interval : revealIntervals)
        rows.push_back(Timer(timerName(static_cast<int>(rows.size()) + 1), interval, false));
    return rows;
}

void QuestionAnswerScene::stopScene() {
    // The answerer's run ends with the counter at 10. Left there, the next asker's run would start
    // past frame 9, its last, and not end by itself.
    mouthFrame = 0;
    zeroReveal();
    for (int n = 1; n <= config_.timers; ++n)
        timer(timerName(n)).setEnabled(false);
    askerMouth_.stop();
    answererMouth_.stop();
}

void QuestionAnswerScene::askScene() {
    stopScene();
    setRevealBack();
    label("Label1").setCaption(config_.question);
    label("Label2").setCaption(config_.questionJapanese);
    // With two answer captions this blanks Label3 and Label4, as Label1 and Label2 hold the
    // question.
    for (int n = 3; n < 3 + config_.answerCaptions; ++n)
        label("Label" + std::to_string(n)).setCaption("");
    playSound(config_.questionSound);
    showAsked();
    // Every timer was stopped above, so each starts a full interval from now.
    timer("Timer1").setEnabled(true);
    askerMouth_.start(false, FlapRestart::KeepCountdown);
}

// Timer1 must not fire before the asker's ten ticks are over. Only then is mouthFrame back at 0;
// any earlier, both mouths would advance the same counter and each would miss frames.
void QuestionAnswerScene::answerStep() {
    answererMouth_.start(false, FlapRestart::KeepCountdown);
    startReveal();
    showAnswer();
    playSound(answerSound());
}

void QuestionAnswerScene::resetScene() {
    // Stopping comes first, so that a waiting Timer1 can't bring the answer onto the cleared
    // screen.
    stopScene();
    clearForReset();
    for (int n = 1; n <= 4; ++n)
        label("Label" + std::to_string(n)).setCaption("");
    showPicture(image("Image24"), "\\hako\\reset.jpg");
    coverItems();
}

} // namespace zarnavel
