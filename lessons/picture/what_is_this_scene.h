// これなに: every thing hides under a star. Bob asks what a clicked star is; Mail answers while the thing's
// picture slides down into the frame, and when it lands the star turns into the thing.
#pragma once

#include "lessons/picture/question_answer_scene.h"

namespace zarnavel {

class WhatIsThisScene : public QuestionAnswerScene {
  public:
    WhatIsThisScene();
    ScreenDesign design() const override;

  private:
    void zeroReveal() override { slideOffset = 0; }
    void setRevealBack() override { parkAnswerPicture(); }
    void startReveal() override;
    void showAnswer() override;
    std::string answerSound() const override { return "\\korenani\\itisa.wav"; }
    void clearForReset() override { parkAnswerPicture(); }
    void coverItems() override;
    void parkAnswerPicture();
    void slideStep();

    /// How far the answer picture has come down: 0 at rest, 20 to 220 while it slides.
    int slideOffset = 0;
};

} // namespace zarnavel
