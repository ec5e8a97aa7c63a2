// A click lands on what the child sees: no part of any button of the course is given away to a control that
// gives the child nothing to click (one that shows nothing and is no button, or a transparent label that
// answers no click, whose words let the button show between them), on every screen as it opens and, on the
// quizzes, after スタート, after an answer and once a game has ended.
#include "app/all_screens.h"
#include "art/keys.h"
#include "host/headless/harness.h"
#include "lessons/listening_quiz/score_tally.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zarnavel {
namespace {

std::string nameOf(const Control& control) {
    return control.index() < 0 ? control.name()
                               : control.name() + "(" + std::to_string(control.index()) + ")";
}

bool givesNothingToClick(const Control& control) {
    if (control.kind() == Kind::Label && !control.opaque() && !control.answersMouse()) return true;
    return control.showsNothing() && !control.handCursor();
}

// Each button's pixels that a click would give to a control that gives nothing to click, one line per pair.
// Only where such a control meets the button can a click go to it, so only there is it tried.
std::vector<std::string> areasLost(const Window& window) {
    std::vector<std::string> lost;
    for (const auto& button : window.controls()) {
        const Rect& r = button->rect();
        if (!button->visible() || !button->handCursor() || r.width <= 0 || r.height <= 0) continue;
        std::vector<char> tried(static_cast<size_t>(r.width) * r.height, 0);
        std::map<std::string, int> takenBy;
        for (const auto& other : window.controls()) {
            const Rect& o = other->rect();
            if (other == button || !other->visible() || !givesNothingToClick(*other) || !r.overlaps(o))
                continue;
            for (int y = std::max(r.top, o.top); y < std::min(r.top + r.height, o.top + o.height); ++y)
                for (int x = std::max(r.left, o.left); x < std::min(r.left + r.width, o.left + o.width);
                     ++x) {
                    char& seen = tried[static_cast<size_t>(y - r.top) * r.width + (x - r.left)];
                    if (seen) continue;
                    seen = 1;
                    const Control* at = window.controlAt(x, y);
                    if (at && at != button.get() && givesNothingToClick(*at)) ++takenBy[nameOf(*at)];
                }
        }
        for (const auto& [taker, pixels] : takenBy)
            lost.push_back(nameOf(*button) + " gives " + std::to_string(pixels) + " of its " +
                           std::to_string(r.width * r.height) + " px to " + taker);
    }
    return lost;
}

bool isStartButton(const Control& control) {
    const Picture& p = control.picture();
    return control.visible() && control.handCursor() &&
           ((p.source == Picture::Source::Design && p.name == art::startFace()) ||
            (p.source == Picture::Source::File && p.name == "\\hako\\start.jpg"));
}

// ストップ and リセット end a game without a result.
bool endsWithoutAResult(const Control& control) {
    const Picture& p = control.picture();
    if (p.source == Picture::Source::Design) return p.name == art::stopFace() || p.name == art::resetFace();
    return p.source == Picture::Source::File &&
           (p.name.starts_with("\\hako\\stop") || p.name.starts_with("\\hako\\reset"));
}

const Control* startButtonOf(const Window& window) {
    for (const auto& control : window.controls())
        if (isStartButton(*control)) return control.get();
    return nullptr;
}

// The close button of a lesson lies at the top right and would leave it.
bool isCloseButton(const Control& control) {
    return control.rect().left == 944 && control.rect().top == 8;
}

class ClicksLand : public ::testing::Test {
  protected:
    ClicksLand() { registerAllScreens(h.runtime()); }

    void expectNothingLost(std::string_view id, const std::string& moment) {
        const Screen* screen = h.runtime().find(id);
        if (!screen->isOpen() || h.front() != id) return; // it has handed over to another screen
        for (const std::string& line : areasLost(*screen->window()))
            ADD_FAILURE() << id << ", " << moment << ": " << line;
    }
    void reopen(std::string_view id) {
        if (Screen* screen = h.runtime().find(id); screen->isOpen()) h.runtime().closeScreen(*screen);
        h.show(id);
    }
    // Every answer a child can give once a game runs: any button but スタート and the close button.
    std::vector<std::pair<std::string, int>> answersOn(std::string_view id) {
        std::vector<std::pair<std::string, int>> answers;
        for (const auto& control : h.runtime().find(id)->window()->controls())
            if (control->handCursor() && !isStartButton(*control) && !isCloseButton(*control))
                answers.emplace_back(control->name(), control->index());
        return answers;
    }
    bool gameEnded(std::string_view id) {
        for (const auto& control : h.runtime().find(id)->window()->controls())
            if (control->visible() && control->kind() == Kind::Label &&
                (control->caption() == ResultBanner::kWon || control->caption() == ResultBanner::kLost))
                return true;
        return false;
    }
    void start(std::string_view id) {
        const Control* start = startButtonOf(*h.runtime().find(id)->window());
        ASSERT_NE(start, nullptr) << id << " has no スタート";
        h.click(start->name(), start->index());
    }

    headless::Harness h;
};

TEST_F(ClicksLand, OnEveryButtonOfEveryScreenAsItOpens) {
    for (const std::string& id : h.runtime().screenIds()) {
        reopen(id);
        expectNothingLost(id, "as it opens");
    }
}

// Each answer in a game of its own.
TEST_F(ClicksLand, OnEveryButtonOfEveryQuizAfterStartAndAfterAnAnswer) {
    std::set<std::string> quizzes;
    for (const std::string& id : h.runtime().screenIds()) {
        if (!id.ends_with("トライ")) continue;
        quizzes.insert(id);
        reopen(id);
        start(id);
        expectNothingLost(id, "after スタート");
        for (const auto& [name, index] : answersOn(id)) {
            reopen(id);
            start(id);
            auto point = h.pressPoint(name, index);
            if (!point) continue;
            h.clickAt(point->first, point->second);
            expectNothingLost(id, "after a click on " + name +
                                      (index < 0 ? "" : "(" + std::to_string(index) + ")"));
        }
    }
    for (const char* quiz : {"すうじトライ", "おおもじトライ", "こもじトライ", "こたえるトライ"})
        EXPECT_TRUE(quizzes.contains(quiz)) << quiz;
}

// A game played to its end by answering each button but ストップ and リセット in turn, with time for each
// answer to be judged (and for a timed quiz's clock to run out): the result banner shows its words over the
// buttons.
TEST_F(ClicksLand, OnEveryButtonOfEveryQuizOnceAGameHasEnded) {
    for (const std::string& id : h.runtime().screenIds()) {
        if (!id.ends_with("トライ")) continue;
        reopen(id);
        start(id);
        auto answers = answersOn(id);
        std::erase_if(answers, [&](const auto& answer) {
            return endsWithoutAResult(h.control(answer.first, answer.second));
        });
        for (size_t round = 0; round < 400 && h.front() == id && !gameEnded(id); ++round) {
            if (!answers.empty()) {
                const auto& [name, index] = answers[round % answers.size()];
                if (auto point = h.pressPoint(name, index)) h.clickAt(point->first, point->second);
            }
            h.advance(2000);
        }
        if (h.front() != id || !gameEnded(id)) {
            ADD_FAILURE() << id << ": no game played to its end";
            continue;
        }
        expectNothingLost(id, "once its game has ended");
    }
}

} // namespace
} // namespace zarnavel
