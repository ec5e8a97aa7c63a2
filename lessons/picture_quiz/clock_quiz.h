// じかんトライ: the clock quiz of the number course. A time is heard and shown, and the child clicks the
// clock that shows it. There is no answer time: a question waits for its click, and every game starts afresh.
#pragma once

#include "lessons/picture_quiz/word_picture_quiz.h"

namespace zarnavel {

class ClockQuiz : public WordPictureQuiz {
  public:
    ClockQuiz();

  protected:
    /// The box run with the new count already at frame 5; two frames later the next question.
    void feedbackStep(Side side, int frame) override;
    int feedbackLength() const override { return 22; }
    /// A new game at 0 to 0, whatever was going on.
    void start() override;
    /// The same without a question: the game waits for Start.
    void reset() override;
};

} // namespace zarnavel
