/*
 * Plays a question game driven by timers. nextYesNoItem draws an item and opens the answers;
 * choose closes them again, shows and speaks the clicked answer, and starts the wait for judge.
 * The judge counts the answer and starts the blink of its side, after which comes the next item,
 * the correction or the finale. The step timers share drillTick, so a stage that leads on to
 * another sets it to 0 and stops its own timer first. Start and Reset may break in at any point,
 * and both go through newGame.
 */
#include "lessons/sentences/yes_no_drill.h"

#include "art/keys.h"
#include "lessons/charts/tile_board.h"
#include "lessons/listening_quiz/score_tally.h"

namespace zarnavel {

namespace {

constexpr Color kLightGreen = 0x0080FF80;
// Colours are written blue, green, red: here blue is 80, green C0 and red FF, which gives orange.
constexpr Color kLightOrange = 0x0080C0FF;
constexpr Color kYesColumn = 0x00C0FFFF; // light yellow
constexpr Color kNoColumn = 0x00FFFFC0;  // light cyan
constexpr ScoreTally::Layout kTally{.rightHeading = {736, 32, 57, 57},
                                    .rightCount = {808, 32, 89, 57},
                                    .wrongHeading = {728, 112, 57, 57},
                                    .wrongCount = {808, 120, 89, 57}};

ControlDesign mark(std::string name, Rect r, std::string text, double points, Color colour) {
    return Label(std::move(name), r).text(std::move(text)).size(points).fore(colour).transparent().hidden();
}

} // namespace

// The first set that has the item wins. If none has it the result is empty, and the Japanese line
// is then blanked.
std::string_view YesNoDrill::japaneseAnswer(int item, bool yes) const {
    for (const JapaneseAnswers& a : japaneseAnswers)
        if (a.has(item)) return yes ? a.yes : a.no;
    return {};
}

YesNoAnswerDrill::YesNoAnswerDrill(const YesNoDrill& drill)
    : Screen(std::string(drill.id)), drill_(drill),
      dictionary_(*this, "Image5", DictionaryClosing::ClearsLine, "Label2") {
    addBackButton("Image1", std::string(drill_.parent), {.stopWord = "close"});
    // Start and Reset keep their pressed face when released outside.
    addPictureButton("Image2", "\\hako\\start.jpg");
    onClick("Image2", [this] { start(); });
    addPictureButton("Image3", "\\hako\\reset.jpg");
    onClick("Image3", [this] { reset(); });
    // The handler keeps a reference to the answer row itself, so the drill's rows must outlive
    // this screen.
    for (const DrillAnswer& a : drill_.answers)
        onClick(std::string(a.label), [this, &a] { choose(a); });
    onOneShot("Timer3", OneShotStop::AfterStep, [this] { judge(); });
    onStepTick("Timer1", drillTick, [this](int tick) { blinkStep(kRight, tick); });
    onStepTick("Timer2", drillTick, [this](int tick) { blinkStep(kWrong, tick); });
    onStepTick("Timer4", drillTick, [this](int tick) { correctionStep(tick); });
    onStepTick("Timer5", drillTick, [this](int tick) { finaleStep(kRight, tick); });
    onStepTick("Timer6", drillTick, [this](int tick) { finaleStep(kWrong, tick); });
}

ScreenDesign YesNoAnswerDrill::design() const {
    std::vector<ControlDesign> rows{
        ResultBanner::hiddenBanner("Label20", {200, 32, 345, 145}, true, 99.75),
        ResultBanner::hiddenBanner("Label21", {216, 32, 345, 145}, false, 99.75),
        mark("Label9", {376, 24, 273, 273}, "○", 200.25, kRed),
        // Its top edge lies above the window.
        mark("Label10", {328, -16, 281, 281}, "×", 270, kBlue),
        Label("Label1", drill_.englishLine).size(drill_.englishPoints).centered().transparent().bordered(),
        Label("Label2", drill_.japaneseLine)
            .size(drill_.japanesePoints)
            .centered()
            .fore(kLightGreen)
            .back(kHighlightText),
        Label("Label4", {688, 200, 257, 89}).size(20.25).fore(kLightOrange).back(kHighlightText),
    };
    for (ControlDesign& row : ScoreTally::controls(kTally, {"Label7", "Label6", "Label8", "Label5"}, 48))
        rows.push_back(std::move(row));
    for (const DrillAnswer& a : drill_.answers) {
        bool yes = drill_.isYes(a.code);
        // Yes answers fill the left column and No answers the right, each counted from its own
        // top. With a yesCount of 3, code 3 is row 2 on the left, and code 5 is row 5 - 1 - 3 = 1
        // on the right, 64 pixels below answersTop.
        int row = yes ? a.code - 1 : a.code - 1 - drill_.yesCount;
        rows.push_back(Label(std::string(a.label), {yes ? 136 : 544, drill_.answersTop + 64 * row, 337, 49})
                           .text(std::string(a.caption))
                           .size(36)
                           .fore(kBlack)
                           .back(yes ? kYesColumn : kNoColumn)
                           .hand());
    }
    // The elements of a braced list are const, so each row is taken as a copy, which can then be
    // moved.
    for (ControlDesign row : {
             Image("Image4", 376, 24, 273, 273).bordered(),
             DictionaryToggle::row("Image5", 64, 384, 49),
             Image("Image2", 48, 56, 129, 57).pic(art::startFace()).hand(),
             Image("Image3", 48, 136, 129, 57).pic(art::resetFace()).hand(),
             Image("Image1", 944, 8, 65, 65).pic(art::closeFace()).hand(),
             Timer("Timer1", 100, false),
             Timer("Timer2", 100, false),
             Timer("Timer3", 2000, false),
             Timer("Timer4", 100, false),
             Timer("Timer5", 200, false),
             Timer("Timer6", 200, false),
         })
        rows.push_back(std::move(row));
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

void YesNoAnswerDrill::load() {
    playEntrySound("\\ongen\\top.wav");
    drillItem = 0;
    expectedAnswer = 0;
    dictionary_.closeAtEntry();
    rightCount = 0;
    wrongCount = 0;
    acceptingAnswers = 0;
    drillTick = 0;
}

void YesNoAnswerDrill::stopTimers() {
    for (const char* t : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5", "Timer6"})
        timer(t).setEnabled(false);
}

void YesNoAnswerDrill::blackenAnswers() {
    for (const DrillAnswer& a : drill_.answers)
        label(std::string(a.label)).setForeColor(kBlack);
}

void YesNoAnswerDrill::newGame() {
    drillItem = 0;
    expectedAnswer = 0;
    rightCount = 0;
    wrongCount = 0;
    acceptingAnswers = 0;
    drillTick = 0;
    // Without this, a judge or blink still pending from the old game would run on into the new one
    // and count an answer there.
    stopTimers();
    label("Label5").setCaption("0");
    label("Label6").setCaption("0");
    for (const char* name : {"Label9", "Label10", "Label20", "Label21"})
        label(name).setVisible(false);
    blackenAnswers();
}

void YesNoAnswerDrill::start() {
    showPicture(image("Image2"), "\\hako\\start.jpg");
    newGame();
    // A hint left by an unanswered role item would tell the child to answer the next one as someone else.
    label("Label4").setCaption("");
    nextYesNoItem();
}

void YesNoAnswerDrill::reset() {
    showPicture(image("Image3"), "\\hako\\reset.jpg");
    clearPicture(image("Image4"));
    stopSound("Close");
    newGame();
    for (const char* name : {"Label1", "Label2", "Label4"})
        label(name).setCaption("");
}

void YesNoAnswerDrill::nextYesNoItem() {
    acceptingAnswers = 1;
    // The same item may come twice in a row.
    drillItem = randomIndex(kItems);
    showPicture(image("Image4"), numberedFile(drill_.folder, drillItem, ".jpg"));
    // item() looks up drillItem - 1, so it may be called only once an item has been drawn; at 0 it
    // would index outside the table.
    expectedAnswer = item().rightAnswer;
    playSound(numberedFile(drill_.folder, drillItem, ".wav"));
    label("Label1").setCaption(std::string(item().question));
    // An item without a hint leaves the label alone; it is already empty, because answering, Start
    // and Reset each clear it.
    if (!item().roleHint.empty()) label("Label4").setCaption(std::string(item().roleHint));
    if (dictionary_.open()) label("Label2").setCaption(std::string(item().japaneseQuestion));
}

void YesNoAnswerDrill::choose(const DrillAnswer& answer) {
    if (acceptingAnswers != 1) return;
    // Closed at the first click, so a second click during the wait, the blink or the correction
    // can't change the answer or count twice. Only nextYesNoItem opens it again.
    acceptingAnswers = 0;
    label("Label1").setCaption(std::string(answer.caption));
    chosenAnswer = answer.code;
    label(std::string(answer.label)).setForeColor(kRed);
    answerChosen();
}

void YesNoAnswerDrill::answerChosen() {
    if (dictionary_.open())
        label("Label2").setCaption(std::string(drill_.japaneseAnswer(drillItem, drill_.isYes(chosenAnswer))));
    label("Label4").setCaption("");
    // Codes start at 1 and serve as positions here, so the answers must be listed in the order of
    // their codes.
    playSound(drill_.answers[static_cast<size_t>(chosenAnswer - 1)].sound);
    timer("Timer3").setEnabled(true);
}

void YesNoAnswerDrill::judge() {
    // The side must stay a reference to kRight or kWrong themselves: count and blinkStep compare
    // addresses, so a copy of kRight would be taken for the wrong side.
    const Side& side = expectedAnswer == chosenAnswer ? kRight : kWrong;
    ++count(side);
    label(side.countLabel).setCaption(std::to_string(count(side)));
    playSound(side.sound);
    label(side.mark).setVisible(true);
    timer(side.blink).setEnabled(true);
}

void YesNoAnswerDrill::blinkStep(const Side& side, int tick) {
    // At 100 milliseconds a tick, the mark that judge showed goes off at 0.2 seconds, comes back
    // at 0.4 and goes off for good at 1. The rest, up to tick 20, is a pause before the game moves
    // on.
    if (tick == 2 || tick == 10) label(side.mark).setVisible(false);
    if (tick == 4) label(side.mark).setVisible(true);
    if (tick != 20) return;
    blackenAnswers();
    // The next stage counts on the same variable and would otherwise start at 20, missing its
    // early steps.
    drillTick = 0;
    timer(side.blink).setEnabled(false);
    // A right No answer is followed by what is true instead.
    if (&side == &kRight && !drill_.isYes(chosenAnswer))
        timer("Timer4").setEnabled(true);
    else
        afterAnswer(side);
}

// Speaks and shows the true statement on the first tick, then leaves it up until tick 40, four
// seconds in all.
void YesNoAnswerDrill::correctionStep(int tick) {
    if (tick == 1) {
        playSound(numberedFile(std::string(drill_.folder) + "n", drillItem, ".wav"));
        blackenAnswers();
        label("Label1").setCaption(std::string(item().trueStatement));
        if (dictionary_.open()) label("Label2").setCaption(std::string(item().japaneseStatement));
    } else if (tick == 40) {
        drillTick = 0;
        timer("Timer4").setEnabled(false);
        afterAnswer(kRight);
    }
}

void YesNoAnswerDrill::afterAnswer(const Side& side) {
    // A count grows by one for each judged answer and is tested after each, so it can't step past
    // the limit. Only the side just judged needs testing.
    if (count(side) == kGameLength)
        timer(side.finale).setEnabled(true);
    else
        nextYesNoItem();
}

void YesNoAnswerDrill::finaleStep(const Side& side, int tick) {
    // The sound starts afresh on each tick, ten times at 200 milliseconds apart. The banner then
    // stays up and the answers stay closed until Start or Reset, where newGame also sets the tick
    // back to 0.
    playSound(side.sound);
    label(side.banner).setVisible(true);
    if (tick >= 10) timer(side.finale).setEnabled(false);
}

} // namespace zarnavel
