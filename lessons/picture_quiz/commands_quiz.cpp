/*
 * Plays a picture quiz on classroom commands whose feedback follows its own frame script.
 * commandsQuiz builds the data, with the two marks as extra labels that start hidden. feedbackStep
 * takes the place of the base's step without calling it, and turns the marks on and off by frame
 * number. Because a run may be broken off while a mark is up, start, stop and reset each hide both
 * marks besides doing the base's work.
 */
#include "lessons/picture_quiz/commands_quiz.h"

#include "lessons/charts/tile_board.h"
#include "lessons/phrases/classroom_commands.h"

namespace zarnavel {

namespace {

// The right mark's name starts in lower case.
constexpr const char* kRightMark = "label7";
constexpr const char* kWrongMark = "Label8";

// Three rows: commands 1 to 7, 8 to 15 and 16 to 22.
constexpr std::array<Rect, kCommandCount> kPlaces{{
    {48, 408, 97, 97},  {176, 408, 97, 97}, {304, 408, 97, 97}, {432, 408, 105, 97}, {568, 408, 97, 97},
    {696, 408, 97, 97}, {824, 408, 97, 97}, {8, 528, 97, 97},   {136, 528, 97, 97},  {264, 528, 97, 97},
    {392, 528, 97, 97}, {520, 528, 97, 97}, {648, 528, 97, 97}, {776, 528, 97, 97},  {904, 528, 97, 97},
    {48, 648, 97, 97},  {184, 648, 97, 97}, {320, 648, 97, 97}, {456, 648, 97, 97},  {592, 648, 97, 97},
    {728, 648, 97, 97}, {864, 648, 97, 97},
}};

// The label is transparent, so the box picture stays visible around the sign once showMark turns
// it on.
ControlDesign mark(const char* name, Rect r, const char* text, double points, Color colour) {
    return Label(name, r).text(text).size(points).fore(colour).transparent().centered().hidden();
}

PictureQuizMember commandsQuiz() {
    PictureQuizMember quiz{.config = frameConfig("しなさいトライ", "えいご", kCommandFolder, kCommandCount),
                           .prompt = wordLabelRow({96, 320, 849, 73}),
                           // Over the box; the banner stays in front of them.
                           .extras = {mark(kRightMark, {352, 32, 265, 265}, "○", 200.25, kRed),
                                      mark(kWrongMark, {352, -16, 265, 337}, "×", 279.75, kBlue)}};
    // Replaces the box face that came with frameConfig, so this must follow the initialisation
    // above.
    quiz.config.boxFace = commandWaitingFace();
    for (int n = 1; n <= kCommandCount; ++n)
        quiz.tiles.push_back(
            {classroomCommand(n).english, kPlaces[static_cast<size_t>(n - 1)], commandPicture(n)});
    return quiz;
}

} // namespace

CommandsQuiz::CommandsQuiz() : WordPictureQuiz(commandsQuiz()) {}

void CommandsQuiz::feedbackStep(Side side, int frame) {
    // Frames without a case change nothing, so each state lasts until the next case: the mark put
    // up at frame 7 stays through 17, where the count appears beside it, and goes at 18.
    switch (frame) {
    case 0:
        // A time-out has no clicked tile: the box keeps what it shows.
        if (chosenItem >= 1 && chosenItem <= kCommandCount)
            showPicture(image("Image27"), numberedFile(kCommandFolder, chosenItem, ".jpg"));
        break;
    case 5:
        playSound(look(side).sound);
        showMark(side, true);
        break;
    case 6:
        showMark(side, false);
        break;
    case 7:
        showMark(side, true);
        break;
    case 17:
        showCount(side);
        break;
    case 18:
        showMark(side, false);
        break;
    default:
        break;
    }
}

void CommandsQuiz::start() {
    hideMarks();
    WordPictureQuiz::start();
}

void CommandsQuiz::stop() {
    hideMarks();
    WordPictureQuiz::stop();
}

void CommandsQuiz::reset() {
    WordPictureQuiz::reset();
    hideMarks();
}

void CommandsQuiz::showMark(Side side, bool shown) {
    label(side == Side::Right ? kRightMark : kWrongMark).setVisible(shown);
}

// Hides both marks without asking which side was showing, so it can be called at any point of a
// run.
void CommandsQuiz::hideMarks() {
    showMark(Side::Right, false);
    showMark(Side::Wrong, false);
}

} // namespace zarnavel
