// The number listening quiz: a number from 0 to 100 is heard (or only beeped) and written; its tile clicked.
#pragma once

#include "lessons/listening_quiz/listening_quiz.h"

#include <string>

namespace zarnavel {

/// `すうじトライ`: 101 tiles without a pressed look, the number's word from NumberWords, a VoiceToggle.
class NumberListeningQuiz : public ListeningQuiz {
  public:
    NumberListeningQuiz();

    /// The tile of the number n: Image107 for 0, Image1 to Image26 for 1 to 26, Image33 to Image106 for
    /// 27 to 100 (Image27 to Image32 are the engine's).
    static std::string numberTile(int n);

  protected:
    std::vector<ControlDesign> screenControls() const override;
    void showItem() override;
};

} // namespace zarnavel
