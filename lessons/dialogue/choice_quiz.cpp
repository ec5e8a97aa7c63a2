/*
 * Runs the spoken-choice quiz as a chain of two timers and one click. Start clears the old game
 * and asks question one; asking draws the answer order and starts Timer1, whose ticks read the
 * answers into the labels. The last reading opens acceptingAnswers, a click closes it again and
 * starts Timer2, and that pause leads to the next question or to the score. Questions, answers and
 * labels are numbered from 1, so table lookups subtract one, and choiceOrder stands between a
 * label's place and the answer it holds.
 */
#include "lessons/dialogue/choice_quiz.h"

#include "art/keys.h"
#include "lessons/charts/tile_board.h"

namespace zarnavel {

namespace {

constexpr const char* kStart = "\\hako\\start.jpg";
constexpr const char* kReset = "\\hako\\reset.jpg";
constexpr const char* kRight = "\\ongen\\yes.wav";
constexpr const char* kWrong = "\\ongen\\no.wav";
constexpr Color kChoiceBack = 0x00C0FFFF;
constexpr Color kJapaneseText = 0x0000FF00;

} // namespace

// With three columns and a rowStep of 80, k = 4 falls in column 1 of row 1, so its slot lies at
// left + 56, top + 80. The first caption takes Label7 because four choices use up Label3 to
// Label6.
std::vector<ProgressCell> progressGrid(int columns, int rows, int left, int top, int rowStep) {
    std::vector<ProgressCell> cells;
    for (int k = 0; k < columns * rows; ++k) {
        int x = left + 56 * (k % columns), y = top + rowStep * (k / columns);
        cells.push_back({"Image" + std::to_string(6 + k),
                         {x, y, 49, 49},
                         "Label" + std::to_string(k == 0 ? 7 : 8 + k),
                         {x, y + 48, 49, 17}});
    }
    return cells;
}

std::string ChoiceQuizConfig::questionSound(int n) const {
    return numberedFile(questionPiece, n, ".wav");
}

std::string ChoiceQuizConfig::questionPicture(int n) const {
    return numberedFile(folder, n, ".jpg");
}

// The names stay distinct because an answer number has one digit: the last digit is the answer and
// all before it the question.
std::string ChoiceQuizConfig::answerSound(int n, int a) const {
    // The numbers run together: question 10, answer 2 is "102.wav".
    return std::string(folder) + std::to_string(n) + std::to_string(a) + ".wav";
}

// progress_ is built from config_.cells, so config_ must stay declared ahead of it.
ChoiceQuiz::ChoiceQuiz(ChoiceQuizConfig config)
    : Screen(std::string(config.id)), config_(std::move(config)),
      dictionary_(*this, "Image5", DictionaryClosing::KeepsLine),
      progress_(*this, config_.cells, kProgressText) {
    addBackButton("Image1", std::string(config_.parent), {.stopWord = config_.closeWord});
    addPictureButton("Image2", kStart);
    onClick("Image2", [this] { start(); });
    addPictureButton("Image3", kReset);
    onClick("Image3", [this] { reset(); });
    for (int k = 1; k <= config_.choices; ++k)
        onClick(choiceLabel(k), [this, k] { choose(k); });
    onStepTick("Timer1", readerTick, [this](int t) { readAnswer(t); });
    onOneShot("Timer2", OneShotStop::AfterStep, [this] { answerPause(); });
}

ScreenDesign ChoiceQuiz::design() const {
    const ChoiceLayout& l = config_.layout;
    // The score lies over the picture, the question and the Japanese line it covers.
    std::vector<ControlDesign> rows{
        Label("Label8", l.score).size(249.75).italic().underline().centered().fore(kRed).transparent(),
        Image("Image1", 944, 8, 65, 65).pic(art::closeFace()).hand(),
        Image("Image2", 72, 72, 145, 57).pic(art::startFace()).hand(),
        Image("Image3", 72, 152, 145, 57).pic(art::resetFace()).hand(),
        Image("Image4", l.picture.left, l.picture.top, l.picture.width, l.picture.height),
        Label("Label1", l.question).size(l.questionPoints).centered().back(kCaptionText),
        DictionaryToggle::row("Image5", l.dictionary.left, l.dictionary.top, l.dictionary.width),
        Label("Label2", l.japanese).size(18).centered().fore(kJapaneseText).back(kCaptionText),
    };
    for (int k = 1; k <= config_.choices; ++k) {
        Rect r = l.firstChoice;
        // In the conversation layout the tops are 472, 544, 616 and 688.
        r.top += (k - 1) * l.choiceStep;
        ControlDesign row = Label(choiceLabel(k), r).size(l.choicePoints).back(kChoiceBack).hand();
        if (l.choicesCentred) row.centered();
        rows.push_back(std::move(row));
    }
    for (ControlDesign& row : progress_.controls())
        rows.push_back(std::move(row));
    rows.push_back(Timer("Timer1", config_.readerInterval, false));
    rows.push_back(Timer("Timer2", config_.pauseInterval, false));
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

// The score and the reader's tick keep their old values here; clearQuiz resets them when Start or
// Reset is clicked.
void ChoiceQuiz::load() {
    acceptingAnswers = 0;
    dictionary_.closeAtEntry();
    questionNumber = 0;
    playEntrySound("\\ongen\\top.wav");
}

void ChoiceQuiz::start() {
    showPicture(image("Image2"), kStart);
    clearQuiz();
    nextChoiceQuestion();
}

void ChoiceQuiz::reset() {
    showPicture(image("Image3"), kReset);
    clearQuiz();
}

// Start relies on this as much as Reset does: question number 0 makes the next question number
// one. Both timers must stop, or a pause still running would ask a question after the reset.
void ChoiceQuiz::clearQuiz() {
    stopSound();
    acceptingAnswers = 0;
    readerTick = 0;
    questionNumber = 0;
    choiceScore = 0;
    // A tick that was due is dropped, not delivered late.
    timer("Timer1").setEnabled(false);
    timer("Timer2").setEnabled(false);
    clearPicture(image("Image4"));
    progress_.reset();
    for (const char* name : {"Label1", "Label2", "Label8"})
        label(name).setCaption("");
    for (int k = 1; k <= config_.choices; ++k)
        label(choiceLabel(k)).setCaption("");
}

// Needs a question left after the current one, since the table index isn't checked; answerPause
// tests for that before it calls. The captions go blank first, so that no answer of the last
// question can be seen before the reader reaches its label.
void ChoiceQuiz::nextChoiceQuestion() {
    for (int k = 1; k <= config_.choices; ++k) {
        Control& choice = label(choiceLabel(k));
        choice.setCaption("");
        choice.setForeColor(kButtonText);
    }
    int q = ++questionNumber;
    progress_.mark(q);
    playSound(config_.questionSound(q));
    const ChoiceText& asked = config_.questions[static_cast<size_t>(q - 1)].question;
    label("Label1").setCaption(std::string(asked.english));
    label("Label2").setCaption(dictionary_.open() ? std::string(asked.japanese) : "");
    showPicture(image("Image4"), config_.questionPicture(q));
    // The order must be complete before Timer1 runs, because readAnswer looks up its answers
    // through it.
    drawChoiceOrder();
    readerTick = 0;
    timer("Timer1").setEnabled(true);
}

void ChoiceQuiz::drawChoiceOrder() {
    for (int k = 1; k <= config_.choices; ++k)
        choiceOrder[static_cast<size_t>(k)] = distinctDraw(config_.choices, [this, k](int a) {
            // Only places before k are compared, so what the last question left in the later
            // places doesn't matter. If label 1 drew answer 3, label 2 refuses 3 and draws again.
            for (int earlier = 1; earlier < k; ++earlier)
                if (choiceOrder[static_cast<size_t>(earlier)] == a) return true;
            return false;
        });
}

// In question 2, if label 3 holds answer 1, this gives questions[1].answers[0].
const ChoiceText& ChoiceQuiz::answer(int k) const {
    const ChoiceQuestion& q = config_.questions[static_cast<size_t>(questionNumber - 1)];
    return q.answers[static_cast<size_t>(choiceOrder[static_cast<size_t>(k)] - 1)];
}

void ChoiceQuiz::readAnswer(int t) {
    const ChoiceText& read = answer(t);
    label(choiceLabel(t)).setCaption(std::string(read.english));
    label("Label2").setCaption(dictionary_.open() ? std::string(read.japanese) : "");
    // The file goes by the answer's own number: when answer 4 of question 2 stands in label 1,
    // "24.wav" is played.
    playSound(config_.answerSound(questionNumber, choiceOrder[static_cast<size_t>(t)]));
    if (t == config_.choices) {
        // The child may answer from now on, while this last answer is still being spoken.
        acceptingAnswers = 1;
        timer("Timer1").setEnabled(false);
    }
}

// Clicks during the reading or after the first judged click do nothing. The clicked label turns
// red whether it is right or wrong; the sound and the star tell the difference.
void ChoiceQuiz::choose(int k) {
    if (acceptingAnswers != 1) return;
    acceptingAnswers = 0;
    label(choiceLabel(k)).setForeColor(kRed);
    if (choiceOrder[static_cast<size_t>(k)] == 1) {
        awardStar();
        playSound(kRight);
    } else {
        playSound(kWrong);
    }
    timer("Timer2").setEnabled(true);
}

// Nine right answers at 11 points make 99, which becomes 100; eight stay at 88.
void ChoiceQuiz::awardStar() {
    progress_.awardStar(questionNumber);
    choiceScore += config_.points;
    if (choiceScore == config_.fullMarks) choiceScore = 100;
}

// After the last question no timer is started, so the score stays up until Start or Reset.
void ChoiceQuiz::answerPause() {
    if (questionNumber >= config_.questionCount()) {
        progress_.unmark();
        label("Label8").setCaption(std::to_string(choiceScore));
        // The end sounds the same whatever the score.
        playSound(kRight);
        return;
    }
    nextChoiceQuestion();
}

} // namespace zarnavel
