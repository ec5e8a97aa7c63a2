/*
 * Plays a question and answer about the items the child has laid out, as a chain of one-shot
 * timers. Start says "How many"; questionStep adds the noun, answerStep opens the answer,
 * numberStep follows only for two or more items, and nounStep ends the exchange. Each step arms
 * the next, so stopping the timers stops the chain. dialogueBusy locks the noun buttons meanwhile,
 * which keeps setNoun and setCount steady from the question to the last word. Both mouths run on
 * the one mouthFrame counter.
 */
#include "lessons/counting/how_many_dialogue.h"

#include "art/keys.h"
#include "lessons/counting/count_nouns.h"
#include "lessons/picture/character_cast.h"

#include <initializer_list>

namespace zarnavel {
namespace {

constexpr int kAsker = 3;    // Lisa
constexpr int kAnswerer = 2; // Bob

struct NounLines {
    std::string_view question; ///< the Japanese of "How many ...?"
    std::string_view none;     ///< the Japanese of "No ..."
};

// The carrot is asked with なんこの, though its answers count with ほん.
constexpr std::array<NounLines, kCountNouns> kNounLines{{
    {"なんわの、うさぎですか。", "うさぎはいません。"},
    {"なんさつの、ほんですか。", "ほんはありません。"},
    {"なんこの、にんじんですか。", "にんじんはありません。"},
    {"なんこの、りんごですか。", "りんごはありません。"},
    {"なんこの、キャンディーですか。", "キャンディーはありません。"},
    {"なんびきの、ねずみですか。", "ねずみはいません。"},
}};

constexpr std::string_view kNoneNote =
    "ないときは、まえに    「No」（ありません）をつけて、ものにも「s」をつける。";
constexpr std::string_view kOneNote = "ひとつのときは、まえに「It's」（それは、…です。）をつける。";
constexpr std::string_view kSeveralNote =
    "ふたつよりおおいときは、まえに「They're」  （それらは、…です。）をつける。";

// Needs n from 1 to 6. Unlike countNoun it does not check, so setNoun must be chosen before a step
// calls it.
const NounLines& linesOf(int n) {
    return kNounLines[static_cast<size_t>(n - 1)];
}

std::string nounButton(int n) {
    return "Image" + std::to_string(60 + n);
}

// Slots are Image1 to Image60, ten to a noun: slot 3 of noun 2 is Image13. The noun buttons follow
// as Image61 to Image66.
std::string slotName(int n, int c) {
    return "Image" + std::to_string(10 * (n - 1) + c);
}

std::string labelName(int n) {
    return "Label" + std::to_string(n);
}

std::string timerName(int n) {
    return "Timer" + std::to_string(n);
}

// Holds what the two faces have in common; only the timer, the face, the cast member, the frame
// table and the last frame differ.
MouthFlapConfig mouthOf(Screen& screen, const char* timer, const char* face, int castNumber,
                        std::initializer_list<std::pair<const int, MouthShape>> frames, int last) {
    return {.timer = timer,
            .target = fixedTarget(screen, face),
            .open = castPicture(castNumber, art::Mood::Open),
            .closed = castPicture(castNumber, art::Mood::Closed),
            .schedule = scheduleTable(frames),
            .isLast = lastFrame(last),
            .zeroAtEnd = true};
}

constexpr auto kOpen = MouthShape::Open;
constexpr auto kClosed = MouthShape::Closed;

} // namespace

HowManyDialogue::HowManyDialogue()
    : Screen("これいくつ"),
      askerMouth_(*this, mouthFrame,
                  mouthOf(*this, "Timer5", "Image68", kAsker,
                          {{0, kOpen}, {1, kClosed}, {2, kOpen}, {4, kClosed}, {6, kOpen}}, 9)),
      answererMouth_(*this, mouthFrame,
                     mouthOf(*this, "Timer6", "Image69", kAnswerer,
                             {{0, kOpen}, {2, kClosed}, {4, kOpen}, {6, kClosed}, {8, kOpen}}, 12)) {
    // These buttons have their own handlers for both press and click, so that each can check
    // dialogueBusy and leave the face alone during an exchange.
    for (int n = 1; n <= kCountNouns; ++n) {
        onMouseDown(nounButton(n), [this, n] { nounDown(n); });
        onClick(nounButton(n), [this, n] { nounClick(n); });
    }
    addPictureButton("Image70", "\\hako\\reset.jpg");
    onClick("Image70", [this] { resetClick(); });
    addBackButton("Image71", "かず", {.stopWord = "close"});

    addPictureButton("Image67", "\\hako\\start.jpg");
    onClick("Image67", [this] { startClick(); });
    onOneShot("Timer1", OneShotStop::AfterStep, [this] { questionStep(); });
    onOneShot("Timer2", OneShotStop::AfterStep, [this] { answerStep(); });
    onOneShot("Timer3", OneShotStop::AfterStep, [this] { numberStep(); });
    onOneShot("Timer4", OneShotStop::AfterStep, [this] { nounStep(); });
    onTick("Timer5", [this] { askerMouth_.tick(); });
    onTick("Timer6", [this] { answererMouth_.tick(); });
}

ScreenDesign HowManyDialogue::design() const {
    // The captions lie over the tops of the two figures, where their pictures are blank.
    std::vector<ControlDesign> rows{
        Label("Label1", 8, 8, 409, 57).size(36).back(kCaptionText),
        Label("Label2", 40, 64, 321, 41).size(18).fore(kCyan).centered().back(kCaptionText),
        Label("Label3", 472, 8, 465, 57).size(36).back(kCaptionText),
        Label("Label4", 496, 64, 105, 33).size(18).fore(kCyan).centered().back(kCaptionText),
        Label("Label5", 744, 112, 225, 105).size(18).fore(kGreen).back(kHighlightText),
        Label("Label6", 608, 64, 321, 33).size(18).fore(kCyan).back(kCaptionText),
        Image("Image68", 328, 88, 177, 169).pic(castArt(kAsker, art::Mood::Closed)),
        Image("Image69", 520, 88, 169, 169).pic(castArt(kAnswerer, art::Mood::Closed)),
        Image("Image67", 24, 168, 121, 49).pic(art::startFace()).hand(),
        Image("Image70", 160, 168, 105, 49).pic(art::resetFace()).hand(),
        Image("Image71", 944, 8, 65, 65).pic(art::closeFace()).hand(),
    };
    for (int n = 1; n <= kCountNouns; ++n) {
        rows.push_back(Image(nounButton(n), 32, 280 + 80 * (n - 1), 113, 57).pic(countNounFace(n)).hand());
        for (int c = 1; c <= kMaxCount; ++c)
            rows.push_back(Image(slotName(n, c), 176 + 80 * (c - 1), 272 + 80 * (n - 1), 73, 73));
    }
    // The question, the answer, the number, the noun, then the asker's and the answerer's mouths.
    int n = 0;
    // The position in this list decides the timer's number, so 900 goes to Timer1 and 1800 to
    // Timer2. An answer with several items ends 900 + 1800 + 600 + 700 = 4000 ms after Start; for
    // none or one, Timer3 is left out and it ends after 3400 ms.
    for (int interval : {900, 1800, 600, 700, 100, 100})
        rows.push_back(Timer(timerName(++n), interval, false));
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

void HowManyDialogue::load() {
    playEntrySound("\\ongen\\top.wav");
    setNoun = 0;
    setCount = 0;
    mouthFrame = 0;
    dialogueBusy = 0;
}

void HowManyDialogue::nounDown(int n) {
    if (dialogueBusy != 0) return;
    showPicture(image(nounButton(n)), countNoun(n).pressedPicture);
}

void HowManyDialogue::nounClick(int n) {
    if (dialogueBusy != 0) return;
    showPicture(image(nounButton(n)), countNoun(n).buttonPicture);
    // Only one noun can be laid out at a time. Another noun empties every row first; the same noun
    // goes on from its present count.
    if (setNoun != n) clearSets();
    setNoun = n;
    // Ten items fill the row, and further clicks only restore the button's face.
    if (setCount >= kMaxCount) return;
    ++setCount;
    showPicture(image(slotName(n, setCount)), countNoun(n).itemPicture);
}

// Zeroes the noun and the count together, so having no noun also means having no items.
// questionStep depends on that.
void HowManyDialogue::clearSets() {
    setCount = 0;
    setNoun = 0;
    for (int n = 1; n <= kCountNouns; ++n)
        for (int c = 1; c <= kMaxCount; ++c)
            clearPicture(image(slotName(n, c)));
}

// Ends the exchange at any step; the recording plays on and each face keeps what it shows.
void HowManyDialogue::resetClick() {
    dialogueBusy = 0;
    showPicture(image("Image70"), "\\hako\\reset.jpg");
    // Six is the number of captions here, and of timers in the next loop; neither is tied to
    // kCountNouns.
    for (int n = 1; n <= 6; ++n)
        label(labelName(n)).setCaption("");
    // The timers go off before clearSets sets setNoun to 0, a value the later steps cannot look
    // up.
    for (int n = 1; n <= 6; ++n)
        timer(timerName(n)).setEnabled(false);
    mouthFrame = 0;
    clearSets();
}

// Acts at any time: a second Start begins anew, but a question or an asker's mouth already counting down
// keeps its countdown.
void HowManyDialogue::startClick() {
    dialogueBusy = 1;
    showPicture(image("Image67"), "\\hako\\start.jpg");
    label("Label1").setCaption("How many");
    for (int n = 2; n <= 6; ++n)
        label(labelName(n)).setCaption("");
    timer("Timer1").setEnabled(true);
    // Drops the steps still due from an earlier exchange; otherwise an old answer could sound
    // during the new question.
    for (int n = 2; n <= 4; ++n)
        timer(timerName(n)).setEnabled(false);
    askerMouth_.start(true, FlapRestart::KeepCountdown);
    // The answerer may still be moving from an earlier exchange, and its ticks would advance the
    // counter the asker now uses.
    timer("Timer6").setEnabled(false);
    // A mouth stopped part way may have been left open, so both faces are set to closed.
    showPicture(image("Image68"), castPicture(kAsker, art::Mood::Closed));
    showPicture(image("Image69"), castPicture(kAnswerer, art::Mood::Closed));
    playSound(kHowManySound);
}

void HowManyDialogue::questionStep() {
    // Without a noun the count is 0 too, so a drawn noun gets the "No ..." answer.
    if (setNoun == 0) setNoun = randomIndex(kCountNouns); // kept for the next Start
    label("Label1").setCaption(howManyQuestion(setNoun));
    label("Label2").setCaption(std::string(linesOf(setNoun).question));
    playSound(countNoun(setNoun).pluralSound);
    timer("Timer2").setEnabled(true);
}

void HowManyDialogue::answerStep() {
    // The counter is left as the asker's last frame set it.
    answererMouth_.start(false, FlapRestart::KeepCountdown);
    // This is "No", "It's" or "They're", depending on the count. The rest of the answer is left to
    // the later steps.
    std::string first = answerSounds(setNoun, setCount).front();
    if (setCount == 0) {
        label("Label6").setCaption(std::string(linesOf(setNoun).none));
        label("Label3").setCaption(howManyAnswer(setNoun, 0));
        label("Label5").setCaption(std::string(kNoneNote));
        playSound(first);
        timer("Timer4").setEnabled(true);
    } else if (setCount == 1) {
        label("Label4").setCaption("それは、");
        label("Label6").setCaption(japaneseCountedPhrase(setNoun, 1) + "です。");
        label("Label3").setCaption(howManyAnswer(setNoun, 1));
        label("Label5").setCaption(std::string(kOneNote));
        playSound(first);
        timer("Timer4").setEnabled(true);
    } else {
        label("Label4").setCaption("それらは、");
        label("Label5").setCaption(std::string(kSeveralNote));
        // Only the opening is shown for now; numberStep replaces it with the full sentence as the
        // number is spoken.
        label("Label3").setCaption("They're");
        playSound(first);
        timer("Timer3").setEnabled(true);
    }
}

// Reached only with a count from 2 to 10. Three carrots give "They're three carrots." and
// "３ぼんのにんじんです。", in the default counter style and not the board's.
void HowManyDialogue::numberStep() {
    label("Label6").setCaption(japaneseCountedPhrase(setNoun, setCount) + "です。");
    label("Label3").setCaption(howManyAnswer(setNoun, setCount));
    playSound(countWord(setCount).numberSound);
    timer("Timer4").setEnabled(true);
}

void HowManyDialogue::nounStep() {
    // The last recording is the singular for one item and the plural for none or several, so one
    // call serves every path.
    playSound(answerSounds(setNoun, setCount).back());
    // Unlocks the noun buttons as the last word starts. The items stay, so the child can add more
    // and press Start again.
    dialogueBusy = 0;
}

} // namespace zarnavel
