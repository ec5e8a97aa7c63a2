// はたあげ: the flag-raising game. The screen speaks and shows a flag command ("Raise your red flag.") and
// the child clicks the one of four buttons that shows the flags as they stand once the command is obeyed,
// from how they stand now. Each right answer lights the next star of an arch of ten, and 2 seconds later
// the next command comes; the tenth wins with "Good!" and a fanfare, a single wrong answer loses with "Bad!".
#pragma once

#include "common/screen.h"

#include <string>

namespace zarnavel {

class FlagGame : public Screen {
  public:
    static constexpr int kStars = 10;

    FlagGame();
    ScreenDesign design() const override;
    void load() override;

    /// The answer button of FlagState k: Image2, Image4, Image3, Image5 for states 1 to 4.
    static std::string answerButton(int state);
    /// Star slot k of the arch, Image8 (the first star) to Image17.
    static std::string starSlot(int k);

  private:
    void start();
    void newCommand();
    void answer(int state);
    void rightFlag();
    void wrongFlag();

    int currentFlags = 0; ///< the FlagState the figure shows; 0 before the first start of a visit
    int clickedFlags = 0;
    int expectedFlags = 0;
    int flagCommand = 0; ///< 1 to 16
    int acceptingAnswers = 0;
    int starCount = 0;
    int fanfareTicks = 0;
};

} // namespace zarnavel
