/*
 * Runs a picture quiz on eighteen clock faces with a layout of its own. clockQuiz builds the data
 * that the constructor hands to the base, and the overrides then steer the game: start clears
 * everything and asks, and the end of each feedback run asks again until the side just counted
 * reaches kGameLength.
 */
#include "lessons/picture_quiz/clock_quiz.h"

#include "lessons/picture/clock_times.h"

namespace zarnavel {

namespace {

constexpr int kClockSize = 137;

// Tile places are computed from k: clock 8 falls in column 1 of row 1, counting from 0, so its
// left is 40 + 160 = 200 and its top 312 + 152 = 464.
PictureQuizMember clockQuiz() {
    PictureQuizMember quiz{.config = {.id = "じかんトライ",
                                      .parent = "かず",
                                      .itemCount = 18,
                                      .promptFolder = std::string(kClockFolder),
                                      .answerTime = 0,
                                      .layout = {.feedbackBox = {384, 16, 213, 197},
                                                 .start = {72, 24, 105, 45},
                                                 .reset = {72, 88, 105, 41},
                                                 .voice = Rect{88, 200, 65, 65},
                                                 .tally = {.rightHeading = {696, 88, 57, 57},
                                                           .rightCount = {768, 88, 89, 57},
                                                           .wrongHeading = {688, 144, 73, 73},
                                                           .wrongCount = {768, 152, 89, 57}},
                                                 .banner = {240, 32, 433, 137}}},
                           .prompt = wordLabelRow({192, 232, 633, 65}).size(45)};
    // Three rows of six, 160 pixels apart.
    for (int k = 1; k <= 18; ++k)
        quiz.tiles.push_back({clockTime(k).english,
                              {40 + 160 * ((k - 1) % 6), 312 + 152 * ((k - 1) / 6), kClockSize, kClockSize},
                              clockTimePicture(k)});
    return quiz;
}

} // namespace

ClockQuiz::ClockQuiz() : WordPictureQuiz(clockQuiz()) {}

void ClockQuiz::feedbackStep(Side side, int frame) {
    WordPictureQuiz::feedbackStep(side, frame);
    if (frame == 5) showCount(side);
    // With a feedbackLength of 22 this is frame 21. The two fields are cleared before askQuestion,
    // so that anything it sets for the new question is not overwritten.
    if (frame == feedbackLength() - 1) {
        acceptingAnswers = 0;
        feedbackFrame = 0;
        if (count(side) < kGameLength) askQuestion();
    }
}

void ClockQuiz::start() {
    reset();
    askQuestion();
}

// Timer2 and Timer3 are switched off along with the sound, so nothing they drive runs on into the
// cleared game.
void ClockQuiz::reset() {
    clearGame();
    label("Label1").setCaption("");
    label("Label6").setCaption("");
    clearTally();
    stopSound("Close");
    timer("Timer2").setEnabled(false);
    timer("Timer3").setEnabled(false);
    showPicture(image("Image27"), FeedbackAnimation::boxPicture(1));
}

} // namespace zarnavel
