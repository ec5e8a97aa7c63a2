#include "lessons/phrases/greeting_quiz.h"

#include "art/keys.h"
#include "lessons/listening_quiz/feedback_animation.h"
#include "lessons/listening_quiz/score_tally.h"
#include "lessons/phrases/greetings.h"
#include "lessons/picture/character_cast.h"

#include <algorithm>
#include <array>

namespace zarnavel {
namespace {

constexpr const char* kBackground = "Image2";
constexpr const char* kCharacter = "Image3";
constexpr const char* kStartButton = "Image4";
constexpr const char* kResetButton = "Image5";
constexpr const char* kChildMouth = "Image6";
constexpr const char* kDoneCount = "Label16";
constexpr const char* kMissCount = "Label17";
constexpr const char* kBanner = "Label18";
constexpr const char* kStart = "\\hako\\start.jpg";
constexpr const char* kReset = "\\hako\\reset.jpg";

constexpr int kTop = 240;
constexpr int kSlideStep = 20;
constexpr int kSlideEnd = 400; ///< the slide-in ends where the character stands; the slide-out 400 further
constexpr int kFirstTimer = 2, kLastTimer = 15;

/// One phrase of the child's, in its label at the bottom, and its name label (0 for none) just right of it.
struct Phrase {
    int label;
    int left, top, width;
    int nameLabel, nameLeft;
    std::string_view caption;
    int childSays;     ///< the \aisatsu\ recording a click on its labels plays
    int characterSays; ///< the character's recording of the same words
    Color back;
};

constexpr int kLabelHeight = 49;
constexpr int kNameWidth = 137;

// Phrase code n is kPhrases[n - 1]. The child's afternoon and evening greetings are the character's own
// recordings; its morning greeting and its farewells are the other side's.
constexpr std::array<Phrase, GreetingQuiz::kPhraseCodes> kPhrases{{
    {1, 8, 488, 289, 2, 296, "Good morning,", 6, 7, 0x00FFFFC0},
    {3, 528, 488, 329, 4, 856, "Good afternoon,", 16, 16, 0x00C0FFFF},
    {5, 8, 552, 281, 6, 288, "Good evening,", 18, 18, 0x00C0E0FF},
    {7, 528, 552, 281, 0, 0, "How are you?", 8, 8, 0x00C0FFC0},
    {8, 8, 616, 505, 0, 0, "Fine,thank you. And you?", 9, 9, 0x00C0FFC0},
    {9, 528, 616, 465, 0, 0, "I'm fine,too. Thank you.", 10, 10, 0x00C0C0FF},
    {10, 8, 680, 209, 11, 216, "Goodbye,", 11, 12, 0x00C0FFFF},
    {12, 528, 680, 233, 13, 760, "Good night,", 13, 14, 0x00FFC0C0},
}};

const Phrase& phrase(int code) {
    return kPhrases.at(static_cast<size_t>(code - 1));
}

std::string labelName(int n) {
    return "Label" + std::to_string(n);
}

std::string timerName(int n) {
    return "Timer" + std::to_string(n);
}

// The character's turns: what it says (a phrase code, or the dialogue's own greeting), the code the child
// answers with next (0 keeps the one expected), and whether the child answers or the character slides out.
constexpr int kOwnGreeting = -1, kOwnFarewell = -2;

enum class Then { ChildAnswers, SlidesOut };

struct Line {
    int timer;
    int says;
    int expects;
    Then then;
};

constexpr std::array<Line, 8> kLines{{
    {4, 4, 5, Then::ChildAnswers},
    {5, kOwnGreeting, 4, Then::ChildAnswers},
    {6, 5, 6, Then::ChildAnswers},
    {7, 6, kOwnFarewell, Then::ChildAnswers},
    {8, 7, 0, Then::SlidesOut},
    {9, 8, 0, Then::SlidesOut},
    {10, 7, 0, Then::ChildAnswers},
    {11, 8, 0, Then::ChildAnswers},
}};

constexpr int kLineInterval = 2000, kFarewellLineInterval = 3000;

bool isFarewell(int code) {
    return code == 7 || code == 8;
}

} // namespace

std::string GreetingQuiz::phraseLabel(int code) {
    return labelName(phrase(code).label);
}

std::string GreetingQuiz::nameLabel(int code) {
    int n = phrase(code).nameLabel;
    return n == 0 ? "" : labelName(n);
}

std::string GreetingQuiz::childRecording(int code) {
    return aisatsuRecording(phrase(code).childSays);
}

std::string GreetingQuiz::characterRecording(int code) {
    return aisatsuRecording(phrase(code).characterSays);
}

GreetingQuiz::GreetingQuiz()
    : Screen("あいさつトライ"),
      characterMouth(*this, characterMouthFrame,
                     {.timer = "Timer13",
                      .target = fixedTarget(*this, kCharacter),
                      .pictureOf =
                          [this](MouthShape shape) {
                              return castPicture(partnerCharacter, shape == MouthShape::Open
                                                                       ? art::Mood::Open
                                                                       : art::Mood::Closed);
                          },
                      .schedule = scheduleTable({{0, MouthShape::Open},
                                                 {2, MouthShape::Closed},
                                                 {3, MouthShape::Open},
                                                 {5, MouthShape::Closed},
                                                 {7, MouthShape::Open}}),
                      .isLast = lastFrame(9),
                      .zeroAtEnd = true}),
      childMouth(*this, childMouthFrame,
                 {.timer = "Timer14",
                  .target = fixedTarget(*this, kChildMouth),
                  .open = "\\hako\\kuchi.jpg",
                  .closed = "\\hako\\kuchitoji.jpg",
                  .schedule = scheduleTable({{0, MouthShape::Open},
                                             {2, MouthShape::Closed},
                                             {3, MouthShape::Open},
                                             {6, MouthShape::Closed},
                                             {8, MouthShape::Open}}),
                  .isLast = lastFrame(9),
                  .zeroAtEnd = true}) {
    addBackButton("Image1", "えいご");
    addPictureButton(kStartButton, kStart);
    onClick(kStartButton, [this] {
        showPicture(image(kStartButton), kStart);
        resetQuiz();
        newRound();
    });
    addPictureButton(kResetButton, kReset);
    onClick(kResetButton, [this] {
        resetQuiz();
        showPicture(image(kResetButton), kReset);
    });
    for (int code = 1; code <= kPhraseCodes; ++code) {
        onClick(phraseLabel(code), [this, code] { phraseClick(code); });
        if (!nameLabel(code).empty()) onClick(nameLabel(code), [this, code] { phraseClick(code); });
    }
    onTick("Timer2", [this] { slideIn(); });
    onTick("Timer3", [this] { slideOut(); });
    for (const Line& line : kLines)
        onOneShot(timerName(line.timer), OneShotStop::AfterStep,
                  [this, n = line.timer] { characterLine(n); });
    onOneShot("Timer12", OneShotStop::AfterStep, [this] { nameStep(); });
    onTick("Timer13", [this] { characterMouth.tick(); });
    onTick("Timer14", [this] { childMouth.tick(); });
    onOneShot("Timer15", OneShotStop::AfterStep, [this] { endOfDialogue(); });
}

ScreenDesign GreetingQuiz::design() const {
    auto tally = [](std::string name, int x, int y, int w, int h, std::string text, double points, Color c) {
        return Label(std::move(name), x, y, w, h).text(std::move(text)).size(points).fore(c).transparent();
    };
    std::vector<ControlDesign> rows{
        Image(kStartButton, 48, 32, 121, 57).pic(art::startFace()).hand(),
        Image(kResetButton, 48, 104, 121, 49).pic(art::resetFace()).hand(),
        tally("Label14", 840, 104, 49, 49, "○", 36, kRed).bold(),
        tally(kDoneCount, 904, 104, 81, 49, "0", 36, kRed).centered(),
        tally("Label15", 832, 152, 57, 65, "×", 50.25, kBlue),
        tally(kMissCount, 904, 160, 81, 49, "0", 36, kBlue).centered(),
        // "Good!" and "Bad!" lie over the background and the character, under the counts beside them.
        Label(kBanner, 456, 120, 489, 217).size(150).fore(kBlue).transparent(),
        Image(kBackground, 224, 8, 585, 225),
        Image("Image1", 944, 8, 65, 65).pic(art::closeFace()).hand(),
        Image(kCharacter, 0, kTop, 209, 209),
        Image(kChildMouth, 456, 496, 41, 41).pic(art::mouth(art::Mouth::Closed)),
    };
    // A phrase and the name beside it read as one line.
    for (const Phrase& p : kPhrases) {
        auto phraseRow = [&p](int n, int left, int width) {
            return Label(labelName(n), left, p.top, width, kLabelHeight)
                .size(36)
                .back(p.back)
                .hand()
                .inSentence(labelName(p.label));
        };
        rows.push_back(phraseRow(p.label, p.left, p.width).text(std::string(p.caption)));
        if (p.nameLabel != 0) rows.push_back(phraseRow(p.nameLabel, p.nameLeft, kNameWidth));
    }
    rows.push_back(Timer("Timer2", 100, false));
    rows.push_back(Timer("Timer3", 100, false));
    for (const Line& line : kLines)
        rows.push_back(
            Timer(timerName(line.timer), line.timer <= 9 ? kLineInterval : kFarewellLineInterval, false));
    rows.push_back(Timer("Timer12", 1000, false));
    rows.push_back(Timer("Timer13", 100, false));
    rows.push_back(Timer("Timer14", 100, false));
    rows.push_back(Timer("Timer15", 5000, false));
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

// The other variables keep the last visit's values until start or reset; with answers closed, nothing is
// judged before start.
void GreetingQuiz::load() {
    playEntrySound("\\ongen\\top.wav");
    acceptingAnswers = 0;
}

int GreetingQuiz::greetingCode() const {
    return static_cast<int>(zarnavel::timeOfDay(timeOfDay).greeting);
}

// Morning and afternoon end with "Goodbye,", evening and night with "Good night,".
int GreetingQuiz::farewellCode() const {
    return zarnavel::timeOfDay(timeOfDay).greeting == Greeting::Evening ? 8 : 7;
}

void GreetingQuiz::stopGameTimers() {
    for (int n = kFirstTimer; n <= kLastTimer; ++n)
        timer(timerName(n)).setEnabled(false);
}

// Everything back to the start; the child's mouth keeps the picture it shows, the banner its colour.
void GreetingQuiz::resetQuiz() {
    acceptingAnswers = expectedPhrase = chosenPhrase = 0;
    partnerCharacter = timeOfDay = whoStarts = slideOffset = 0;
    dialoguesDone = missCount = characterMouthFrame = childMouthFrame = 0;
    for (const Phrase& p : kPhrases)
        if (p.nameLabel != 0) label(labelName(p.nameLabel)).setCaption("");
    clearPicture(image(kBackground));
    clearPicture(image(kCharacter));
    image(kCharacter).move(0, kTop);
    stopGameTimers();
    label(kDoneCount).setCaption("0");
    label(kMissCount).setCaption("0");
    label(kBanner).setCaption("");
    stopSound();
}

void GreetingQuiz::newRound() {
    partnerCharacter = randomIndex(kCastSize);
    timeOfDay = randomIndex(static_cast<int>(kTimesOfDay.size()));
    whoStarts = randomIndex(2);
    showPicture(image(kCharacter), castPicture(partnerCharacter, art::Mood::Closed));
    for (const Phrase& p : kPhrases)
        if (p.nameLabel != 0) label(labelName(p.nameLabel)).setCaption(nameCaption(partnerCharacter));
    showPicture(image(kBackground), zarnavel::timeOfDay(timeOfDay).background);
    slideOffset = 0;
    timer("Timer2").setEnabled(true);
}

void GreetingQuiz::slideIn() {
    slideOffset += kSlideStep;
    image(kCharacter).move(slideOffset, kTop);
    if (slideOffset != kSlideEnd) return;
    slideOffset = 0;
    openDialogue();
    timer("Timer2").setEnabled(false);
}

void GreetingQuiz::slideOut() {
    acceptingAnswers = 0;
    slideOffset += kSlideStep;
    image(kCharacter).move(kSlideEnd + slideOffset, kTop);
    if (slideOffset != kSlideEnd) return;
    slideOffset = 0;
    clearPicture(image(kCharacter));
    timer("Timer3").setEnabled(false);
}

void GreetingQuiz::openDialogue() {
    if (whoStarts == 1) {
        characterMouth.start(false, FlapRestart::KeepCountdown);
        playSound(characterRecording(greetingCode()));
    }
    expectedPhrase = greetingCode();
    acceptingAnswers = 1;
}

void GreetingQuiz::phraseClick(int code) {
    if (acceptingAnswers != 1) return;
    acceptingAnswers = 0;
    chosenPhrase = code;
    playSound(childRecording(code));
    if (chosenPhrase == expectedPhrase) {
        childMouth.start(false, FlapRestart::KeepCountdown);
        showPicture(image(kCharacter), castPicture(partnerCharacter, art::Mood::Closed));
        rightStep(code);
        return;
    }
    ++missCount;
    label(kMissCount).setCaption(std::to_string(missCount));
    playSound("\\ongen\\piko.wav");
    showPicture(image(kCharacter), castPicture(partnerCharacter, art::Mood::Puzzled));
    countMiss();
}

// A timer already running keeps its countdown, so a greeting repeated in its name window leaves the
// character's next line where the first click put it.
void GreetingQuiz::rightStep(int code) {
    auto start = [this](int n) { timer(timerName(n)).setEnabled(true); };
    switch (code) {
    case 1:
    case 2:
    case 3:
        start(12);
        start(whoStarts == 1 ? 4 : 5);
        break;
    case 4:
        start(6);
        break;
    case 5:
        start(7);
        break;
    case 6:
        expectedPhrase = farewellCode();
        start(expectedPhrase == 7 ? 10 : 11);
        break;
    default: // a farewell
        start(15);
        start(12);
        if (whoStarts == 1)
            start(code == 7 ? 8 : 9);
        else
            start(3);
        break;
    }
}

// The tenth miss ends the game where it stands: the character's next line, its name, its mouth and any
// slide stop with it, so nothing reopens answers or counts until start or reset.
void GreetingQuiz::countMiss() {
    acceptingAnswers = 1;
    if (missCount != kMissesToLose) return;
    acceptingAnswers = 0;
    ResultBanner::show(label(kBanner), false);
    playSound(look(Side::Wrong).sound);
    stopGameTimers();
}

void GreetingQuiz::characterLine(int timerNumber) {
    const Line& line = *std::ranges::find(kLines, timerNumber, &Line::timer);
    characterMouth.start(false, FlapRestart::KeepCountdown);
    playSound(characterRecording(line.says == kOwnGreeting ? greetingCode() : line.says));
    if (line.expects == kOwnFarewell)
        expectedPhrase = farewellCode();
    else if (line.expects != 0)
        expectedPhrase = line.expects;
    if (line.then == Then::ChildAnswers)
        acceptingAnswers = 1;
    else
        timer("Timer3").setEnabled(true);
}

// The name after a right greeting opens a window in which the same greeting is right again. A right
// farewell ends the child's part of the dialogue, so its name leaves answers closed: each dialogue has one
// farewell and one slide-out, over before the next slide-in.
void GreetingQuiz::nameStep() {
    playSound(aisatsuRecording(partnerCharacter));
    if (!isFarewell(expectedPhrase)) acceptingAnswers = 1;
}

void GreetingQuiz::endOfDialogue() {
    ++dialoguesDone;
    label(kDoneCount).setCaption(std::to_string(dialoguesDone));
    if (dialoguesDone == kDialoguesToWin) {
        acceptingAnswers = 0;
        ResultBanner::show(label(kBanner), true);
        playSound(look(Side::Right).sound);
        return;
    }
    clearPicture(image(kCharacter));
    image(kCharacter).move(0, kTop);
    newRound();
}

} // namespace zarnavel
