// What the hill-race tests share: the eight races with their course menus, scripted questions and readings of
// the slots, the hill and what was heard.
#pragma once

#include "lessons/hill_race/hill_race_quiz.h"
#include "lessons/hill_race/hill_race_register.h"
#include "lessons/listening_quiz/tests/quiz_fixture.h"
#include "shell/title_register.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarnavel::testing {

/// Each race's facts as the tests expect them.
struct Race {
    const char* id;
    const char* menu;
    const char* folder;
    int items;
    bool markers;
};

inline constexpr Race kRaces[] = {
    {"be1トライ", "ビーどうし", "\\be-1\\", 81, true},
    {"be2トライ", "ビーどうし", "\\be-2\\", 81, true},
    {"いっぱん1トライ", "いっぱんどうし", "\\ippan-1\\", 81, true},
    {"いっぱん2トライ", "いっぱんどうし", "\\ippan-2\\", 81, true},
    {"wh1トライ", "なにどこ", "\\wh-1\\", 26, false},
    {"wh2トライ", "なにどこ", "\\wh-2\\", 26, false},
    {"たんご1トライ", "word2", "\\tango1try\\", 35, false},
    {"たんご2トライ", "word2", "\\sonota\\", 47, false},
};

inline const Race& raceNamed(std::string_view id) {
    for (const Race& r : kRaces)
        if (r.id == id) return r;
    throw std::logic_error("no race " + std::string(id));
}

class RaceFixture {
  public:
    explicit RaceFixture(std::string_view id = "be1トライ") {
        h.add(registerTitleAndMenus);
        h.add(registerHillRaces);
        enter(id);
    }
    /// Shows a race with an empty log.
    void enter(std::string_view id) {
        race = &raceNamed(id);
        quiz_ = &dynamic_cast<const HillRaceQuiz&>(*h.runtime().find(id));
        h.show(id);
        clearLog();
    }
    void clearLog() {
        h.clearLog();
        since = h.now();
    }
    const HillRaceQuiz& quiz() const { return *quiz_; }
    const RaceItem& item(int k) const { return quiz().item(k); }

    /// The next question: its answer, the slot that holds it and its four wrong items, each drawn at once.
    void next(int answer, int rightSlot, std::array<int, 4> wrong) {
        h.scriptIndex(answer, race->items);
        h.scriptIndex(rightSlot, HillRaceQuiz::kSlots);
        for (int w : wrong)
            h.scriptIndex(w, race->items);
    }
    /// The same, with the first four items after the answer (wrapping round) whose texts differ from it.
    void next(int answer, int rightSlot) {
        std::array<int, 4> wrong{};
        std::vector<std::string_view> texts{item(answer).choice};
        size_t found = 0;
        for (int k = answer % race->items + 1; found < wrong.size(); k = k % race->items + 1) {
            if (std::ranges::find(texts, item(k).choice) != texts.end()) continue;
            texts.push_back(item(k).choice);
            wrong[found++] = k;
        }
        next(answer, rightSlot, wrong);
    }
    void start(int answer, int rightSlot) {
        next(answer, rightSlot);
        h.click("Image8");
    }
    void start(int answer, int rightSlot, std::array<int, 4> wrong) {
        next(answer, rightSlot, wrong);
        h.click("Image8");
    }
    /// A click on the slot's picture (or its text).
    void choose(int slot, bool onText = false) {
        h.click(onText ? HillRaceQuiz::slotText(slot) : HillRaceQuiz::slotPicture(slot));
    }
    /// Answers (right or wrong) and waits for the next question, which asks `nextAnswer` in slot 1.
    void answerAndWait(int slot, int nextAnswer) {
        next(nextAnswer, 1);
        int64_t clicked = h.now();
        choose(slot);
        h.advanceTo(clicked + 2000);
    }

    /// The five slots' texts, pictures and markers ('?' question, 'x' negative, '.' none).
    Strings texts() const {
        Strings out;
        for (int s = 1; s <= HillRaceQuiz::kSlots; ++s)
            out.push_back(h.caption(HillRaceQuiz::slotText(s)));
        return out;
    }
    Strings pictures() const {
        Strings out;
        for (int s = 1; s <= HillRaceQuiz::kSlots; ++s)
            out.push_back(h.picture(HillRaceQuiz::slotPicture(s)));
        return out;
    }
    std::string markers() const {
        std::string out;
        for (int s = 1; s <= HillRaceQuiz::kSlots; ++s) {
            bool question = race->markers && h.visible("Label" + std::to_string(6 + s));
            bool negative = race->markers && h.visible("Label" + std::to_string(11 + s));
            out += question && negative ? '!' : question ? '?' : negative ? 'x' : '.';
        }
        return out;
    }
    /// The steps whose figure shows: one while a race runs, none after Reset.
    std::vector<int> shownSteps() const {
        std::vector<int> steps;
        for (int step = 0; step <= HillRaceQuiz::kGoalStep; ++step)
            if (h.visible(HillRaceQuiz::figure(step))) steps.push_back(step);
        return steps;
    }
    std::string file(int n, const char* extension) const {
        return std::string(race->folder) + std::to_string(n) + extension;
    }
    /// The sounds started since the log was cleared, with their times from then.
    std::vector<Heard> heard() const {
        std::vector<Heard> out;
        for (const Heard& s : testing::heard(h))
            out.push_back({s.file, s.at - since});
        return out;
    }
    Strings played() const { return h.played(); }
    /// Lets time pass up to `ms` after the log was cleared.
    void at(int64_t ms) { h.advanceTo(since + ms); }
    std::vector<std::string> runningTimers() const {
        std::vector<std::string> on;
        for (const char* t : {"Timer1", "Timer2", "Timer3"})
            if (h.timer(t).enabled()) on.push_back(t);
        return on;
    }

    headless::Harness h;
    const Race* race = nullptr;
    int64_t since = 0;

  private:
    const HillRaceQuiz* quiz_ = nullptr;
};

} // namespace zarnavel::testing
