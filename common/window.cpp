/*
 * Builds an open screen's controls and timers from its design rows, then serves lookups, hit tests
 * and surface drawing. The two vectors own the objects and the maps hold plain pointers to them,
 * so both must change together. Surface changes go through touch, which raises a counter that
 * lives outside the window, and the surface stamp is a copy of that counter.
 */
#include "common/window.h"

#include <stdexcept>

namespace zarnavel {

Window::Window(const ScreenDesign& design, Clock& clock, std::unique_ptr<SoundPlayer> player,
               uint64_t& revision, MouseHandled mouseHandled)
    : backColor_(design.backColor), backgroundWidth_(design.backgroundWidth),
      backgroundHeight_(design.backgroundHeight), player_(std::move(player)), revision_(revision),
      mouseHandled_(std::move(mouseHandled)) {
    if (!design.backgroundPicture.empty())
        background_ = Picture{Picture::Source::Design, design.backgroundPicture, nullptr};
    int order = 0;
    for (const ControlDesign& row : design.controls) {
        Key key{row.name, row.index};
        // Controls and timers share one set of keys, so a timer cannot reuse a control's name and
        // index; the same name with another index is accepted.
        if (controlIndex_.contains(key) || timerIndex_.contains(key))
            throw std::logic_error("design names a control twice: " + row.name);
        if (row.kind == Kind::Timer) {
            // Only timers use up order numbers: rows Image, Timer, Label, Timer give the timers 0
            // and 1.
            timers_.push_back(std::make_unique<ScreenTimer>(clock, row, order++));
            timerIndex_[key] = timers_.back().get();
        } else {
            controls_.push_back(std::make_unique<Control>(*this, row));
            controlIndex_[key] = controls_.back().get();
        }
    }
    handlersChanged();
    clearSurface(); // a surface of its own, with a stamp no other window has
}

void Window::handlersChanged() {
    // Read once here, as every hit test asks it of every control under the point.
    for (const auto& control : controls_)
        control->answersMouse_ = mouseHandled_ && mouseHandled_(control->name());
}

Control* Window::findControl(const std::string& name, int index) const {
    auto it = controlIndex_.find({name, index});
    return it == controlIndex_.end() ? nullptr : it->second;
}

ScreenTimer* Window::findTimer(const std::string& name, int index) const {
    auto it = timerIndex_.find({name, index});
    return it == timerIndex_.end() ? nullptr : it->second;
}

Control* Window::controlAt(int x, int y) const {
    for (const auto& control : controls_)
        if (control->rect().contains(x, y) && control->takesClicks()) return control.get();
    return nullptr;
}

void Window::drawDot(Dot dot) {
    dots_.push_back(dot);
    touch();
}

void Window::clearSurface() {
    dots_.clear();
    touch();
    // Must follow touch: with the counter at 7, touch makes it 8 and the stamp becomes 8. Copying
    // first could repeat a stamp already given out.
    surfaceStamp_ = revision_;
}

void Window::setBackground(Picture picture) {
    background_ = std::move(picture);
    clearSurface();
}

} // namespace zarnavel
