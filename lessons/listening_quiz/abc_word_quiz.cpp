/*
 * Runs a listening quiz on 26 word tiles, leaving questions, judging and counting to the
 * ListeningQuiz engine. The engine calls showItem after it starts a prompt and showTileFace first
 * in every tile click, and both choose their pictures by pictureMode. That mode is the engine's
 * voiceOn under a second name, so the engine's load step opens the screen in picture mode. A click
 * on the toggle flips the mode and reloads the tiles.
 */
#include "lessons/listening_quiz/abc_word_quiz.h"

#include "art/keys.h"
#include "lessons/charts/abc_words.h"
#include "lessons/charts/chart_pictures.h"
#include "lessons/charts/tile_board.h"

#include <array>

namespace zarnavel {

namespace {

constexpr const char* kToggle = "Image32";
constexpr const char* kHint = "Image33";

// Tile k = item k, 89 pixels square, every tile on its row.
constexpr std::array<std::pair<int, int>, 26> kTiles{{
    {16, 416},  {120, 416}, {232, 416}, {344, 416}, {456, 416}, {568, 416}, {680, 416},
    {792, 416}, {896, 416}, {40, 528},  {152, 528}, {272, 528}, {392, 528}, {512, 528},
    {632, 528}, {752, 528}, {864, 528}, {16, 640},  {128, 640}, {232, 640}, {336, 640},
    {448, 640}, {552, 640}, {664, 640}, {776, 640}, {888, 640},
}};

// The layout names no voice rectangle, so the engine builds no VoiceToggle and Image32 is free for
// this screen's own toggle. firstItem and answerTime keep their defaults: items 1 to 26, with 5000
// ms to answer.
QuizConfig abcConfig() {
    return {.id = "abcものトライ",
            .parent = "アルファベット",
            .itemCount = 26,
            .promptFolder = "\\abcmono\\",
            .starPress = true,
            .layout = {.feedbackBox = {344, 24, 285, 277},
                       .start = {80, 64, 105, 45},
                       .stop = Rect{80, 120, 105, 41},
                       .reset = {80, 176, 105, 41},
                       .tally = {.rightHeading = {688, 32, 57, 57},
                                 .rightCount = {760, 32, 89, 57},
                                 .wrongHeading = {680, 128, 73, 73},
                                 .wrongCount = {760, 136, 89, 57}},
                       .banner = {224, 64, 433, 137}}};
}

// The tile faces are stored with a trailing space, which the asset path drops.
std::string tileFace(int item, int pictureMode) {
    return numberedFile(pictureMode == 1 ? "\\abcmono\\" : "\\abc\\", item, ".jpg ");
}

} // namespace

// The design row and the catalogue entry for pic.jpg both take this key, so the toggle looks the
// same on opening as after switching back to picture mode.
std::string AbcWordQuiz::pictureModeFace() {
    return art::thing("🍊");
}

AbcWordQuiz::AbcWordQuiz() : ListeningQuiz(abcConfig()) {
    onMouseDown(kToggle, [this] {
        showPicture(image(kToggle), pictureMode == 1 ? "\\hako\\picon.jpg" : "\\hako\\abcon.jpg");
    });
    onClick(kToggle, [this] { switchMode(); });
}

std::vector<ControlDesign> AbcWordQuiz::screenControls() const {
    std::vector<ControlDesign> rows;
    for (int k = 1; k <= 26; ++k) {
        auto [left, top] = kTiles[static_cast<size_t>(k - 1)];
        rows.push_back(Image(tileName(k), left, top, 89, 89).pic(abcWordPicture(k)).hand());
    }
    rows.push_back(Image(kToggle, 96, 240, 81, 73).pic(pictureModeFace()).hand());
    rows.push_back(Image(kHint, 680, 216, 153, 145));
    rows.push_back(wordLabelRow({328, 320, 321, 73}));
    return rows;
}

// With pictures on the tiles a hint would add nothing, so it is cleared; in letter mode question 3
// loads picture 3 from the word folder. The hint changes only here, so a switch during a question
// leaves it until the next one.
void AbcWordQuiz::showItem() {
    if (pictureMode == 1)
        clearPicture(image(kHint));
    else
        showPicture(image(kHint), numberedFile("\\abcmono\\", targetItem, ".jpg"));
    label("Label1").setCaption(std::string(abcWord(targetItem).english));
}

void AbcWordQuiz::showTileFace(int item) {
    showPicture(image(tileName(item)), tileFace(item, pictureMode));
}

// The toggle's new face is chosen from the old mode, so this line must come before the flip; the
// tiles are reloaded after it because showTileFace reads the new mode.
void AbcWordQuiz::switchMode() {
    showPicture(image(kToggle), pictureMode == 1 ? "\\hako\\abc.jpg" : "\\hako\\pic.jpg");
    pictureMode = pictureMode == 1 ? 0 : 1;
    // Every face is reloaded, so a star left by a press released elsewhere goes too.
    for (int k = 1; k <= 26; ++k)
        showTileFace(k);
}

} // namespace zarnavel
