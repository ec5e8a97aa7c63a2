// The ABC word listening quiz: a word is heard and shown; its tile shows its picture or its initial.
#pragma once

#include "lessons/listening_quiz/listening_quiz.h"

#include <string>

namespace zarnavel {

/// `abcものトライ`. The engine's `voiceOn` serves as `pictureMode`: 1, the tiles show the word pictures;
/// 0, they show the capital letters and each question shows its word's picture as a hint.
class AbcWordQuiz : public ListeningQuiz {
  public:
    AbcWordQuiz();

    /// The picture-mode face of the PictureModeToggle, as "\hako\pic.jpg" shows it.
    static std::string pictureModeFace();

  protected:
    std::vector<ControlDesign> screenControls() const override;
    void showItem() override;
    void showTileFace(int item) override;

  private:
    void switchMode();

    int& pictureMode = voiceOn;
};

} // namespace zarnavel
