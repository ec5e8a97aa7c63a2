// なにいろ: Bob asks the colour of a clicked thing, shown large at once; Mail answers while the thing's
// colour swatch blinks over its button and then stays there, until the reset brings the things back.
#pragma once

#include "lessons/picture/question_answer_scene.h"

namespace zarnavel {

class WhatColourScene : public QuestionAnswerScene {
  public:
    WhatColourScene();
    ScreenDesign design() const override;

    static std::string swatch(int k) { return "Picture" + std::to_string(k); }

  private:
    void zeroReveal() override { blinkFrame = 0; }
    void showAsked() override;
    void startReveal() override;
    void showAnswer() override;
    std::string answerSound() const override { return "\\korenani\\itis.wav"; }
    void clearForReset() override;
    void coverItems() override;
    void blinkStep();
    void showSwatch(bool shown);

    int blinkFrame = 0;
};

} // namespace zarnavel
