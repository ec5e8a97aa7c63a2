// しなさいトライ: the classroom commands quiz of the phrase course. After an answer the box shows the
// picture of the command clicked, and a large red "○" or blue "×" blinks over it.
#pragma once

#include "lessons/picture_quiz/word_picture_quiz.h"

namespace zarnavel {

class CommandsQuiz : public WordPictureQuiz {
  public:
    CommandsQuiz();

  protected:
    /// The PictureMarkFeedback: frame 0 the clicked command's picture, the mark shown at 5 and 7 and
    /// hidden at 6 and 18, the count at 17. The box keeps the picture until the next answer.
    void feedbackStep(Side side, int frame) override;
    void start() override;
    void stop() override;
    void reset() override;

  private:
    void showMark(Side side, bool shown);
    void hideMarks();
};

} // namespace zarnavel
