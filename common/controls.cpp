/*
 * Keeps the changing state of an open window's controls and the countdowns of its timers. A
 * control copies its starting values from its design, and its setters then change the copies and
 * touch the window. Timers do not touch the window: they only work out when they are next due, by
 * the clock they were given.
 */
#include "common/controls.h"

#include "common/window.h"

namespace zarnavel {

Control::Control(Window& window, const ControlDesign& design)
    : window_(window), design_(design), rect_(design.rect), visible_(design.visible),
      caption_(design.caption), foreColor_(design.foreColor), backColor_(design.backColor) {
    if (!design.picture.empty()) picture_ = Picture{Picture::Source::Design, design.picture, nullptr};
}

bool Control::showsNothing() const {
    // A border is drawn even around an empty control, so it settles the answer for every kind.
    if (design_.border) return false;
    switch (design_.kind) {
    case Kind::Image:
        // A file that did not load is left out, as if none were set.
        return picture_.source == Picture::Source::None ||
               (picture_.source == Picture::Source::File && !picture_.pixels);
    case Kind::Label:
        return caption_.empty() && !design_.opaque;
    case Kind::PictureBox: // always filled with its colour
    case Kind::Timer:
        return false;
    }
    return false;
}

// The label rule comes before the hand test, so a transparent label that answers no mouse event
// lets clicks through even if it has the hand.
bool Control::takesClicks() const {
    if (!visible_) return false;
    if (design_.kind == Kind::Label && !design_.opaque && !answersMouse_) return false;
    return handCursor() || !showsNothing();
}

void Control::changed() {
    window_.touch();
}

void Control::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    changed();
}

void Control::move(int left, int top) {
    if (rect_.left == left && rect_.top == top) return;
    rect_.left = left;
    rect_.top = top;
    changed();
}

void Control::setCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    changed();
}

void Control::setForeColor(Color color) {
    if (foreColor_ == color) return;
    foreColor_ = color;
    changed();
}

void Control::setBackColor(Color color) {
    if (backColor_ == color) return;
    backColor_ = color;
    changed();
}

// Touches the window each time, even when the same picture is set again.
void Control::setPicture(Picture picture) {
    picture_ = std::move(picture);
    changed();
}

ScreenTimer::ScreenTimer(Clock& clock, const ControlDesign& design, int order)
    : clock_(clock), name_(design.name), index_(design.index), interval_(design.interval),
      enabled_(design.enabled), order_(order) {
    if (enabled_) restart();
}

void ScreenTimer::restart() {
    due_ = clock_.now() + interval_;
}

void ScreenTimer::setEnabled(bool enabled) {
    if (enabled && !enabled_) {
        enabled_ = true;
        restart();
    } else if (!enabled) {
        enabled_ = false;
    }
}

// There is no check for an equal value, so setting the same interval again still restarts a
// running countdown.
void ScreenTimer::setInterval(int interval) {
    interval_ = interval;
    if (enabled_) restart();
}

// Counting from the due time keeps ticks from drifting. Due at 1000 with interval 100, a tick
// fired at 1030 sets 1100; fired at 1350, it sets 1450.
void ScreenTimer::tickFired(int64_t now) {
    int64_t next = due_ + interval_;
    due_ = next > now ? next : now + interval_;
}

} // namespace zarnavel
