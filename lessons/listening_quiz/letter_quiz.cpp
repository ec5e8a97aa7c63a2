/*
 * Runs the capital and the small letter quiz from one class, with a flag that picks the form name
 * and the tile faces. The engine in ListeningQuiz draws the items, plays the prompts and judges
 * the clicks; this code supplies the configuration, the 26 tiles and the face step. It has no show
 * step, so a question is heard without anything being shown for it.
 */
#include "lessons/listening_quiz/letter_quiz.h"

#include "lessons/charts/chart_pictures.h"
#include "lessons/charts/tile_board.h"

#include <array>

namespace zarnavel {

namespace {

// Tile k = item k, 89 pixels square; I and K stand 8 pixels above their rows.
constexpr std::array<std::pair<int, int>, 26> kTiles{{
    {16, 416},  {120, 416}, {232, 416}, {344, 416}, {456, 416}, {568, 416}, {680, 416},
    {792, 416}, {896, 408}, {40, 528},  {160, 520}, {280, 528}, {400, 528}, {520, 528},
    {640, 528}, {752, 528}, {864, 528}, {16, 640},  {120, 640}, {232, 640}, {336, 640},
    {448, 640}, {560, 640}, {664, 640}, {776, 640}, {880, 640},
}};

QuizConfig letterConfig(bool capital) {
    return {.id = capital ? "おおもじトライ" : "こもじトライ",
            .parent = "アルファベット",
            .itemCount = 26,
            .promptFolder = "\\abc\\",
            .starPress = true,
            .layout = {.feedbackBox = {296, 24, 349, 341},
                       .start = {104, 104, 105, 45},
                       .stop = Rect{104, 160, 105, 41},
                       .reset = {104, 216, 105, 41},
                       .tally = {.rightHeading = {728, 96, 57, 57},
                                 .rightCount = {800, 96, 89, 57},
                                 .wrongHeading = {720, 192, 73, 73},
                                 .wrongCount = {800, 200, 89, 57}},
                       .banner = {184, 48, 433, 137}}};
}

} // namespace

// The base is built before capital_, so letterConfig must be given the parameter and not the
// member.
LetterListeningQuiz::LetterListeningQuiz(bool capital)
    : ListeningQuiz(letterConfig(capital)), capital_(capital) {}

// Item numbers start at 1 and the table at 0: item 26 takes kTiles[25].
std::vector<ControlDesign> LetterListeningQuiz::screenControls() const {
    std::vector<ControlDesign> tiles;
    for (int k = 1; k <= 26; ++k) {
        auto [left, top] = kTiles[static_cast<size_t>(k - 1)];
        tiles.push_back(Image(tileName(k), left, top, 89, 89).pic(letterPicture(k, capital_)).hand());
    }
    return tiles;
}

// Replaces the star that the press put on the tile, so the folder must match the letters that
// screenControls drew.
void LetterListeningQuiz::showTileFace(int item) {
    showPicture(image(tileName(item)), numberedFile(capital_ ? "\\abc\\" : "\\smallabc\\", item, ".jpg"));
}

} // namespace zarnavel
