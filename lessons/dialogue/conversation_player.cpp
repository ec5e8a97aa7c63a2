/*
 * Plays the scenes of a conversation line by line. A scene button resets the screen, shows the two
 * speakers with closed mouths and starts the line clock; each tick of that clock moves to the next
 * line, carries out its steps, sets the wait until the following line, plays and captions it and
 * starts the speaker's mouth. A scene's last line stops the clock and starts the timer that clears
 * the faces, the illustration and the captions. Both mouths share mouthFrame and talkFrames, and
 * an optional picture run has a timer and a frame counter of its own.
 */
#include "lessons/dialogue/conversation_player.h"

#include "art/keys.h"

#include <algorithm>

namespace zarnavel {
namespace {

constexpr const char* kLeftFace = "Image5";
constexpr const char* kRightFace = "Image6";
constexpr const char* kIllustration = "Image7";
constexpr const char* kEnglish = "Label1";
constexpr const char* kJapanese = "Label2";
constexpr const char* kLeftMouth = "Timer1";
constexpr const char* kRightMouth = "Timer2";
constexpr const char* kLineClock = "Timer3";
constexpr const char* kEndClear = "Timer4";
// The wait between the click on a scene and its first line.
constexpr int kFirstLineDelay = 1500;
constexpr Color kLightGreen = 0x0080FF80;

} // namespace

std::string sceneFace(const ConversationScene& scene) {
    return art::button(scene.title, scene.colour);
}

// The mouths get leftCharacter and rightCharacter by reference, so they follow the speakers that
// startScene sets later.
ConversationPlayer::ConversationPlayer(const ConversationContent& content)
    : Screen(std::string(content.id)), content_(content),
      leftMouth(*this, mouthFrame, mouthConfig(kLeftMouth, kLeftFace, leftCharacter)),
      rightMouth(*this, mouthFrame, mouthConfig(kRightMouth, kRightFace, rightCharacter)),
      dictionary(*this, "Image8", DictionaryClosing::ClearsLine, kJapanese) {
    addBackButton("Image1", std::string(content_.parent), {.stopWord = "close"});
    for (const ConversationScene& scene : content_.scenes) {
        addPictureButton(scene.button, std::string(scene.plain));
        // The handler keeps a reference into content_.scenes, so that list must stay in place
        // while the screen lives.
        onClick(scene.button, [this, &scene] { startScene(scene); });
    }
    onTick(kLineClock, [this] { lineTick(); });
    onOneShot(kEndClear, OneShotStop::AfterStep, [this] { clearScene(); });
    // The dog's bark leaves the left face as it is.
    onTick(kLeftMouth, [this] {
        // The mute takes effect here, at the mouth's next tick: the timer stops and no mouth
        // picture is drawn, though lineTick has started the mouth as usual.
        if (leftMouthMuted != 0) {
            timer(kLeftMouth).setEnabled(false);
            return;
        }
        leftMouth.tick();
    });
    onTick(kRightMouth, [this] { rightMouth.tick(); });
    if (content_.run) onStepTick(content_.run->timer, runFrame, [this](int frame) { runTick(frame); });
}

MouthFlapConfig ConversationPlayer::mouthConfig(const char* timerName, const char* image,
                                                const int& character) {
    return {.timer = timerName,
            .target = fixedTarget(*this, image),
            .pictureOf =
                [this, &character](MouthShape shape) {
                    return characterPicture(character, shape == MouthShape::Open);
                },
            .count = FrameCount::AfterIncrement,
            .schedule =
                [this](int frame) {
                    // The mouth opens on odd frames up to lastOpenFrame. If that is 7, it is open
                    // on 1, 3, 5 and 7 and closed on the even frames and from 8 on.
                    return frame % 2 == 1 && frame <= content_.lastOpenFrame ? MouthShape::Open
                                                                             : MouthShape::Closed;
                },
            .isLast = [this](int frame) { return frame == talkFrames; },
            .rest = MouthShape::Closed,
            .zeroAtEnd = true};
}

ScreenDesign ConversationPlayer::design() const {
    const ConversationLayout& l = content_.layout;
    ScreenDesign d{.backColor = kWindowBackground};
    d.controls.push_back(Image("Image1", 944, 8, 65, 65).pic(art::closeFace()).hand());
    // The content must have three scenes: they are indexed unchecked here, and the constructor
    // wires a button for each scene in the list.
    for (size_t k = 0; k < 3; ++k) {
        const Rect& r = l.sceneButtons[k];
        d.controls.push_back(Image(content_.scenes[k].button, r).pic(sceneFace(content_.scenes[k])).hand());
    }
    d.controls.push_back(Image(kLeftFace, 32, 112, 305, 305));
    d.controls.push_back(Image(kRightFace, 680, 112, 305, 305));
    d.controls.push_back(Image(kIllustration, 376, 8, 273, 257));
    for (const ControlDesign& prop : content_.props)
        d.controls.push_back(prop);
    d.controls.push_back(Label(kEnglish, l.english.left, l.english.top, l.english.width, l.english.height)
                             .size(48)
                             .centered()
                             .back(kCaptionText));
    d.controls.push_back(
        Label(kJapanese, l.japanese.left, l.japanese.top, l.japanese.width, l.japanese.height)
            .size(18)
            .centered()
            .back(kCaptionText)
            .fore(kLightGreen));
    d.controls.push_back(
        DictionaryToggle::row("Image8", l.dictionary.left, l.dictionary.top, l.dictionary.width));
    // At 200 ms a frame, a line of 15 talk frames moves the mouth for about three seconds.
    d.controls.push_back(Timer(kLeftMouth, 200, false));
    d.controls.push_back(Timer(kRightMouth, 200, false));
    d.controls.push_back(Timer(kLineClock, kFirstLineDelay, false));
    d.controls.push_back(Timer(kEndClear, content_.endClearDelay, false));
    if (content_.run) d.controls.push_back(Timer(content_.run->timer, content_.run->interval, false));
    return d;
}

void ConversationPlayer::load() {
    playEntrySound("\\ongen\\top.wav");
    dictionary.closeAtEntry();
    mouthFrame = 0;
    runFrame = 0;
    leftMouthMuted = 0;
}

void ConversationPlayer::startScene(const ConversationScene& scene) {
    showPicture(image(scene.button), scene.plain);
    // Has to come before the faces are shown, because it clears both of them.
    resetScene();
    leftCharacter = scene.left;
    rightCharacter = scene.right;
    showPicture(image(kLeftFace), characterPicture(leftCharacter, false));
    showPicture(image(kRightFace), characterPicture(rightCharacter, false));
    lineNumber = scene.first - 1;
    timer(kLineClock).setEnabled(true);
}

// Brings the screen to rest from any point of a scene, so a click in the middle of one can start
// another.
void ConversationPlayer::resetScene() {
    for (const char* picture : {kLeftFace, kRightFace, kIllustration})
        clearPicture(image(picture));
    label(kEnglish).setCaption("");
    label(kJapanese).setCaption("");
    stopSound("Close");
    mouthFrame = 0;
    runFrame = 0;
    leftMouthMuted = 0;
    for (const char* t : {kLeftMouth, kRightMouth, kLineClock})
        timer(t).setEnabled(false);
    // lineTick has set the interval to suit its last line; without this the next scene would begin
    // after that wait.
    timer(kLineClock).setInterval(kFirstLineDelay);
    // A clearing still due from the scene before would wipe the new one.
    timer(kEndClear).setEnabled(false);
    if (content_.run) timer(content_.run->timer).setEnabled(false);
    for (const ControlDesign& prop : content_.props)
        image(prop.name).setVisible(false);
}

// Line numbers run from 1 through one table for all scenes. talkFrames is stored before the mouth
// starts, since the mouth's last frame is compared with it, and the steps come first so that a
// mute is already set by then.
void ConversationPlayer::lineTick() {
    ++lineNumber;
    const ScriptLine& row = content_.lines[static_cast<size_t>(lineNumber - 1)];
    talkFrames = row.talkFrames;
    speaker = row.speaker;
    for (const LineStep& step : row.steps)
        doStep(step);
    // Looks at the last line of every scene, not just the running one, so a line that ends one
    // scene can't lie in the middle of another.
    bool last = std::ranges::any_of(content_.scenes,
                                    [this](const ConversationScene& s) { return s.last == lineNumber; });
    if (last) {
        timer(kLineClock).setEnabled(false);
        timer(kEndClear).setEnabled(true);
    }
    // A frame count the table lacks keeps the interval it had.
    auto entry = std::ranges::find(content_.intervals, talkFrames, &FrameInterval::talkFrames);
    if (entry != content_.intervals.end()) timer(kLineClock).setInterval(entry->ms);
    speakLine();
    (speaker == kLeft ? leftMouth : rightMouth).start(false, FlapRestart::KeepCountdown);
}

void ConversationPlayer::speakLine() {
    const ScriptLine& row = content_.lines[static_cast<size_t>(lineNumber - 1)];
    playSound(std::string(content_.folder) + std::to_string(lineNumber) + ".wav");
    label(kEnglish).setCaption(std::string(row.english));
    label(kJapanese).setCaption(dictionary.open() ? std::string(row.japanese) : std::string());
}

// Leaves the sound, the counters and the props alone; resetScene hides the props when the next
// scene starts.
void ConversationPlayer::clearScene() {
    for (const char* picture : {kLeftFace, kRightFace, kIllustration})
        clearPicture(image(picture));
    label(kEnglish).setCaption("");
    label(kJapanese).setCaption("");
}

void ConversationPlayer::doStep(const LineStep& step) {
    switch (step.kind) {
    case StepKind::None:
        break;
    case StepKind::Show:
        showPicture(image(std::string(step.control)), step.file);
        break;
    case StepKind::Clear:
        clearPicture(image(std::string(step.control)));
        break;
    case StepKind::Reveal:
    case StepKind::Hide:
        image(std::string(step.control)).setVisible(step.kind == StepKind::Reveal);
        break;
    case StepKind::StartRun:
        if (!content_.run) break;
        // Starts at 1 because the tick counts on before it shows a picture, so the run's first
        // picture is frame 2.
        runFrame = 1;
        timer(content_.run->timer).setEnabled(true);
        break;
    case StepKind::MuteLeft:
    case StepKind::UnmuteLeft:
        leftMouthMuted = step.kind == StepKind::MuteLeft ? 1 : 0;
        break;
    }
}

// Wired up only when the content has a run, so the pointer-like access needs no test. The run ends
// on the exact number lastFrame, after showing it, and that picture stays up.
void ConversationPlayer::runTick(int frame) {
    const PictureRun& run = *content_.run;
    showPicture(image(kIllustration), std::string(run.prefix) + std::to_string(frame) + ".jpg ");
    if (frame == run.lastFrame) {
        runFrame = 0;
        timer(run.timer).setEnabled(false);
    }
}

// Character 5 gives "51.jpg " with the mouth closed and "52.jpg " with it open.
std::string ConversationPlayer::characterPicture(int character, bool open) const {
    return std::string(content_.folder) + std::to_string(character) + (open ? "2.jpg " : "1.jpg ");
}

} // namespace zarnavel
