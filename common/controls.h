// The live controls of an open window: pictures, labels, swatches and timers.
#pragma once

#include "common/design.h"
#include "common/host.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarnavel {

class Window;

/// What an Image shows: nothing, its design-time picture, or a file loaded at run time.
struct Picture {
    enum class Source { None, Design, File };
    Source source = Source::None;
    std::string name; // the design key, or the canonical relative file name ("\hako\hosi.jpg")
    std::shared_ptr<const LoadedPicture> pixels; // file pictures only; null when the file did not load
};

/// An Image, Label or PictureBox. Every property the kinds have lives here; each kind uses its own.
class Control {
  public:
    Control(Window& window, const ControlDesign& design);

    const std::string& name() const { return design_.name; }
    int index() const { return design_.index; }
    Kind kind() const { return design_.kind; }
    const ControlDesign& design() const { return design_; }
    const Window& window() const { return window_; }

    const Rect& rect() const { return rect_; }
    bool visible() const { return visible_; }
    bool handCursor() const { return design_.handCursor; }
    bool border() const { return design_.border; }
    const Picture& picture() const { return picture_; }
    const std::string& caption() const { return caption_; }
    const Font& font() const { return design_.font; }
    Color foreColor() const { return foreColor_; }
    Color backColor() const { return backColor_; }
    bool opaque() const { return design_.opaque; }
    Align align() const { return design_.align; }
    /// Whether it draws nothing at this moment: no caption, picture, fill or border. Visibility aside.
    bool showsNothing() const;
    /// Whether a click at a point of it lands on it: a visible control that shows something, or a button
    /// (the hand) even where it shows nothing. A transparent label that answers no mouse event never does,
    /// whatever it shows, as the buttons under it show between its letters. Anything else lets the click
    /// through to what lies under it.
    bool takesClicks() const;
    /// Whether its screen answers a press, release or click on it.
    bool answersMouse() const { return answersMouse_; }

    void setVisible(bool visible);
    /// Moves to a new left and top; the size stays.
    void move(int left, int top);
    void setCaption(std::string caption);
    void setForeColor(Color color);
    void setBackColor(Color color);
    void setPicture(Picture picture);

  private:
    friend class Window; // which controls the screen answers is the window's to tell
    void changed();

    Window& window_;
    ControlDesign design_;
    Rect rect_;
    bool visible_;
    Picture picture_;
    std::string caption_;
    Color foreColor_, backColor_;
    bool answersMouse_ = false;
};

/// A Timer. It ticks every Interval ms while Enabled and Interval > 0.
class ScreenTimer {
  public:
    ScreenTimer(Clock& clock, const ControlDesign& design, int order);

    const std::string& name() const { return name_; }
    int index() const { return index_; }
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    bool running() const { return enabled_ && interval_ > 0; }
    int64_t due() const { return due_; }
    /// Position in the design table; ties between timers due at one instant go in this order.
    int order() const { return order_; }

    /// True on a running timer changes nothing; on a stopped one it starts a full interval now.
    void setEnabled(bool enabled);
    /// Restarts the countdown of a running timer; a stopped one only keeps the value.
    void setInterval(int interval);

    /// Called by the runtime as it fires a tick: the next countdown starts, and missed ticks are dropped.
    void tickFired(int64_t now);

  private:
    void restart();

    Clock& clock_;
    std::string name_;
    int index_;
    int interval_;
    bool enabled_;
    int64_t due_ = 0;
    int order_;
};

} // namespace zarnavel
