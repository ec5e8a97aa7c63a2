/*
 * Runs a lesson of 26 picture buttons with one shared answer button. A click on a question stores
 * its number in currentQuestion, and the sound, the large picture and the three text lines are all
 * derived from that number. The answer button uses the same number plus 26 for its files, but the
 * same row index for its text. Entering the screen sets the number back to 0, which keeps the
 * answer button idle until a question is chosen.
 */
#include "lessons/sentences/wh_question_lesson.h"

#include "art/keys.h"
#include "lessons/charts/tile_board.h"
#include "lessons/sentences/sentence_lines.h"
#include "lessons/sentences/sentence_pictures.h"

#include <algorithm>
#include <iterator>

namespace zarnavel {

namespace {

constexpr int kButtonSize = 97;
constexpr int kStep = 112;
} // namespace

WhQuestionLesson::WhQuestionLesson(const WhLesson& lesson) : Screen(std::string(lesson.id)), lesson_(lesson) {
    for (int k = 1; k <= kWhQuestions; ++k)
        onClick("Image" + std::to_string(k), [this, k] { chooseQuestion(k); });
    // The pressed face appears only when a click will have an effect. showAnswer puts the plain
    // face back, and since it does nothing at 0, a face pressed at 0 would stay pressed.
    onMouseDown("Image29", [this] {
        if (currentQuestion > 0) showPicture(image("Image29"), kAnswerFacePressed);
    });
    onClick("Image29", [this] { showAnswer(); });
    addBackButton("Image33", kParent, {.stopWord = "close"});
}

Rect WhQuestionLesson::questionButton(int k) {
    // Buttons stand 112 apart both ways, and the middle row starts 56 further right. So k = 12
    // lies at 64 + 112 * 2 = 288 across and 528 down.
    if (k <= 9) return {8 + kStep * (k - 1), 416, kButtonSize, kButtonSize};
    if (k <= 17) return {64 + kStep * (k - 10), 528, kButtonSize, kButtonSize};
    return {8 + kStep * (k - 18), 640, kButtonSize, kButtonSize};
}

ScreenDesign WhQuestionLesson::design() const {
    std::vector<ControlDesign> rows;
    for (int k = 1; k <= kWhQuestions; ++k) {
        Rect r = questionButton(k);
        // The button shows the same drawing as the large picture of file k, only smaller.
        rows.push_back(Image("Image" + std::to_string(k), r).pic(sentencePicture(lesson_.folder, k)).hand());
    }
    rows.push_back(Image("Image28", 392, 16, 241, 241).bordered());
    rows.push_back(Image("Image29", 208, 176, 153, 57).pic(whAnswerFace()).hand());
    std::ranges::move(sentenceLines(), std::back_inserter(rows));
    rows.push_back(Image("Image33", 944, 8, 65, 65).pic(art::closeFace()).hand());
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

void WhQuestionLesson::load() {
    playEntrySound("\\ongen\\top.wav");
    currentQuestion = 0;
}

std::string WhQuestionLesson::file(int n, std::string_view extension) const {
    return numberedFile(lesson_.folder, n, extension);
}

void WhQuestionLesson::showLines(const WhLine& line) {
    label("Label1").setCaption(std::string(line.english));
    label("Label2").setCaption(std::string(line.gloss));
    label("Label3").setCaption(std::string(line.translation));
}

void WhQuestionLesson::chooseQuestion(int k) {
    currentQuestion = k;
    // Questions count from 1 and rows from 0.
    showLines((*lesson_.questions)[static_cast<size_t>(k - 1)]);
    showWhQuestion();
}

void WhQuestionLesson::showWhQuestion() {
    playSound(file(currentQuestion, ".wav"));
    showPicture(image("Image28"), file(currentQuestion, ".jpg"));
}

void WhQuestionLesson::showAnswer() {
    // Inert until a question is chosen on this visit.
    if (currentQuestion < 1) return;
    // For question 5 this shows file 31, while the text below comes from answer row 4.
    showPicture(image("Image28"), file(currentQuestion + kWhQuestions, ".jpg"));
    showPicture(image("Image29"), kAnswerFace);
    playSound(file(currentQuestion + kWhQuestions, ".wav"));
    showLines((*lesson_.answers)[static_cast<size_t>(currentQuestion - 1)]);
}

} // namespace zarnavel
