// An open screen's window: made from the design at each showing, dropped whole at closing.
#pragma once

#include "common/controls.h"
#include "common/design.h"
#include "common/sound_player.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zarnavel {

/// A dot drawn on the window's own surface (the drawing pads), under every control.
struct Dot {
    int x = 0, y = 0, width = 0;
    Color color = kBlack;
};

class Window {
  public:
    /// Whether the screen answers a mouse event (press, release or click) on the control of that name.
    using MouseHandled = std::function<bool(const std::string& control)>;

    Window(const ScreenDesign& design, Clock& clock, std::unique_ptr<SoundPlayer> player, uint64_t& revision,
           MouseHandled mouseHandled = {});

    Color backColor() const { return backColor_; }
    /// The background picture, drawn unscaled from the top-left corner over the window colour: the design's
    /// (at the design's size) until a file replaces it (at the file's own size).
    const Picture& background() const { return background_; }
    int backgroundWidth() const { return backgroundWidth_; }
    int backgroundHeight() const { return backgroundHeight_; }
    /// Replaces the background; the dots go with the old one.
    void setBackground(Picture picture);

    /// Controls in stacking order: the first lies on top.
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    const std::vector<std::unique_ptr<ScreenTimer>>& timers() const { return timers_; }
    Control* findControl(const std::string& name, int index = -1) const;
    ScreenTimer* findTimer(const std::string& name, int index = -1) const;
    SoundPlayer& player() { return *player_; }

    /// The control that a click at the point lands on: the topmost one under it that takes clicks, or null
    /// for the window itself. Both hosts hit-test through this alone.
    Control* controlAt(int x, int y) const;
    /// Asks the screen again which controls it answers the mouse on, after it has bound a handler.
    void handlersChanged();

    const std::vector<Dot>& dots() const { return dots_; }
    void drawDot(Dot dot);
    void clearSurface();
    /// Changes whenever the surface is wiped; no two windows of one runtime ever share a value, so a host
    /// that keeps drawn dots knows when to start over.
    uint64_t surfaceStamp() const { return surfaceStamp_; }

    /// Marks the window as changed, so the host draws it again.
    void touch() { ++revision_; }

  private:
    using Key = std::pair<std::string, int>;

    Color backColor_;
    Picture background_;
    int backgroundWidth_, backgroundHeight_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<ScreenTimer>> timers_;
    std::map<Key, Control*> controlIndex_;
    std::map<Key, ScreenTimer*> timerIndex_;
    std::unique_ptr<SoundPlayer> player_;
    std::vector<Dot> dots_;
    uint64_t& revision_;
    uint64_t surfaceStamp_ = 0;
    MouseHandled mouseHandled_;
};

} // namespace zarnavel
