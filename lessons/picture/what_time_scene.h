// じかん: Hana asks the time of a clicked clock; Daniel answers while the large clock spins and stops on
// that time. The four full hours add a note on "o'clock".
#pragma once

#include "lessons/picture/question_answer_scene.h"

namespace zarnavel {

class WhatTimeScene : public QuestionAnswerScene {
  public:
    WhatTimeScene();
    ScreenDesign design() const override;

  private:
    void zeroReveal() override { spinFrame = 0; }
    void setRevealBack() override;
    void startReveal() override;
    void showAnswer() override;
    std::string answerSound() const override;
    void spinStep(int frame);

    int spinFrame = 0;
};

/// The note shown with the four full hours.
inline constexpr const char* kOclockNote = "ちょうどのときは、　「o'clock」をつける。";

} // namespace zarnavel
