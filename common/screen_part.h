// A part of a screen: a mechanic that a screen owns as a member and configures (a talking mouth, a progress
// row, a toggle button). It works on its screen's controls, timers and player through the screen's own
// operations, so a screen can hold several parts of one kind beside the mechanics it derives from.
#pragma once

#include "common/screen.h"

#include <string>
#include <string_view>
#include <utility>

namespace zarnavel {

class ScreenPart {
  public:
    ScreenPart(const ScreenPart&) = delete;
    ScreenPart& operator=(const ScreenPart&) = delete;

  protected:
    explicit ScreenPart(Screen& screen) : screen_(screen) {}
    ~ScreenPart() = default;

    Screen& screen() const { return screen_; }

    Control& image(const std::string& name, int index = -1) const { return screen_.image(name, index); }
    Control& label(const std::string& name, int index = -1) const { return screen_.label(name, index); }
    ScreenTimer& timer(const std::string& name, int index = -1) const { return screen_.timer(name, index); }
    void showPicture(Control& image, std::string_view relative) const {
        screen_.showPicture(image, relative);
    }
    void clearPicture(Control& image) const { screen_.clearPicture(image); }
    void playSound(std::string_view relative) const { screen_.playSound(relative); }
    void stopSound(std::string_view word = "Close") const { screen_.stopSound(word); }

    template <class F> void onClick(std::string control, F handler) {
        screen_.onClick(std::move(control), std::move(handler));
    }
    template <class F> void onMouseDown(std::string control, F handler) {
        screen_.onMouseDown(std::move(control), std::move(handler));
    }
    template <class F> void onMouseUp(std::string control, F handler) {
        screen_.onMouseUp(std::move(control), std::move(handler));
    }
    template <class F> void onTick(std::string timerName, F handler) {
        screen_.onTick(std::move(timerName), std::move(handler));
    }

  private:
    Screen& screen_;
};

} // namespace zarnavel
