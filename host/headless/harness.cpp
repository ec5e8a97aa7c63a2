/*
 * Drives a Runtime on a virtual clock, with recording sound and pictures and fake display modes,
 * so a test can act as the user and read back what happened. A mouse action by name finds the
 * control on the front screen, picks a point where clicks land on it and passes that point to the
 * runtime; the check set through afterEach then runs. Waiting moves the clock from one due timer
 * to the next. Hooks set in the constructor fill the logs that the reading methods filter. Looking
 * up a control or timer that is not there throws std::logic_error, so a misspelt name fails the
 * test.
 */
#include "host/headless/harness.h"

#include "host/label_style.h"

#include <algorithm>
#include <stdexcept>

namespace zarnavel::headless {

Harness::Harness(std::string install) : install_(std::move(install)) {
    runtime_ = std::make_unique<Runtime>(clock_, audio_, pictures_, install_);
    runtime_->setDisplayModes(&displayModes_);
    runtime_->onPlayerCommand([this](const Screen& screen, const PlayerCommand& command) {
        // Filled by position, in the order of HeardCommand's fields. The last three are all bool,
        // so swapping them there would still compile and mix up the answers.
        heard_.push_back({screen.id(), command.word, relativeName(command.fileName), command.after,
                          clock_.now(), command.deviceType, command.notify, command.wait, command.shareable});
    });
    runtime_->onPictureLoad(
        [this](const Screen&, const std::string& name, bool) { picturesAsked_.push_back(name); });
}

// Under /opt/zarnavel, the path /opt/zarnavel/ongen/top.wav becomes \ongen\top.wav. A path outside
// the folder comes back unchanged, an empty one too.
std::string Harness::relativeName(const std::string& path) const {
    // A root folder keeps its separator.
    std::string prefix = install_.ends_with('/') ? install_ : install_ + "/";
    // The separator ending the prefix keeps a sibling such as /opt/zarnavel2/top.wav from passing
    // as a file of the install folder.
    if (!path.starts_with(prefix)) return path;
    std::string rest = "/" + path.substr(prefix.size());
    for (char& c : rest)
        if (c == '/') c = '\\';
    return rest;
}

void Harness::show(std::string_view id) {
    if (!runtime_->showScreen(id)) throw std::logic_error("no such screen: " + std::string(id));
}

std::string Harness::front() const {
    Screen* screen = runtime_->front();
    return screen ? screen->id() : std::string();
}

// An id the runtime does not find answers false, where controlOn would throw.
bool Harness::isOpen(std::string_view id) const {
    Screen* screen = runtime_->find(id);
    return screen && screen->isOpen();
}

Screen& Harness::frontScreen() const {
    Screen* screen = runtime_->front();
    if (!screen) throw std::logic_error("no screen is open");
    return *screen;
}

const Control& Harness::controlOn(std::string_view id, const std::string& name, int index) const {
    Screen* screen = runtime_->find(id);
    if (!screen || !screen->window()) throw std::logic_error("screen is not open: " + std::string(id));
    Control* found = screen->window()->findControl(name, index);
    if (!found) throw std::logic_error("no control " + name + " on " + std::string(id));
    return *found;
}

const Control& Harness::control(const std::string& name, int index) const {
    return controlOn(frontScreen().id(), name, index);
}

const ScreenTimer& Harness::timer(const std::string& name, int index) const {
    ScreenTimer* found = frontScreen().window()->findTimer(name, index);
    if (!found) throw std::logic_error("no timer " + name);
    return *found;
}

namespace {

std::string describe(const Picture& p) {
    switch (p.source) {
    case Picture::Source::None:
        return "";
    case Picture::Source::Design:
        return "design:" + p.name;
    case Picture::Source::File:
        return p.name;
    }
    return "";
}

} // namespace

std::string Harness::picture(const std::string& name, int index) const {
    return describe(control(name, index).picture());
}

std::string Harness::background() const {
    return describe(frontScreen().window()->background());
}

const std::vector<Dot>& Harness::dots() const {
    return frontScreen().window()->dots();
}

std::string Harness::caption(const std::string& name, int index) const {
    return control(name, index).caption();
}
bool Harness::visible(const std::string& name, int index) const {
    return control(name, index).visible();
}
Rect Harness::rect(const std::string& name, int index) const {
    return control(name, index).rect();
}

bool Harness::captionFits(const std::string& name, int index) const {
    const Control& label = control(name, index);
    if (label.kind() != Kind::Label) throw std::logic_error("control " + name + " is not a label");
    return art::labelFits(labelStyle(label), label.rect().width, label.rect().height);
}

std::optional<std::pair<int, int>> Harness::pressPoint(const std::string& name, int index) const {
    return pressPoint(control(name, index));
}

// The target must belong to the front screen's window: the walk below knows it by address, and
// with a control from elsewhere the whole window would count as lying above it.
std::optional<std::pair<int, int>> Harness::pressPoint(const Control& target) const {
    const Window& window = *frontScreen().window();
    const Rect& r = target.rect();
    if (!target.takesClicks() || r.width <= 0 || r.height <= 0) return std::nullopt;
    const std::pair centre{r.left + r.width / 2, r.top + r.height / 2};
    // What lies above it, takes clicks and meets it; where none does, every point of it is its own. A point
    // of it lands on it exactly where none of these holds the point, as `Window::controlAt` would find.
    std::vector<Rect> covers;
    // The controls run from front to back, so the walk can stop at the target: what follows lies
    // behind it and cannot take its clicks.
    for (const auto& control : window.controls()) {
        if (control.get() == &target) break;
        if (control->takesClicks() && r.overlaps(control->rect())) covers.push_back(control->rect());
    }
    if (covers.empty()) return centre;
    auto lands = [&](std::pair<int, int> p) {
        return std::ranges::none_of(covers, [&](const Rect& c) { return c.contains(p.first, p.second); });
    };
    // A grid over it, edges included, gives the part of it that clicks land on, and the middle of that part.
    constexpr int kSteps = 16;
    std::vector<std::pair<int, int>> own;
    long sumX = 0, sumY = 0;
    for (int j = 0; j <= kSteps; ++j)
        for (int i = 0; i <= kSteps; ++i) {
            // Width less one puts the last step on the last column inside: with left 10 and width
            // 33, i = 16 gives 10 + 32 * 16 / 16 = 42. Below 17 pixels some columns repeat and
            // weigh more in the average.
            std::pair p{r.left + (r.width - 1) * i / kSteps, r.top + (r.height - 1) * j / kSteps};
            if (!lands(p)) continue;
            own.push_back(p);
            sumX += p.first;
            sumY += p.second;
        }
    if (own.empty()) return std::nullopt;
    const auto n = static_cast<long>(own.size());
    const std::pair middle{static_cast<int>(sumX / n), static_cast<int>(sumY / n)};
    // The average of the free points may itself be covered: when something hides just the centre,
    // they form a ring and their mean falls in the hole. The nearest free point then stands in.
    if (lands(middle)) return middle;
    auto distance = [&](std::pair<int, int> p) {
        long dx = p.first - middle.first, dy = p.second - middle.second;
        return dx * dx + dy * dy;
    };
    // The list is not empty here, so there is a minimum to dereference. Among equally near points
    // the first wins: the topmost, then the leftmost, as the grid was filled row by row.
    return *std::ranges::min_element(own, {}, distance);
}

std::pair<int, int> Harness::pointOf(const std::string& name, int index) const {
    auto point = pressPoint(name, index);
    if (!point) throw std::logic_error("control " + name + " cannot be reached by the mouse");
    return *point;
}

bool Harness::inFrontOf(const std::string& upper, const std::string& lower) const {
    const Control* a = &control(upper);
    const Control* b = &control(lower);
    // Whichever of the two comes first from the front decides; the same control named twice gives
    // true.
    for (const auto& c : frontScreen().window()->controls()) {
        if (c.get() == a) return true;
        if (c.get() == b) return false;
    }
    return false;
}

bool Harness::reachable(const std::string& name, int index) const {
    return pressPoint(name, index).has_value();
}

void Harness::press(const std::string& name, int index, int button) {
    auto [x, y] = pointOf(name, index);
    pressAt(x, y, button);
}

// Looks the point up afresh: if the press moved or partly covered the control, this aims at where
// it can be reached now, and throws if it no longer can.
void Harness::release(const std::string& name, int index, int button) {
    auto [x, y] = pointOf(name, index);
    releaseAt(x, y, button);
}

// One point serves both halves. The press may move the control or change the front screen, and a
// second lookup would then aim elsewhere or throw.
void Harness::click(const std::string& name, int index) {
    auto [x, y] = pointOf(name, index);
    clickAt(x, y);
}

void Harness::pressAt(int x, int y, int button) {
    runtime_->mouseDown(x, y, button);
    stepped();
}
void Harness::releaseAt(int x, int y, int button) {
    runtime_->mouseUp(x, y, button);
    stepped();
}
void Harness::clickAt(int x, int y) {
    pressAt(x, y, LeftButton);
    releaseAt(x, y, LeftButton);
}
void Harness::move(int x, int y, int buttons) {
    runtime_->mouseMove(x, y, buttons);
    stepped();
}

// A tick due exactly at the target time still runs. With ticks due at 400, 800 and 1200, advancing
// from 0 to 1000 stops at 400 and 800, then sets the clock to 1000.
void Harness::advanceTo(int64_t at) {
    while (!runtime_->ended()) {
        int64_t due = runtime_->nextDue();
        if (due > at) break;
        // A timer already overdue fires at the present time, as the clock must not run backwards.
        clock_.set(std::max(due, clock_.now()));
        runtime_->runDueTimers();
        stepped();
    }
    // Covers what is left of the wait after the last tick, or after the runtime has ended.
    if (clock_.now() < at) clock_.set(at);
}

void Harness::advance(int64_t ms) {
    advanceTo(clock_.now() + ms);
}

std::vector<HeardCommand> Harness::commands(std::string_view screen) const {
    std::vector<HeardCommand> out;
    for (const HeardCommand& c : heard_)
        if (screen.empty() || c.screen == screen) out.push_back(c);
    return out;
}

std::vector<std::string> Harness::words(std::string_view screen) const {
    std::vector<std::string> out;
    for (const HeardCommand& c : commands(screen))
        out.push_back(c.word);
    return out;
}

// A play after a refused open comes out as an empty string, because the voice then holds no path.
std::vector<std::string> Harness::voiceFiles(std::string_view what) const {
    std::vector<std::string> out;
    for (const VoiceEvent& e : audio_.events())
        if (e.what == what) out.push_back(relativeName(e.path));
    return out;
}

std::vector<std::string> Harness::played() const {
    return voiceFiles("play");
}

std::vector<std::string> Harness::opened() const {
    return voiceFiles("open");
}

// The clock, the open screens and the recorded display mode calls stay as they are.
void Harness::clearLog() {
    heard_.clear();
    audio_.clear();
    pictures_.clear();
    picturesAsked_.clear();
}

// Aims at the middle of the k-th of n equal slots, away from rounding at the edges: k = 3 of n = 4
// gives 2.5 / 4 = 0.625. k must lie in 1 to n for the draw to stay within [0, 1).
void Harness::scriptIndex(int k, int n) {
    scriptDraws({(k - 1 + 0.5) / n});
}

} // namespace zarnavel::headless
