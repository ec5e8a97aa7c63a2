// The start-up screen: display mode, intro, start and quit, and the goodbye that ends the program.
#pragma once

#include "common/display_mode_calls.h"
#include "common/screen.h"

#include <string>

namespace zarnavel {

/// The first and last screen of every run. It is never closed: the title is shown over it, and its
/// goodbye sequence is the program's only way out.
class OpeningScreen : public Screen {
  public:
    OpeningScreen();
    ScreenDesign design() const override;
    void load() override;

    /// The program's icon, a 32 by 32 picture of the logo, as an art key.
    static std::string iconPicture();

  private:
    void pressStart();
    void clickStart();
    void clickQuit();
    void introStep(int k);
    void goodbyeStep(int k);
    void slideStep();
    void putLogosAtRest();

    DisplayMode savedDisplayMode;
    int introTick = 0;
    int logoOffset1 = 0;
    int logoOffset2 = 0;
    int goodbyeTick = 0;
    bool quitting = false;
};

} // namespace zarnavel
