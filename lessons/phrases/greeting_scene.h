// あいさつ: four time-of-day buttons. A click draws two different characters of the cast, shows the time's
// background and plays the GreetingScript: both slide in, greet each other by name, ask and answer "How are
// you?", say good-bye (or good night) by name and slide out again, leaving the English lines on the screen.
#pragma once

#include "common/screen.h"
#include "lessons/phrases/greetings.h"

namespace zarnavel {

class GreetingScene : public Screen {
  public:
    GreetingScene();
    ScreenDesign design() const override;
    void load() override;

    /// The time button of TimeOfDay n: Image3 morning, Image6 afternoon, Image5 evening, Image4 night.
    static std::string timeButton(int n);

  private:
    void startScene(int time);
    void prepareScene();
    void scriptStep(int tick);
    bool slide(const char* slideTimer, int firstFrom, int secondFrom, int way);
    void slideIn();
    void slideOut();
    int characterOf(Greeter side) const { return side == Greeter::First ? firstCharacter : secondCharacter; }

    /// 1 morning, 2 afternoon, 3 evening (also at night); 0 before the first click.
    int greetingKind = 0;
    int firstCharacter = 0;  ///< on the left, in Image7
    int secondCharacter = 0; ///< on the right, in Image8; never the first
    int scriptTick = 0;
    /// Pixels moved by the slide-in or the slide-out, which share it: 0 to 280 in steps of 28.
    int slideOffset = 0;
};

} // namespace zarnavel
