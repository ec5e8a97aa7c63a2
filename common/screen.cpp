/*
 * Connects a screen's handlers to its open window and to the runtime. Runtime calls the deliver
 * methods, which look handlers up by control or timer name; the handlers then act through the
 * helpers here, which pass the work on to the window, its player or the runtime. A control array
 * shares one handler per event and tells its members apart by the index in EventArgs. Helpers that
 * need a window or a runtime throw std::logic_error when there is none.
 */
#include "common/screen.h"

#include "common/asset_path.h"
#include "common/runtime.h"
#include "common/window.h"

#include <stdexcept>

namespace zarnavel {

// An event without a handler is dropped silently.
void Screen::deliver(Event event, const Control& control, const EventArgs& args) {
    auto it = handlers_.find({control.name(), event});
    if (it != handlers_.end()) it->second(args);
}

// Runtime::showScreen hands this test to the window; one handler of the three kinds is enough.
bool Screen::handlesMouse(const std::string& control) const {
    for (Event event : {Event::MouseDown, Event::MouseUp, Event::Click})
        if (handlers_.contains({control, event})) return true;
    return false;
}

void Screen::handlersChanged() {
    // Without a window there is nothing to update, since the next one is given handlesMouse when
    // it is made.
    if (window_) window_->handlersChanged();
}

void Screen::deliverTick(const ScreenTimer& timer) {
    auto it = tickHandlers_.find(timer.name());
    if (it != tickHandlers_.end()) it->second(EventArgs{.index = timer.index()});
}

void Screen::deliverMouseMove(const EventArgs& args) {
    if (mouseMoveHandler_) mouseMoveHandler_(args);
}

// The counter is held by reference, so it must outlive the handler. It goes up before the step:
// from 0, the first tick passes 1. A step that sets it back to 0 makes the next tick pass 1 again.
void Screen::onStepTick(std::string timerName, int& counter, std::function<void(int)> step) {
    onTick(std::move(timerName), [&counter, step = std::move(step)] {
        ++counter;
        step(counter);
    });
}

void Screen::onOneShot(std::string timerName, OneShotStop stop, std::function<void()> step) {
    // timerName is copied, not moved, because the lambda captures it within the same call and the
    // order of arguments is not fixed.
    onTick(timerName, [this, timerName, stop, step = std::move(step)] {
        // The timer that ticked, even when the step closes this screen and shows it again.
        ScreenTimer& own = timer(timerName);
        // Stopping first lets the step enable the timer again for another run.
        if (stop == OneShotStop::BeforeStep) own.setEnabled(false);
        step();
        // Stopping last overrides whatever the step did to the timer. A step that throws, as
        // endProgram does, skips this line.
        if (stop == OneShotStop::AfterStep) own.setEnabled(false);
    });
}

// The pressed name is worked out once, at registration. Without restoreOnMouseUp the pressed
// picture stays until other code changes it.
void Screen::addPictureButton(std::string control, std::string plain, bool restoreOnMouseUp) {
    onMouseDown(control, [this, control, pressed = pressedPicture(plain)](const EventArgs& e) {
        showPicture(image(control, e.index), pressed);
    });
    if (restoreOnMouseUp)
        onMouseUp(control, [this, control, plain](const EventArgs& e) {
            showPicture(image(control, e.index), plain);
        });
}

void Screen::addBackButton(std::string control, std::string parent, BackButtonStyle style) {
    addPictureButton(control, "\\hako\\tojiru.jpg", style.restoreOnMouseUp);
    // Click follows MouseUp, so a restored picture is back before the screen leaves. The stop word
    // is copied into a string because the handler outlives this call.
    onClick(control, [this, parent, stop = std::string(style.stopWord)] { leaveTo(parent, stop); });
}

// Still succeeds in the rest of a handler that has closed its own screen, as window_ is cleared
// only after the outermost dispatch.
Window& Screen::openWindow() const {
    if (!window_) throw std::logic_error("screen " + id_ + " has no open window");
    return *window_;
}

Control& Screen::control(const std::string& name, int index, Kind kind) const {
    Control* found = openWindow().findControl(name, index);
    // A control of another kind counts as missing, so image() cannot hand out a label.
    if (!found || found->kind() != kind)
        throw std::logic_error("screen " + id_ + " has no such control: " + name +
                               (index >= 0 ? "(" + std::to_string(index) + ")" : ""));
    return *found;
}

Control& Screen::image(const std::string& name, int index) const {
    return control(name, index, Kind::Image);
}
Control& Screen::label(const std::string& name, int index) const {
    return control(name, index, Kind::Label);
}
Control& Screen::pictureBox(const std::string& name, int index) const {
    return control(name, index, Kind::PictureBox);
}

ScreenTimer& Screen::timer(const std::string& name, int index) const {
    ScreenTimer* found = openWindow().findTimer(name, index);
    if (!found) throw std::logic_error("screen " + id_ + " has no such timer: " + name);
    return *found;
}

SoundPlayer& Screen::player() const {
    return openWindow().player();
}

Runtime& Screen::runtime() const {
    // Runtime::add sets runtime_, so a screen's constructor cannot use the helpers that need it.
    if (!runtime_) throw std::logic_error("screen " + id_ + " is not part of a program");
    return *runtime_;
}

bool Screen::showScreen(std::string_view id) {
    return runtime().showScreen(id);
}
void Screen::closeScreen() {
    runtime().closeScreen(*this);
}
void Screen::endProgram() {
    runtime().endProgram();
}

// The target is shown, load step included, before this screen closes. If it cannot be shown, this
// screen stays open, though its sound has already been stopped.
void Screen::leaveTo(std::string_view target, std::string_view stopWord) {
    if (!stopWord.empty()) stopSound(stopWord);
    if (showScreen(target)) closeScreen();
}

void Screen::playEntrySound(std::string_view relative, std::string_view playWord) {
    SoundPlayer& p = player();
    p.DeviceType = "WaveAudio";
    p.Notify = false;
    p.Wait = true;
    p.Shareable = false;
    playSound(relative, {.play = playWord});
}

// The player is reused, so the close word goes first to let go of the earlier sound, and FileName
// is set before the open word.
void Screen::playSound(std::string_view relative, CommandWords words) {
    SoundPlayer& p = player();
    p.FileName = assetPath(relative);
    p.Command(words.close);
    p.Command(words.open);
    p.Command(words.play);
}

void Screen::stopSound(std::string_view word) {
    player().Command(word);
}

std::string Screen::installFolder() const {
    return runtime().installFolder();
}

std::string Screen::assetPath(std::string_view relative) const {
    return joinAssetPath(runtime().installFolder(), relative);
}

void Screen::showPicture(Control& image, std::string_view relative) {
    runtime().loadPicture(image, relative);
}

void Screen::clearPicture(Control& image) {
    // Goes straight to the control, so the picture watcher hears nothing of it.
    image.setPicture(Picture{});
}

void Screen::showBackground(std::string_view relative) {
    // Called for its exception alone: without a window, Runtime::loadBackground would return
    // silently.
    openWindow();
    runtime().loadBackground(*this, relative);
}

void Screen::drawDot(int x, int y, int width, Color color) {
    openWindow().drawDot(Dot{x, y, width, color});
}
void Screen::clearSurface() {
    openWindow().clearSurface();
}

// Screens share the runtime's one generator, so a draw here moves on the sequence that the others
// see.
int Screen::randomIndex(int n) {
    return runtime().random().randomIndex(n);
}
int Screen::randomBelow(int n) {
    return runtime().random().randomBelow(n);
}
int Screen::distinctDraw(int n, const std::function<bool(int)>& rejected) {
    return runtime().random().distinctDraw(n, rejected);
}

DisplayModeCalls& Screen::displayModes() {
    return runtime().displayModes();
}

// Puts "on" before the last dot: "\hako\tojiru.jpg" gives "\hako\tojiruon.jpg". A name without a
// dot gets it at the end.
std::string pressedPicture(std::string_view plain) {
    std::string name(plain);
    auto dot = name.rfind('.');
    if (dot == std::string::npos) return name + "on";
    return name.insert(dot, "on");
}

} // namespace zarnavel
