/*
 * Plays a timed self-introduction for the portrait that was clicked. startIntroduction shows the
 * first sentence and starts five timers together; each later step hangs on its own timer and does
 * not start the next, except that the fourth sentence may start the food timer. The timer numbers,
 * texts and end time come from introduction(n), so the step methods are the same for each
 * character. nameTick and foodTick are shared by the introductions, which works because
 * resetIntroduction stops the timers before a new run.
 */
#include "lessons/phrases/self_introduction.h"

#include "art/keys.h"
#include "lessons/charts/tile_board.h"
#include "lessons/phrases/introductions.h"
#include "lessons/picture/character_cast.h"
#include "lessons/picture/food_words.h"

#include <algorithm>
#include <array>
#include <map>

namespace zarnavel {
namespace {

constexpr Color kNameBlue = 0x00FF0000;
// Delays of sentences 2, 3 and 4, each measured from the click and not from the sentence before.
constexpr int kSentenceMs[] = {3000, 6000, 9000};
constexpr int kNameCardMs = 200, kFoodMs = 350;
constexpr int kSmallNameTick = 8, kLargeNameTick = 10;
constexpr const char* kPiano = "\\abcmono\\16.jpg";

std::string portrait(int n) {
    return "Image" + std::to_string(n);
}

// Bob's foods: at these ticks of his 350 ms timer, a picture of \tabemono\ into a small picture; the last
// one stops the timer.
struct FoodStep {
    int tick;
    const char* image;
    int food;
};
// Ticks must rise down the table, because foodStep stops the timer at the last entry. Counted from
// the fourth sentence, the first food comes after 3 x 350 = 1050 ms and the last after 14 x 350 =
// 4900 ms.
constexpr std::array<FoodStep, 6> kFoods{{
    {3, "Image8", 19},
    {6, "Image9", 10},
    {9, "Image10", 11},
    {12, "Image11", 16},
    {13, "Image12", 16},
    {14, "Image13", 16},
}};
// The pictures emptied together by a reset; Image8 also serves for the piano.
constexpr std::array<const char*, 6> kSmallPictures{"Image8",  "Image9",  "Image10",
                                                    "Image11", "Image12", "Image13"};

} // namespace

SelfIntroduction::SelfIntroduction() : Screen("じこしょうかい") {
    for (int n = 1; n <= kIntroductions; ++n) {
        const Introduction& intro = introduction(n);
        onClick(portrait(n), [this, n] { startIntroduction(n); });
        onOneShot(timerName(intro.sentence2Timer), OneShotStop::BeforeStep, [this, n] { secondSentence(n); });
        onOneShot(timerName(intro.sentence3Timer), OneShotStop::BeforeStep, [this, n] { thirdSentence(n); });
        onOneShot(timerName(intro.sentence4Timer), OneShotStop::BeforeStep, [this, n] { fourthSentence(n); });
        onOneShot(timerName(intro.endTimer), OneShotStop::BeforeStep, [this, n] { endIntroduction(n); });
        // The name timers count in the same nameTick, so two of them running at once would bring
        // the card up too early.
        onStepTick(timerName(intro.nameTimer), nameTick, [this, n](int tick) { nameCardStep(n, tick); });
    }
    onStepTick(timerName(kFoodTimer), foodTick, [this](int tick) { foodStep(tick); });
    addBackButton("Image7", "えいご");
}

ScreenDesign SelfIntroduction::design() const {
    auto sentence = [](std::string name, int x, int y, int w) {
        return Label(std::move(name), x, y, w, 65).size(48).fore(kWindowText);
    };
    // The names lie over every picture, the small pictures over the large one.
    std::vector<ControlDesign> rows{
        Label("Label7", 312, 264, 257, 105).size(72).centered().transparent().fore(kNameBlue),
        Label("Label8", 352, 296, 169, 57).size(36).centered().transparent().fore(kNameBlue),
        Image("Image8", 264, 48, 97, 97),
        Image("Image9", 368, 32, 113, 89),
        Image("Image10", 496, 40, 97, 97),
        Image("Image11", 272, 280, 73, 73),
        Image("Image12", 384, 288, 81, 73),
        Image("Image13", 512, 288, 81, 73),
        Label("Label6", 632, 232, 345, 105).size(24).centered().fore(kGreen),
        sentence("Label1", 48, 392, 281),
        sentence("Label2", 360, 392, 521),
        sentence("Label3", 24, 472, 481),
        sentence("Label4", 520, 472, 489),
        sentence("Label5", 24, 552, 993),
    };
    // Portraits start at 232 and stand 144 apart, so portrait 5 is at 808. The number in the
    // control's name is the character's number, which the click handlers rely on.
    for (int n = 1; n <= kIntroductions; ++n)
        rows.push_back(
            Image(portrait(n), 232 + 144 * (n - 1), 640, 105, 105).pic(castArt(n, art::Mood::Closed)).hand());
    rows.push_back(Label("Label9", 16, 632, 217, 65).size(48).transparent().fore(kWindowText));
    rows.push_back(Image("Image7", 944, 8, 65, 65).pic(art::closeFace()).hand());
    // This picture covers 256 to 609 across and 24 to 377 down, which takes in the six small
    // pictures; listed before them it would hide them.
    rows.push_back(Image("Image6", 256, 24, 353, 353).bordered());

    // Gathers the timers by number, so they are created in rising order whatever order the
    // introductions name them in. A number used twice would give one control with the interval set
    // last. They start disabled, waiting for a click.
    std::map<int, int> intervals{{kFoodTimer, kFoodMs}};
    for (int n = 1; n <= kIntroductions; ++n) {
        const Introduction& intro = introduction(n);
        intervals[intro.sentence2Timer] = kSentenceMs[0];
        intervals[intro.sentence3Timer] = kSentenceMs[1];
        intervals[intro.sentence4Timer] = kSentenceMs[2];
        intervals[intro.endTimer] = intro.endMs;
        intervals[intro.nameTimer] = kNameCardMs;
    }
    for (auto [number, interval] : intervals)
        rows.push_back(Timer(timerName(number), interval, false));
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

void SelfIntroduction::load() {
    playEntrySound("\\ongen\\top.wav");
    nameTick = 0;
    foodTick = 0;
}

// Stops whatever is running and blanks the screen for the next introduction. Label6 and Image6 are
// left alone because startIntroduction fills them straight away.
void SelfIntroduction::resetIntroduction() {
    nameTick = 0;
    foodTick = 0;
    // An introduction's timer numbers must lie from 2 to kFoodTimer, or a second click would leave
    // its timers running.
    for (int t = 2; t <= kFoodTimer; ++t)
        timer(timerName(t)).setEnabled(false);
    for (const char* caption :
         {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7", "Label8", "Label9"})
        label(caption).setCaption("");
    for (const char* picture : kSmallPictures)
        clearPicture(image(picture));
}

void SelfIntroduction::startIntroduction(int n) {
    const Introduction& intro = introduction(n);
    // This has to come first: steps still pending from an interrupted introduction would otherwise
    // write their lines and play their sounds over the new one.
    resetIntroduction();
    showPicture(image("Image6"), introductionPicture(n, 1));
    label("Label1").setCaption("Hello.");
    label("Label2").setCaption(nameSentence(intro));
    label("Label6").setCaption(std::string(intro.japanese[0]));
    playSound(introductionRecording(n, 1));
    // All were stopped above, so each counts its full interval from this click.
    for (int t :
         {intro.sentence2Timer, intro.sentence3Timer, intro.sentence4Timer, intro.endTimer, intro.nameTimer})
        timer(timerName(t)).setEnabled(true);
}

void SelfIntroduction::secondSentence(int n) {
    label("Label3").setCaption(std::string(kNiceToMeetYou));
    label("Label6").setCaption(std::string(introduction(n).japanese[1]));
    playSound(introductionRecording(n, 2));
}

void SelfIntroduction::thirdSentence(int n) {
    const Introduction& intro = introduction(n);
    // Takes the large name off before the picture beneath it changes.
    label("Label7").setCaption("");
    label("Label4").setCaption(std::string(intro.from));
    // Label5 takes the overflow of this sentence only until the fourth sentence writes its own
    // text there. With no overflow it stays blank from the reset.
    if (!intro.fromEnd.empty()) label("Label5").setCaption(std::string(intro.fromEnd));
    label("Label6").setCaption(std::string(intro.japanese[2]));
    showPicture(image("Image6"), introductionPicture(n, 2));
    playSound(introductionRecording(n, 3));
}

void SelfIntroduction::fourthSentence(int n) {
    const Introduction& intro = introduction(n);
    showPicture(image("Image6"), introductionPicture(n, 3));
    if (intro.extra == IntroductionExtra::Piano) showPicture(image("Image8"), kPiano);
    // Started here, the food ticks count from the fourth sentence, at 9 s, so the last food
    // appears at 13.9 s. That introduction's endMs must be later, or foods would appear after the
    // end step has cleared them.
    if (intro.extra == IntroductionExtra::Foods) timer(timerName(kFoodTimer)).setEnabled(true);
    label("Label5").setCaption(std::string(intro.likes));
    if (!intro.likesEnd.empty()) label("Label9").setCaption(std::string(intro.likesEnd));
    label("Label6").setCaption(std::string(intro.japanese[3]));
    playSound(introductionRecording(n, 4));
}

// Takes down the Japanese line and the extra pictures and brings back the first large picture. It
// stops no timer, since the name card and the foods each stop their own at their last tick.
void SelfIntroduction::endIntroduction(int n) {
    const Introduction& intro = introduction(n);
    label("Label6").setCaption("");
    showPicture(image("Image6"), introductionPicture(n, 1));
    if (intro.extra == IntroductionExtra::Piano) clearPicture(image("Image8"));
    if (intro.extra == IntroductionExtra::Foods)
        for (const char* picture : kSmallPictures)
            clearPicture(image(picture));
}

// The name card: small at 1.6 s, large from 2 s until the third sentence.
void SelfIntroduction::nameCardStep(int n, int tick) {
    const Introduction& intro = introduction(n);
    if (tick == kSmallNameTick) label("Label8").setCaption(std::string(intro.name));
    // The small name stands from tick 8 to tick 10, that is for 400 ms; the other ticks before 10
    // change nothing.
    if (tick != kLargeNameTick) return;
    nameTick = 0;
    label("Label8").setCaption("");
    label("Label7").setCaption(std::string(intro.name));
    timer(timerName(intro.nameTimer)).setEnabled(false);
}

void SelfIntroduction::foodStep(int tick) {
    // Matches the exact tick, so ticks without an entry, such as 1, 2 and 4, do nothing. Tick 13
    // puts food 16 into Image12; tick 14 finds the last entry and goes on to stop the timer.
    auto step = std::ranges::find(kFoods, tick, &FoodStep::tick);
    if (step == kFoods.end()) return;
    showPicture(image(step->image), numberedFile(kFoodFolder, step->food, ".jpg"));
    if (step + 1 != kFoods.end()) return;
    foodTick = 0;
    timer(timerName(kFoodTimer)).setEnabled(false);
}

} // namespace zarnavel
