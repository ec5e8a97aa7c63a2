/*
 * Plays a scripted greeting between two characters drawn at random, for the time of day picked
 * with one of four buttons. startScene clears the stage through prepareScene, shows the background
 * and both faces, and starts Timer1, whose ticks drive scriptStep. That starts Timer2 to slide the
 * pair together, plays the script's captions, recordings and mouth changes on their ticks, and at
 * the last tick starts Timer3 to slide them apart. The two slides share slideOffset, and the
 * script relies on the greeting kind and characters set before Timer1 starts.
 */
#include "lessons/phrases/greeting_scene.h"

#include "art/keys.h"
#include "lessons/phrases/greeting_script.h"
#include "lessons/picture/character_cast.h"

#include <algorithm>
#include <array>

namespace zarnavel {
namespace {

constexpr Color kSecondBlue = 0x00C00000;
constexpr int kSlideStep = 28;
// A multiple of kSlideStep, since slide() stops on equality: 280 / 28 is ten steps, while a step
// of 30 would pass from 270 to 300 and never stop.
constexpr int kSlideEnd = 280;
constexpr int kTop = 200;
constexpr int kFirstLeft = 8, kSecondLeft = 792;
// Where the slide-in leaves the faces and the slide-out begins: 8 + 280 = 288 and 792 - 280 = 512.
// With faces 209 wide, the first ends at 497, 15 pixels short of the second.
constexpr int kFirstMet = kFirstLeft + kSlideEnd, kSecondMet = kSecondLeft - kSlideEnd;

constexpr std::array<const char*, 4> kTimeButtons{"Image3", "Image6", "Image5", "Image4"};

const char* faceOf(Greeter side) {
    return side == Greeter::First ? "Image7" : "Image8";
}

Greeter other(Greeter side) {
    return side == Greeter::First ? Greeter::Second : Greeter::First;
}

std::string captionLabel(int n) {
    return "Label" + std::to_string(n);
}

} // namespace

std::string GreetingScene::timeButton(int n) {
    return kTimeButtons.at(static_cast<size_t>(n - 1));
}

GreetingScene::GreetingScene() : Screen("あいさつ") {
    for (int n = 1; n <= 4; ++n) {
        // The plates are named "1off" and "1on", so the pressed face is the plate's own, not the frame's
        // rule.
        onMouseDown(timeButton(n), [this, n] { showPicture(image(timeButton(n)), timePlate(n, true)); });
        onClick(timeButton(n), [this, n] { startScene(n); });
    }
    addBackButton("Image1", "えいご");
    onStepTick("Timer1", scriptTick, [this](int tick) { scriptStep(tick); });
    onTick("Timer2", [this] { slideIn(); });
    onTick("Timer3", [this] { slideOut(); });
}

ScreenDesign GreetingScene::design() const {
    std::vector<ControlDesign> rows;
    for (int n = 1; n <= 4; ++n)
        rows.push_back(
            Image(timeButton(n), 32, 8 + 48 * (n - 1), 105, 41).pic(timePlateArt(n, false)).hand());
    auto left = [](std::string name, int x, int y, int w, int h) {
        return Label(std::move(name), x, y, w, h).size(36).fore(kWindowText);
    };
    auto right = [](std::string name, int x, int y, int w, int h) {
        return Label(std::move(name), x, y, w, h).size(36).fore(kSecondBlue);
    };
    for (ControlDesign row : {
             Image("Image1", 944, 8, 65, 65).pic(art::closeFace()).hand(),
             Image("Image9", 256, 8, 497, 193),
             Image("Image7", kFirstLeft, kTop, 209, 209),
             Image("Image8", kSecondLeft, kTop, 209, 209),
             Label("Label1", 120, 424, 785, 33).size(24).fore(kGreen).centered(),
             // A greeting or farewell and the name after it read as one line.
             left("Label2", 8, 480, 329, 65).inSentence("first greeting"),
             left("Label3", 344, 480, 145, 65).inSentence("first greeting"),
             right("Label4", 504, 480, 329, 65).inSentence("second greeting"),
             right("Label5", 840, 480, 153, 65).inSentence("second greeting"),
             left("Label6", 8, 552, 369, 65),
             right("Label7", 504, 552, 505, 65),
             left("Label8", 8, 624, 473, 65),
             left("Label9", 8, 704, 233, 57).inSentence("first farewell"),
             left("Label10", 248, 704, 137, 57).inSentence("first farewell"),
             right("Label11", 504, 704, 233, 57).inSentence("second farewell"),
             right("Label12", 744, 704, 129, 57).inSentence("second farewell"),
             Timer("Timer1", 100, false),
             // Both slides run from the design at every showing, over the empty boxes.
             Timer("Timer2", 100),
             Timer("Timer3", 100),
         })
        rows.push_back(std::move(row));
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

void GreetingScene::load() {
    greetingKind = 0;
    firstCharacter = 0;
    secondCharacter = 0;
    scriptTick = 0;
    slideOffset = 0;
    playEntrySound("\\ongen\\top.wav");
}

// A click in mid-scene starts over, as nothing here checks for a running scene. prepareScene must
// come before the pictures and the timer: it clears all three images, stops Timer1 and draws the
// characters whose faces are shown next.
void GreetingScene::startScene(int time) {
    const TimeOfDay& when = timeOfDay(time);
    greetingKind = static_cast<int>(when.greeting);
    // Undoes the pressed plate that the mouse-down handler put up.
    showPicture(image(timeButton(time)), timePlate(time, false));
    prepareScene();
    showPicture(image("Image9"), when.background);
    showPicture(image("Image7"), castPicture(firstCharacter, art::Mood::Closed));
    showPicture(image("Image8"), castPicture(secondCharacter, art::Mood::Closed));
    timer("Timer1").setEnabled(true);
}

void GreetingScene::prepareScene() {
    scriptTick = 0;
    slideOffset = 0;
    stopSound();
    for (const char* picture : {"Image9", "Image7", "Image8"})
        clearPicture(image(picture));
    image("Image7").move(kFirstLeft, kTop);
    image("Image8").move(kSecondLeft, kTop);
    for (int n = 1; n <= 12; ++n)
        label(captionLabel(n)).setCaption("");
    // Timer2 or Timer3 may still be running, from the showing or from a scene cut short; either
    // would move the new faces and advance the shared offset before the script asks for it.
    for (const char* t : {"Timer1", "Timer2", "Timer3"})
        timer(t).setEnabled(false);
    firstCharacter = randomIndex(kCastSize);
    secondCharacter = distinctDraw(kCastSize, [this](int k) { return k == firstCharacter; });
}

void GreetingScene::scriptStep(int tick) {
    // This tick and the last one return before the lookup, so a script step placed on either would
    // not be played.
    if (tick == kSlideInTick) {
        timer("Timer2").setEnabled(true);
        return;
    }
    if (tick == kLastScriptTick) {
        timer("Timer3").setEnabled(true);
        timer("Timer1").setEnabled(false);
        return;
    }
    const std::vector<ScriptStep>& script = greetingScript();
    // Finds only the first step of a tick, so a second step on the same tick would be lost; a tick
    // without a step changes nothing.
    auto step = std::ranges::find(script, tick, &ScriptStep::tick);
    if (step == script.end()) return;

    Greeting greeting = static_cast<Greeting>(greetingKind);
    const GreetingWords& words = greetingWords(greeting);
    // The listener, whose name the speaker says: when First speaks, this is the second character.
    int spokenTo = characterOf(other(step->speaker));
    auto say = [&](std::string_view caption, int recording) {
        label(captionLabel(step->label)).setCaption(std::string(caption));
        // A recording of 0 sets the caption and leaves the sound alone.
        if (recording > 0) playSound(aisatsuRecording(recording));
    };
    auto exchange = [&](const ExchangeLine& line) {
        say(line.caption, line.recording);
        label("Label1").setCaption(std::string(line.japanese));
    };
    switch (step->line) {
    case ScriptLine::Greeting:
        say(words.greeting, greetingRecording(greeting, step->speaker));
        label("Label1").setCaption(saidTo(words.greetingJapanese, spokenTo));
        break;
    case ScriptLine::Farewell:
        say(words.farewell, farewellRecording(greeting, step->speaker));
        label("Label1").setCaption(saidTo(words.farewellJapanese, spokenTo));
        break;
    case ScriptLine::Name:
        // The cast number doubles as the number of the recording that says the name. Label1 is not
        // touched, so the Japanese line already there stays.
        say(nameCaption(spokenTo), spokenTo);
        break;
    case ScriptLine::HowAreYou:
        exchange(kHowAreYou);
        break;
    case ScriptLine::Fine:
        exchange(kFine);
        break;
    case ScriptLine::FineAndYou:
        exchange(kFineAndYou);
        break;
    case ScriptLine::MeToo:
        exchange(kMeToo);
        break;
    case ScriptLine::MeTooThanks:
        exchange(kMeTooThanks);
        break;
    // A step without words still goes on to the mouth change below.
    case ScriptLine::None:
        break;
    }
    if (step->mouth != MouthShape::Unchanged)
        showPicture(image(faceOf(step->speaker)),
                    castPicture(characterOf(step->speaker),
                                step->mouth == MouthShape::Open ? art::Mood::Open : art::Mood::Closed));
}

// SlideAnimation: ten steps of 28 pixels, the first character moving `way` (+1 right, -1 left) from
// `firstFrom` and the second the other way from `secondFrom`; the tenth stops the slide's timer.
bool GreetingScene::slide(const char* slideTimer, int firstFrom, int secondFrom, int way) {
    slideOffset += kSlideStep;
    image("Image7").move(firstFrom + way * slideOffset, kTop);
    image("Image8").move(secondFrom - way * slideOffset, kTop);
    if (slideOffset != kSlideEnd) return false;
    timer(slideTimer).setEnabled(false);
    // Zeroed for the other slide, which counts in the same field; left at 280, its first step
    // would give 308 and miss the stop.
    slideOffset = 0;
    return true;
}

void GreetingScene::slideIn() {
    slide("Timer2", kFirstLeft, kSecondLeft, +1);
}

// Back at the edges, both vanish, and the Japanese line with them.
void GreetingScene::slideOut() {
    // False for the first nine steps, so the faces are cleared only on the tenth, at 288 - 280 = 8
    // and 512 + 280 = 792.
    if (!slide("Timer3", kFirstMet, kSecondMet, -1)) return;
    clearPicture(image("Image7"));
    clearPicture(image("Image8"));
    label("Label1").setCaption("");
}

} // namespace zarnavel
