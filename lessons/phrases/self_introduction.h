// じこしょうかい: five portraits. A click plays that character's self-introduction: four sentences at 0, 3, 6
// and 9 seconds, the English lines building up below, the Japanese line beside the large picture, the name
// popping up small and then large, the picture changing with sentences 3 and 4 (Hana's piano, Bob's six
// foods), and the end at 13 seconds (Bob's at 17), which leaves the English lines.
#pragma once

#include "common/screen.h"

namespace zarnavel {

class SelfIntroduction : public Screen {
  public:
    SelfIntroduction();
    ScreenDesign design() const override;
    void load() override;

    static constexpr int kFoodTimer = 27;
    static std::string timerName(int n) { return "Timer" + std::to_string(n); }

  private:
    void resetIntroduction();
    void startIntroduction(int n);
    void secondSentence(int n);
    void thirdSentence(int n);
    void fourthSentence(int n);
    void endIntroduction(int n);
    void nameCardStep(int n, int tick);
    void foodStep(int tick);

    /// Ticks of the running name card, 1 to 10; the five cards share it, as one runs at a time.
    int nameTick = 0;
    /// Ticks of Bob's foods, 1 to 14.
    int foodTick = 0;
};

} // namespace zarnavel
