/*
 * Turns timer ticks into mouth pictures. tick() raises the counter, names a frame from it and asks
 * isLast first; an ordinary frame goes through the schedule to show(), while the last one shows
 * the rest picture and disables the timer. The counter belongs to the caller and is held by
 * reference, so it must outlive the MouthFlap.
 */
#include "lessons/picture/mouth_flap.h"

#include "common/window.h"

namespace zarnavel {

std::function<MouthShape(int)> scheduleTable(std::initializer_list<std::pair<const int, MouthShape>> frames) {
    return [table = std::map<int, MouthShape>(frames)](int frame) {
        auto it = table.find(frame);
        return it == table.end() ? MouthShape::Unchanged : it->second;
    };
}

std::function<MouthShape(int)> scheduleByParity(MouthShape odd, MouthShape even) {
    return [odd, even](int frame) { return frame % 2 != 0 ? odd : even; };
}

std::function<bool(int)> lastFrame(int frame) {
    return [frame](int f) { return f == frame; };
}

FlapTarget fixedTarget(Screen& screen, std::string name, int index) {
    // Looked up afresh at each call, so no stale Control pointer is kept; without a window the
    // result is null and show() does nothing. The screen is captured by reference and must outlive
    // the target.
    return [&screen, name = std::move(name), index]() -> Control* {
        Window* window = screen.window();
        return window ? window->findControl(name, index) : nullptr;
    };
}

MouthFlap::MouthFlap(Screen& screen, int& counter, MouthFlapConfig config)
    : ScreenPart(screen), counter_(counter), config_(std::move(config)) {}

void MouthFlap::start(bool zeroCounter, FlapRestart restart) {
    if (zeroCounter) counter_ = 0;
    ScreenTimer& t = timer(config_.timer);
    if (restart == FlapRestart::StopFirst) t.setEnabled(false);
    t.setEnabled(true);
}

void MouthFlap::tick() {
    // With the counter at 9, BeforeIncrement names frame 9 and AfterIncrement frame 10; either way
    // the counter becomes 10, unless the last frame zeroes it. alsoAtFrame runs after that and
    // sees the new count.
    int before = counter_;
    counter_ = before + 1;
    int frame = config_.count == FrameCount::BeforeIncrement ? before : before + 1;
    if (config_.isLast && config_.isLast(frame)) {
        show(config_.rest);
        if (config_.zeroAtEnd) counter_ = 0;
        timer(config_.timer).setEnabled(false);
    } else {
        showFrame(frame);
    }
    if (config_.alsoAtFrame) config_.alsoAtFrame(frame);
}

void MouthFlap::showFrame(int frame) {
    if (config_.schedule) show(config_.schedule(frame));
}

void MouthFlap::stop() {
    timer(config_.timer).setEnabled(false);
    show(config_.rest);
}

void MouthFlap::show(MouthShape shape) {
    if (shape == MouthShape::Unchanged) return;
    Control* target = config_.target ? config_.target() : nullptr;
    if (!target) return;
    if (config_.pictureOf)
        showPicture(*target, config_.pictureOf(shape));
    else
        showPicture(*target, shape == MouthShape::Open ? config_.open : config_.closed);
}

} // namespace zarnavel
