/*
 * Turns a quiz's table of data into a working screen on top of the listening quiz engine. The
 * frame functions give the layout and settings that quizzes share; the class checks the table
 * once, builds the controls from it and sets the caption for each question.
 */
#include "lessons/picture_quiz/word_picture_quiz.h"

#include <stdexcept>

namespace zarnavel {

QuizLayout frameLayout() {
    return {.feedbackBox = {344, 24, 285, 277},
            .start = {80, 64, 105, 45},
            .stop = Rect{80, 120, 105, 41},
            .reset = {80, 176, 105, 41},
            .voice = Rect{96, 240, 65, 65},
            .tally = {.rightHeading = {696, 88, 57, 57},
                      .rightCount = {768, 88, 89, 57},
                      .wrongHeading = {688, 184, 73, 73},
                      .wrongCount = {768, 192, 89, 57}},
            .banner = {248, 48, 433, 137}};
}

ControlDesign framePrompt() {
    return wordLabelRow({216, 320, 585, 73});
}

QuizConfig frameConfig(std::string id, std::string parent, std::string_view folder, int items) {
    return {.id = std::move(id),
            .parent = std::move(parent),
            .itemCount = items,
            .promptFolder = std::string(folder),
            .layout = frameLayout()};
}

// The base is initialised first and reads the config before the member is moved from.
WordPictureQuiz::WordPictureQuiz(PictureQuizMember member)
    : ListeningQuiz(member.config), member_(std::move(member)) {
    // Both screenControls() and showItem() index tiles by item number, so a table of the wrong
    // length is refused here.
    if (static_cast<int>(member_.tiles.size()) != config().itemCount)
        throw std::logic_error(config().id + ": one tile per item");
}

std::vector<ControlDesign> WordPictureQuiz::screenControls() const {
    std::vector<ControlDesign> rows;
    for (ControlDesign row : member_.extras)
        rows.push_back(std::move(row));
    for (int k = 1; k <= config().itemCount; ++k) {
        // Items count from 1 and tiles from 0: item 1 is tiles[0].
        const QuizTile& tile = member_.tiles[static_cast<size_t>(k - 1)];
        const Rect& r = tile.place;
        rows.push_back(Image(tileName(k), r).pic(tile.face).hand());
    }
    rows.push_back(member_.prompt);
    return rows;
}

void WordPictureQuiz::showItem() {
    label("Label1").setCaption(std::string(member_.tiles[static_cast<size_t>(targetItem - 1)].caption));
}

} // namespace zarnavel
