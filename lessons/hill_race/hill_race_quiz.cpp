#include "lessons/hill_race/hill_race_quiz.h"

#include "art/hill_race_keys.h"
#include "art/keys.h"
#include "lessons/charts/tile_board.h"
#include "lessons/listening_quiz/feedback_animation.h"
#include "lessons/listening_quiz/score_tally.h"

#include <utility>

namespace zarnavel {

namespace {

constexpr Rect kHill{184, 16, 697, 233};
constexpr int kFigureSize = 41;

/// The figure's place on each step, 0 (fallen) to 12 (at the goal).
constexpr std::array<std::pair<int, int>, 13> kSteps{{
    {232, 136},
    {280, 128},
    {328, 112},
    {368, 112},
    {408, 104},
    {448, 104},
    {496, 96},
    {536, 88},
    {576, 80},
    {616, 72},
    {656, 56},
    {688, 48},
    {864, 32},
}};
constexpr int kFallen = 0;

/// Where both markers of a slot stand, over the top right of its picture.
constexpr std::array<std::pair<int, int>, 5> kMarkers{
    {{72, 320}, {936, 392}, {72, 464}, {936, 536}, {80, 608}}};
constexpr int kMarkerSize = 73;
constexpr Color kMarkerGreen = 0x0000C000;
constexpr Color kNavy = 0x00800000;
constexpr std::array<Color, 5> kSlotColours{0x00C0FFFF, 0x00C0E0FF, 0x00C0FFC0, 0x00FFFFC0, 0x00C0C0FF};

// The sentences' forms: items 1 to 27 statements, then their questions, then their negatives.
constexpr int kSentences = 27;
constexpr int kFirstQuestion = kSentences + 1;
constexpr int kFirstNegative = 2 * kSentences + 1;

constexpr const char* kGood = "Label18";
constexpr const char* kBad = "Label19";
constexpr const char* kPrompt = "Label6";

std::string questionMarker(int slot) {
    return "Label" + std::to_string(6 + slot);
}
std::string negativeMarker(int slot) {
    return "Label" + std::to_string(11 + slot);
}

ControlDesign marker(std::string name, int slot, std::string text, double points, Color colour) {
    auto [left, top] = kMarkers[static_cast<size_t>(slot - 1)];
    return Label(std::move(name), {left, top, kMarkerSize, kMarkerSize})
        .text(std::move(text))
        .size(points)
        .fore(colour)
        .transparent()
        .hidden();
}

art::RunnerPose poseOf(int step) {
    if (step == kFallen) return art::RunnerPose::Fallen;
    if (step == HillRaceQuiz::kGoalStep) return art::RunnerPose::Jump;
    return step % 2 == 1 ? art::RunnerPose::RunFirst : art::RunnerPose::RunSecond;
}

/// The hill's ground runs under the figures' feet on every step.
std::string hillPicture() {
    std::vector<art::HillPoint> ground;
    for (auto [left, top] : kSteps)
        ground.push_back({left + kFigureSize / 2 - kHill.left, top + kFigureSize - 2 - kHill.top});
    // The goal board lies under "GOAL".
    return art::hill(kHill.width, kHill.height, ground, {752 - kHill.left, 24 - kHill.top, 97, 33});
}

} // namespace

RaceLayout zigZagLayout() {
    RaceLayout layout;
    for (int slot = 1; slot <= HillRaceQuiz::kSlots; ++slot) {
        bool odd = slot % 2 == 1;
        int top = 344 + 72 * (slot - 1);
        layout.slots[static_cast<size_t>(slot - 1)] = {
            .picture = {odd ? 32 : 888, top, 113, 113},
            .text = {odd ? 144 : 248, top + 72, 641, 41},
            .align = odd ? Align::Left : Align::Right,
        };
    }
    return layout;
}

std::string HillRaceQuiz::slotPicture(int slot) {
    return "Image" + std::to_string(slot);
}
std::string HillRaceQuiz::slotText(int slot) {
    return slot == 1 ? "label1" : "Label" + std::to_string(slot);
}
std::string HillRaceQuiz::figure(int step) {
    return "Image" + std::to_string(11 + step);
}

HillRaceQuiz::HillRaceQuiz(HillRaceConfig config)
    : Screen(config.id), config_(std::move(config)), voice_(*this, "Image7", voiceOn) {
    // The pressed faces stay when a press is released outside its button, until the button's next Click.
    addBackButton("Image6", config_.parent, {.stopWord = "close"});
    addPictureButton("Image8", "\\hako\\start.jpg");
    onClick("Image8", [this] { start(); });
    addPictureButton("Image9", "\\hako\\reset.jpg");
    onClick("Image9", [this] { reset(); });
    for (int slot = 1; slot <= kSlots; ++slot) {
        onClick(slotPicture(slot), [this, slot] { judge(slot); });
        onClick(slotText(slot), [this, slot] { judge(slot); });
    }
    onOneShot("Timer1", OneShotStop::AfterStep, [this] {
        if (hillStep >= 1 && hillStep < kGoalStep) nextQuestion();
    });
    onTick("Timer2", [this] { loseTick(); });
    onTick("Timer3", [this] { winTick(); });
}

ScreenDesign HillRaceQuiz::design() const {
    const RaceLayout& l = config_.layout;
    std::vector<ControlDesign> rows{
        ResultBanner::hiddenBanner(kGood, {608, 136, 305, 113}, true, 90),
        ResultBanner::hiddenBanner(kBad, {640, 136, 233, 113}, false, 90),
        Label("Label17", {752, 24, 97, 33}).text("GOAL").size(21.75).fore(kRed).centered().transparent(),
    };
    for (int step = 0; step <= kGoalStep; ++step) {
        auto [left, top] = kSteps[static_cast<size_t>(step)];
        rows.push_back(Image(figure(step), {left, top, kFigureSize, kFigureSize})
                           .pic(art::runner(poseOf(step)))
                           .hidden());
    }
    rows.push_back(Image("Image10", kHill).pic(hillPicture()));
    if (config_.sentenceTypeMarkers) {
        for (int slot = 1; slot <= kSlots; ++slot)
            rows.push_back(marker(questionMarker(slot), slot, "？", 50.25, kMarkerGreen));
        for (int slot = 1; slot <= kSlots; ++slot)
            rows.push_back(marker(negativeMarker(slot), slot, "×", 54.75, kBlue));
    }
    for (int slot = 1; slot <= kSlots; ++slot)
        rows.push_back(Image(slotPicture(slot), l.slots[static_cast<size_t>(slot - 1)].picture).hand());
    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotPlace& place = l.slots[static_cast<size_t>(slot - 1)];
        ControlDesign text = Label(slotText(slot), place.text)
                                 .size(l.textPoints)
                                 .fore(kNavy)
                                 .back(kSlotColours[static_cast<size_t>(slot - 1)])
                                 .hand();
        text.align = place.align;
        rows.push_back(std::move(text));
    }
    rows.push_back(Label(kPrompt, l.prompt).size(l.promptPoints).centered().back(kCaptionText).bordered());
    rows.push_back(Image("Image6", {944, 8, 65, 65}).pic(art::closeFace()).hand());
    rows.push_back(VoiceToggle::row("Image7", l.voice));
    rows.push_back(Image("Image8", l.start).pic(art::startFace()).hand());
    rows.push_back(Image("Image9", l.reset).pic(art::resetFace()).hand());
    rows.push_back(Timer("Timer1", 2000, false));
    rows.push_back(Timer("Timer2", 100, false));
    rows.push_back(Timer("Timer3", 100, false));
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

// The step, the counters and the question drawn stay from the last visit; Start sets them before use.
void HillRaceQuiz::load() {
    acceptingAnswers = 0;
    voiceOn = 1;
    playEntrySound("\\ongen\\top.wav");
}

int HillRaceQuiz::pictureNumber(int k) const {
    if (!config_.sentenceTypeMarkers) return k;
    return (k - 1) % kSentences + 1;
}

void HillRaceQuiz::clearRace() {
    finaleOffset = 0;
    finaleTicks = 0;
    for (int step : {kGoalStep, kFallen}) {
        auto [left, top] = kSteps[static_cast<size_t>(step)];
        image(figure(step)).move(left, top);
    }
    label(kGood).setVisible(false);
    label(kBad).setVisible(false);
    for (const char* t : {"Timer1", "Timer2", "Timer3"})
        timer(t).setEnabled(false);
}

void HillRaceQuiz::hideFigures() {
    for (int step = 0; step <= kGoalStep; ++step)
        image(figure(step)).setVisible(false);
}

void HillRaceQuiz::hideMarkers() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        label(questionMarker(slot)).setVisible(false);
        label(negativeMarker(slot)).setVisible(false);
    }
}

// Works in every state: whatever runs stops and a new race begins on step 2. The new prompt cuts the sound.
void HillRaceQuiz::start() {
    showPicture(image("Image8"), "\\hako\\start.jpg");
    clearRace();
    hideFigures();
    image(figure(kStartStep)).setVisible(true);
    hillStep = kStartStep;
    nextQuestion();
}

void HillRaceQuiz::reset() {
    showPicture(image("Image9"), "\\hako\\reset.jpg");
    stopSound("Close");
    clearRace();
    for (int slot = 1; slot <= kSlots; ++slot) {
        clearPicture(image(slotPicture(slot)));
        label(slotText(slot)).setCaption("");
    }
    label(kPrompt).setCaption("");
    if (config_.sentenceTypeMarkers) hideMarkers();
    hideFigures();
    hillStep = kStartStep;
    // The emptied question takes no answer: nothing moves until Start asks a new one.
    acceptingAnswers = 0;
}

void HillRaceQuiz::drawItems() {
    int n = itemCount();
    answerItem = randomIndex(n);
    rightSlot = randomIndex(kSlots);
    // Five different items with five different texts, so that only one slot can mean the prompt.
    for (size_t i = 0; i < wrongItems.size(); ++i)
        wrongItems[i] = distinctDraw(n, [this, i](int k) {
            auto clashes = [this, k](int other) {
                return k == other || item(k).choice == item(other).choice;
            };
            if (clashes(answerItem)) return true;
            for (size_t j = 0; j < i; ++j)
                if (clashes(wrongItems[j])) return true;
            return false;
        });
}

// The answer and the four wrong items in order, the answer's place swapped with the first.
int HillRaceQuiz::slotItem(int slot) const {
    std::array<int, kSlots> items{answerItem, wrongItems[0], wrongItems[1], wrongItems[2], wrongItems[3]};
    std::swap(items[0], items[static_cast<size_t>(rightSlot - 1)]);
    return items[static_cast<size_t>(slot - 1)];
}

void HillRaceQuiz::nextQuestion() {
    acceptingAnswers = 1;
    if (config_.sentenceTypeMarkers) hideMarkers();
    drawItems();
    playSound(voice_.prompt(numberedFile(config_.folder, answerItem, ".wav")));
    label(kPrompt).setCaption(std::string(item(answerItem).prompt));
    for (int slot = 1; slot <= kSlots; ++slot) {
        int k = slotItem(slot);
        label(slotText(slot)).setCaption(std::string(item(k).choice));
        if (!config_.sentenceTypeMarkers) continue;
        if (k >= kFirstQuestion && k < kFirstNegative) label(questionMarker(slot)).setVisible(true);
        if (k >= kFirstNegative) label(negativeMarker(slot)).setVisible(true);
    }
    for (int slot = 1; slot <= kSlots; ++slot)
        showPicture(image(slotPicture(slot)),
                    numberedFile(config_.folder, pictureNumber(slotItem(slot)), ".jpg"));
}

// The question stays as it was; nothing marks the right or the chosen slot.
void HillRaceQuiz::judge(int slot) {
    if (acceptingAnswers != 1) return;
    acceptingAnswers = 0;
    const SideLook& side = slot == rightSlot ? kRightSide : kWrongSide;
    hillStep += slot == rightSlot ? 1 : -1;
    playSound(side.sound);
    showStep();
}

void HillRaceQuiz::showStep() {
    hideFigures();
    if (hillStep >= kFallen && hillStep <= kGoalStep) image(figure(hillStep)).setVisible(true);
    if (hillStep == kFallen) timer("Timer2").setEnabled(true);
    if (hillStep == kGoalStep) timer("Timer3").setEnabled(true);
    // After the deciding answer its tick only stops itself.
    timer("Timer1").setEnabled(true);
}

// The fallen figure sinks 5 pixels a tick, 14 ticks, to the sound of the lost game every tick.
void HillRaceQuiz::loseTick() {
    label(kBad).setVisible(true);
    finaleOffset += 5;
    auto [left, top] = kSteps[kFallen];
    image(figure(kFallen)).move(left, top + finaleOffset);
    playSound(kWrongSide.sound);
    if (finaleOffset == 70) timer("Timer2").setEnabled(false);
}

// The figure at the goal hops 10 and 20 pixels and lands every third tick, 14 ticks, to the won sound.
void HillRaceQuiz::winTick() {
    label(kGood).setVisible(true);
    finaleTicks += 5;
    finaleOffset += 10;
    auto [left, top] = kSteps[kGoalStep];
    image(figure(kGoalStep)).move(left, top - finaleOffset);
    if (finaleOffset == 30) {
        finaleOffset = 0;
        image(figure(kGoalStep)).move(left, top);
    }
    playSound(kRightSide.sound);
    if (finaleTicks == 70) timer("Timer3").setEnabled(false);
}

} // namespace zarnavel
