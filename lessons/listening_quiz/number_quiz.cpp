#include "lessons/listening_quiz/number_quiz.h"

#include "lessons/charts/chart_pictures.h"
#include "lessons/charts/number_words.h"

namespace zarnavel {

namespace {

constexpr int kTileSize = 57;

QuizConfig numberConfig() {
    return {.id = "すうじトライ",
            .parent = "かず",
            .firstItem = 0,
            .itemCount = 101,
            .promptFolder = "\\kazu\\",
            .tileName = &NumberListeningQuiz::numberTile,
            .layout = {.feedbackBox = {304, 8, 109, 109},
                       .start = {40, 240, 105, 45},
                       .stop = Rect{40, 296, 105, 41},
                       .reset = {40, 352, 105, 41},
                       .voice = Rect{56, 416, 65, 65},
                       .tally = {.rightHeading = {24, 24, 57, 57},
                                 .rightCount = {96, 24, 73, 57},
                                 .wrongHeading = {16, 88, 73, 73},
                                 .wrongCount = {96, 104, 73, 57}},
                       .banner = {328, 24, 433, 137}}};
}

// Ten to a row, 80 pixels apart; the last two rows stand 8 pixels higher than the rule of the others.
Rect numberPlace(int n) {
    if (n == 0) return {200, 64, kTileSize, kTileSize};
    int row = (n - 1) / 10, column = (n - 1) % 10;
    return {200 + 80 * column, (row < 8 ? 128 : 120) + 64 * row, kTileSize, kTileSize};
}

// Each row shares its colour with the chart's; the 0 here takes the colour of the row 11 to 20.
std::string tilePicture(int n) {
    return n == 0 ? numeralPicture(0, rowColourOf(11)) : numeralPicture(n);
}

} // namespace

std::string NumberListeningQuiz::numberTile(int n) {
    return "Image" + std::to_string(n == 0 ? 107 : n <= 26 ? n : n + 6);
}

NumberListeningQuiz::NumberListeningQuiz() : ListeningQuiz(numberConfig()) {}

std::vector<ControlDesign> NumberListeningQuiz::screenControls() const {
    std::vector<ControlDesign> rows{wordLabelRow({416, 32, 521, 73})};
    // From 100 down, so the row of 81 to 90 lies in front where it meets the row of 71 to 80.
    for (int n = 100; n >= 0; --n) {
        Rect r = numberPlace(n);
        rows.push_back(Image(numberTile(n), r).pic(tilePicture(n)).hand());
    }
    return rows;
}

void NumberListeningQuiz::showItem() {
    label("Label1").setCaption(numberWord(targetItem));
}

} // namespace zarnavel
