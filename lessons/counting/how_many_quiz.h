// これいくつトライ: zero to ten pictures of one of the six nouns, "How many ...?", and eleven answer
// sentences, one per count. The chosen sentence is spoken back, judged, marked and counted; the next
// question follows, until twenty right ("Good!") or twenty wrong ("Bad!").
#pragma once

#include "common/screen.h"

#include <string>

namespace zarnavel {

class HowManyQuiz : public Screen {
  public:
    HowManyQuiz();
    ScreenDesign design() const override;
    void load() override;

    static constexpr int kNoAnswer = 100;
    static constexpr int kGameLength = 20;

  private:
    enum class Side { Right, Wrong };

    // Asking.
    void startClick();
    void resetClick();
    void resetCountQuiz();
    void clearCountQuiz();
    void askCount();
    void showSentences();

    // Answers and feedback.
    void answerClick(int value);
    void numberStep();
    void nounStep();
    void judgeStep();
    void feedbackStep(Side side);
    void finaleStep(Side side);
    int& count(Side side) { return side == Side::Right ? rightCount : wrongCount; }

    // 32-bit whole numbers that outlive a visit; the load step sets only acceptingAnswers.
    int setNoun = 0;  ///< 1 to 6 while a question stands
    int setCount = 0; ///< items shown, the right answer
    int rightCount = 0;
    int wrongCount = 0;
    int chosenAnswer = 0; ///< the value of the label clicked; kNoAnswer for none
    int feedbackTick = 0; ///< shared by both feedback timers; 0 at rest
    int acceptingAnswers = 0;
};

/// The answer label of a count: Label11 for 0, Label1 to Label10 for 1 to 10.
std::string countAnswerLabel(int value);

} // namespace zarnavel
