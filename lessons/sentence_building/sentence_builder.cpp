/*
 * Runs the question game. A word click goes through wordClicked and placeWord to judgeSentence,
 * which starts Timer1 for a right sentence or Timer2 for a wrong one; both lead to afterQuestion,
 * which asks the next question or starts Timer3 for the score. acceptingAnswers gates the words
 * and the eraser, and is 1 only while a question is open and a slot is free. What differs between
 * screens comes from config_.
 */
#include "lessons/sentence_building/sentence_builder.h"

#include "art/drawing_keys.h"
#include "art/keys.h"
#include "lessons/charts/tile_board.h"

#include <algorithm>

namespace zarnavel {

namespace {

constexpr const char* kPicture = "Image2";
constexpr const char* kStart = "Image13";
constexpr const char* kReset = "Image14";
constexpr const char* kEraser = "Image15";
constexpr const char* kPrompt = "Label1";
constexpr const char* kQuestionMark = "Label64";
constexpr const char* kNegativeMark = "Label65";
constexpr const char* kScore = "Label66";

} // namespace

// The base class is initialised before the members, so Screen reads config.id before config_ takes
// the config by move. The body must read config_, because config has been moved from by then.
SentenceBuilder::SentenceBuilder(BuilderConfig config)
    : Screen(config.id), config_(std::move(config)),
      row_(*this, cellsInLine(kQuestions, 3, 54, 312, 56, 88, 136)) {
    addBackButton("Image1", config_.parent);
    addPictureButton(kStart, "\\hako\\start.jpg");
    onClick(kStart, [this] { start(); });
    addPictureButton(kReset, "\\hako\\reset.jpg");
    onClick(kReset, [this] { reset(); });
    onClick(kEraser, [this] { erase(); });
    // The index is copied into the handler, which runs long after this loop's w is gone.
    for (const BuilderWord& w : config_.words)
        onClick(std::string(w.label), [this, index = w.index] { wordClicked(index); });
    onStepTick("Timer1", rewardTick, [this](int tick) { rewardStep(tick); });
    onOneShot("Timer2", OneShotStop::AfterStep, [this] { afterQuestion(); });
    onOneShot("Timer3", OneShotStop::AfterStep, [this] { showFinalScore(); });
}

ScreenDesign SentenceBuilder::design() const {
    const BuilderLayout& l = config_.layout;
    // The score lies over the row, the prompt and the slots, the marks over the picture; none takes clicks.
    std::vector<ControlDesign> rows{
        Label(kScore, l.score).size(159.75).italic().underline().fore(kRed).centered().transparent()};
    if (config_.marks) {
        rows.push_back(Label(kNegativeMark, {104, 0, 105, 129})
                           .text("×")
                           .size(99.75)
                           .fore(kBlue)
                           .transparent()
                           .hidden());
        rows.push_back(Label(kQuestionMark, {176, 0, 81, 129})
                           .text("?")
                           .size(99.75)
                           .fore(kGreen)
                           .transparent()
                           .hidden());
    }
    for (ControlDesign& cell : row_.controls())
        rows.push_back(std::move(cell));
    rows.push_back(Label(kPrompt, l.prompt).size(27.75).fore(kBlue).centered().back(kCaptionText));
    for (const BuilderSlot& slot : l.slots)
        rows.push_back(
            Label(slot.name, slot.rect).size(l.slotPoints).centered().bordered().back(kHighlightText));
    for (const BuilderWord& w : config_.words)
        rows.push_back(Label(std::string(w.label), {w.left, w.top, w.width, l.wordHeight})
                           .text(std::string(w.caption.empty() ? w.text : w.caption))
                           .size(l.wordPoints)
                           .centered()
                           .back(w.back)
                           .hand());
    rows.push_back(Image(kPicture, l.picture).bordered());
    rows.push_back(Image(kStart, {368, 16, 137, 49}).pic(art::startFace()).hand());
    rows.push_back(Image(kReset, {528, 16, 137, 49}).pic(art::resetFace()).hand());
    rows.push_back(Image(kEraser, l.eraser).pic(art::eraser()).hand());
    rows.push_back(Image("Image1", {944, 8, 65, 65}).pic(art::closeFace()).hand());
    // The timers start disabled: judgeSentence enables Timer1 or Timer2, and afterQuestion enables
    // Timer3.
    rows.push_back(Timer("Timer1", 1000, false));
    rows.push_back(Timer("Timer2", config_.wrongPause, false));
    rows.push_back(Timer("Timer3", 100, false));
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

// Leaves questionNumber, wordCount and score as an earlier visit left them; clearGame zeroes the
// first and last at Start, and nextBuildQuestion the word count. With acceptingAnswers at 0, words
// and eraser do nothing until then.
void SentenceBuilder::load() {
    rewardTick = 0;
    acceptingAnswers = 0;
    playEntrySound("\\ongen\\top.wav");
}

void SentenceBuilder::stopTimers() {
    timer("Timer1").setEnabled(false);
    timer("Timer2").setEnabled(false);
    timer("Timer3").setEnabled(false);
}

void SentenceBuilder::clearSlots() {
    for (const BuilderSlot& slot : config_.layout.slots)
        label(slot.name).setCaption("");
}

void SentenceBuilder::hideMarks() {
    if (!config_.marks) return;
    label(kQuestionMark).setVisible(false);
    label(kNegativeMark).setVisible(false);
}

void SentenceBuilder::start() {
    showPicture(image(kStart), "\\hako\\start.jpg");
    stopSound("close");
    clearGame();
    nextBuildQuestion();
}

// Unlike start(), no question follows to replace the old picture, prompt and mark, so they are
// removed here.
void SentenceBuilder::reset() {
    showPicture(image(kReset), "\\hako\\reset.jpg");
    hideMarks();
    stopSound("close");
    clearPicture(image(kPicture));
    clearGame();
    label(kPrompt).setCaption("");
}

void SentenceBuilder::clearGame() {
    // Timers stop first, or a pause still running would later ask a question in the cleared game.
    stopTimers();
    questionNumber = 0;
    score = 0;
    // A reward cut off at tick 3 would otherwise carry its count into the next one and miss tick
    // 1, which gives the sound and the points.
    rewardTick = 0;
    acceptingAnswers = 0;
    label(kScore).setCaption("");
    clearSlots();
    row_.reset();
}

void SentenceBuilder::nextBuildQuestion() {
    playSound("\\ongen\\piko.wav");
    clearSlots();
    row_.unmark();
    ++questionNumber;
    row_.mark(questionNumber);
    hideMarks();
    // Zeros must fill both arrays, because judgeSentence also compares the slots after the
    // sentence's end.
    targetWords.fill(0);
    builtWords.fill(0);
    wordCount = 0;
    // Item numbers run from 1, as item() subtracts 1. Earlier draws are not remembered, so an item
    // can repeat within a game.
    buildItem = randomIndex(itemCount());
    showPicture(image(kPicture), numberedFile(config_.folder, buildItem, ".jpg"));
    const BuilderItem& it = item(buildItem);
    label(kPrompt).setCaption(std::string(it.prompt));
    // The item's target counts from 0 and targetWords from 1, so target[0] goes to targetWords[1].
    for (int k = 1; k <= slotCount(); ++k)
        targetWords[static_cast<size_t>(k)] = it.target[static_cast<size_t>(k - 1)];
    if (config_.marks && it.mark == PromptMark::Question) label(kQuestionMark).setVisible(true);
    if (config_.marks && it.mark == PromptMark::Negative) label(kNegativeMark).setVisible(true);
    acceptingAnswers = 1;
}

bool SentenceBuilder::isPunctuation(int w) const {
    return std::ranges::find(config_.punctuation, w) != config_.punctuation.end();
}

void SentenceBuilder::wordClicked(int w) {
    if (acceptingAnswers != 1) return;
    // Closed while the word is handled; placeWord opens it again if a slot is left. This gate
    // keeps wordCount from passing slotCount().
    acceptingAnswers = 0;
    ++wordCount;
    builtWords[static_cast<size_t>(wordCount)] = w;
    placeWord();
    if (isPunctuation(w) || wordCount == slotCount()) judgeSentence();
}

// A special text applies only when both the word and the current item match; otherwise the word's
// capital or plain text is used, as config_.capitals says.
std::string SentenceBuilder::firstSlotText(int w) const {
    for (const FirstSlotText& special : config_.firstSlotTexts)
        if (special.word == w && special.item == buildItem) return std::string(special.text);
    return std::string(config_.capitals ? word(w).capital : word(w).text);
}

void SentenceBuilder::placeWord() {
    int w = builtWords[static_cast<size_t>(wordCount)];
    const BuilderSlot& slot = config_.layout.slots[static_cast<size_t>(wordCount - 1)];
    label(slot.name).setCaption(wordCount == 1 ? firstSlotText(w) : std::string(word(w).text));
    acceptingAnswers = wordCount < slotCount() ? 1 : 0;
    if (word(w).sound) playSound(numberedFile(config_.soundFolder, w, ".wav"));
}

void SentenceBuilder::judgeSentence() {
    // placeWord has just set this to 1 if the punctuation came before the last slot, so it must be
    // closed again here.
    acceptingAnswers = 0;
    // Compares every slot, so a wrong length needs no test of its own: 1 10 12 44 0 0 against 1 10
    // 12 26 44 0 fails at the fourth slot.
    bool right =
        std::equal(builtWords.begin() + 1, builtWords.begin() + 1 + slotCount(), targetWords.begin() + 1);
    if (right) {
        row_.awardStar(questionNumber);
        timer("Timer1").setEnabled(true);
    } else {
        timer("Timer2").setEnabled(true);
    }
    // The verdict cuts off the sound of a last word placed in the same click.
    playSound(right ? "\\ongen\\yes.wav" : "\\ongen\\no.wav");
}

// The question, its target and its number stay; only the built sentence goes. Once the last slot
// or a punctuation word has been placed, the gate is closed and the sentence can no longer be
// erased.
void SentenceBuilder::erase() {
    if (acceptingAnswers != 1) return;
    playSound("\\ongen\\point.wav");
    clearSlots();
    wordCount = 0;
    // Without this, words of a longer erased attempt would remain behind a shorter new one and
    // make it wrong.
    builtWords.fill(0);
}

// Timer1 ticks once a second: tick 1 brings the model sentence and the points, tick 5 ends the
// pause. A game restarted before tick 1 therefore never gets that answer's points.
void SentenceBuilder::rewardStep(int tick) {
    if (tick == 1) {
        playSound(modelSentence(buildItem));
        score += 10;
    }
    if (tick == 5) {
        rewardTick = 0;
        afterQuestion();
        // Timer1 repeats, so it must be stopped here, or tick 1 would come round again and add
        // another 10 points.
        timer("Timer1").setEnabled(false);
    }
}

std::string SentenceBuilder::modelSentence(int k) const {
    return config_.modelSentence ? config_.modelSentence(k) : std::string(item(k).model);
}

void SentenceBuilder::afterQuestion() {
    // nextBuildQuestion has already counted the question just judged: 9 leads to the tenth, 10 to
    // the score. This limit has to agree with kQuestions, which sizes the row.
    if (questionNumber > 9)
        timer("Timer3").setEnabled(true);
    else
        nextBuildQuestion();
}

void SentenceBuilder::showFinalScore() {
    label(kScore).setCaption(std::to_string(score));
    // Whatever the score, even "0".
    playSound("\\ongen\\yes.wav");
}

} // namespace zarnavel
