// The capital-letter and small-letter listening quizzes: a letter's name is heard, its tile clicked.
#pragma once

#include "lessons/listening_quiz/listening_quiz.h"

namespace zarnavel {

/// `おおもじトライ` (capital letters) or `こもじトライ` (small letters). Both ask with the letter names of
/// "\abc\"; only their tile faces differ.
class LetterListeningQuiz : public ListeningQuiz {
  public:
    explicit LetterListeningQuiz(bool capital);

  protected:
    std::vector<ControlDesign> screenControls() const override;
    void showTileFace(int item) override;

  private:
    bool capital_;
};

} // namespace zarnavel
