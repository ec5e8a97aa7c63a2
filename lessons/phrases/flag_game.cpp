#include "lessons/phrases/flag_game.h"

#include "art/keys.h"
#include "lessons/charts/star_press.h"
#include "lessons/listening_quiz/feedback_animation.h"
#include "lessons/listening_quiz/score_tally.h"
#include "lessons/phrases/flag_commands.h"

#include <array>

namespace zarnavel {
namespace {

constexpr const char* kFigure = "Image1";
constexpr const char* kStartButton = "Image7";
constexpr const char* kBanner = "Label3";
constexpr const char* kStart = "\\hako\\start.jpg";

constexpr std::array<const char*, 4> kAnswerButtons{"Image2", "Image4", "Image3", "Image5"};
constexpr int kAnswerTop = 576, kAnswerSize = 145;
constexpr std::array<int, 4> kAnswerLefts{184, 368, 552, 736};

/// The arch of stars over the figure, from its lower left over the top to its lower right, in the order
/// they light.
constexpr std::array<std::pair<int, int>, FlagGame::kStars> kStarPlaces{{
    {224, 360},
    {240, 256},
    {256, 152},
    {296, 40},
    {408, 8},
    {536, 8},
    {656, 40},
    {696, 160},
    {712, 264},
    {728, 360},
}};
constexpr int kStarSize = 57;

constexpr int kPause = 2000;
constexpr int kFanfareBeat = 300;
constexpr int kFanfareTicks = 7; ///< after the yes of the tenth right answer itself

} // namespace

std::string FlagGame::answerButton(int state) {
    return kAnswerButtons.at(static_cast<size_t>(state - 1));
}

std::string FlagGame::starSlot(int k) {
    return "Image" + std::to_string(7 + k);
}

FlagGame::FlagGame() : Screen("はたあげ") {
    addBackButton("Image6", "えいご");
    addPictureButton(kStartButton, kStart);
    onClick(kStartButton, [this] { start(); });
    for (int state = 1; state <= 4; ++state)
        onClick(answerButton(state), [this, state] { answer(state); });
    onOneShot("Timer1", OneShotStop::AfterStep, [this] { newCommand(); });
    onStepTick("Timer2", fanfareTicks, [this](int tick) {
        playSound(look(Side::Right).sound);
        if (tick != kFanfareTicks) return;
        timer("Timer2").setEnabled(false);
        fanfareTicks = 0;
    });
}

ScreenDesign FlagGame::design() const {
    auto commandLine = [](std::string name, int left, int top) {
        return Label(std::move(name), left, top, 809, 65).size(36).centered().transparent();
    };
    std::vector<ControlDesign> rows{
        Image("Image6", 944, 8, 65, 65).pic(art::closeFace()).hand(),
        Image(kStartButton, 64, 104, 137, 73).pic(art::startFace()).hand(),
        // "Good!" and "Bad!" in front of the figure; Start, which it touches, stays whole to the mouse.
        Label(kBanner, 176, 168, 593, 233).size(150).centered().fore(kBlue).transparent(),
        Image(kFigure, 336, 80, 337, 337).pic(flagStateArt(1)),
    };
    for (int state = 1; state <= 4; ++state)
        rows.push_back(Image(answerButton(state), kAnswerLefts[static_cast<size_t>(state - 1)], kAnswerTop,
                             kAnswerSize, kAnswerSize)
                           .pic(flagStateArt(state))
                           .hand());
    for (int k = 1; k <= kStars; ++k) {
        auto [left, top] = kStarPlaces[static_cast<size_t>(k - 1)];
        rows.push_back(Image(starSlot(k), left, top, kStarSize, kStarSize));
    }
    rows.push_back(commandLine("Label1", 112, 424));
    rows.push_back(commandLine("Label2", 104, 488));
    rows.push_back(Timer("Timer1", kPause, false));
    rows.push_back(Timer("Timer2", kFanfareBeat, false));
    return {.backColor = kWhite, .controls = std::move(rows)};
}

// clickedFlags and flagCommand are set again before they are read.
void FlagGame::load() {
    playEntrySound("\\ongen\\top.wav");
    acceptingAnswers = currentFlags = starCount = expectedFlags = fanfareTicks = 0;
}

// A new game with no stars and both flags down. The pause's next command stops with it, so a game lost
// or won in between stays over; the fanfare plays on to its end.
void FlagGame::start() {
    label(kBanner).setCaption("");
    showPicture(image(kStartButton), kStart);
    showPicture(image(kFigure), flagStatePicture(1));
    starCount = 0;
    currentFlags = 1;
    acceptingAnswers = 1;
    label("Label1").setCaption("");
    label("Label2").setCaption("");
    for (int k = 1; k <= kStars; ++k)
        clearPicture(image(starSlot(k)));
    timer("Timer1").setEnabled(false);
    newCommand();
}

void FlagGame::newCommand() {
    flagCommand = randomIndex(static_cast<int>(kFlagCommands.size()));
    const FlagCommand& command = zarnavel::flagCommand(flagCommand);
    label("Label1").setCaption(std::string(command.line1));
    label("Label2").setCaption(std::string(command.line2));
    expectedFlags = command.expected[static_cast<size_t>(currentFlags - 1)];
    playSound(flagRecording(flagCommand));
    acceptingAnswers = 1;
}

// Right or wrong, the figure takes the clicked state and the next command starts from it.
void FlagGame::answer(int state) {
    if (acceptingAnswers != 1) return;
    clickedFlags = state;
    acceptingAnswers = 0;
    showPicture(image(kFigure), flagStatePicture(state));
    if (clickedFlags == expectedFlags) {
        rightFlag();
        if (starCount < kStars) timer("Timer1").setEnabled(true);
    } else {
        wrongFlag();
    }
    currentFlags = state;
}

void FlagGame::rightFlag() {
    playSound(look(Side::Right).sound);
    ++starCount;
    showPicture(image(starSlot(starCount)), kStarPicture);
    if (starCount != kStars) return;
    ResultBanner::show(label(kBanner), true);
    timer("Timer2").setEnabled(true);
}

// The stars already won stay.
void FlagGame::wrongFlag() {
    playSound(look(Side::Wrong).sound);
    ResultBanner::show(label(kBanner), false);
    acceptingAnswers = 0;
}

} // namespace zarnavel
