// What the yes/no drill tests share: both drills with their course menus, scripted items, answers by code
// and readings of what the child sees and hears, with times.
#pragma once

#include "common/window.h"
#include "host/headless/harness.h"
#include "lessons/listening_quiz/tests/quiz_fixture.h"
#include "lessons/sentences/sentences_register.h"
#include "lessons/sentences/yes_no_drills.h"
#include "shell/title_register.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zarnavel::testing {

inline const YesNoDrill& drillNamed(std::string_view id) {
    for (const YesNoDrill& d : yesNoDrills())
        if (d.id == id) return d;
    throw std::logic_error("no drill " + std::string(id));
}

class DrillFixture {
  public:
    explicit DrillFixture(std::string_view id = "yesnoトライ") : drill(drillNamed(id)) {
        h.add(registerTitleAndMenus);
        h.add(registerSentenceLessons);
        enter();
    }
    /// Shows the drill with an empty log, as its menu would.
    void enter() {
        h.show(drill.id);
        clearLog();
    }
    void clearLog() {
        h.clearLog();
        since = h.now();
    }
    /// The next question asks `item`.
    void next(int item) { h.scriptIndex(item, YesNoAnswerDrill::kItems); }
    /// Start, asking `item`.
    void start(int item) {
        next(item);
        h.click("Image2");
    }
    const DrillAnswer& answer(int code) const { return drill.answers[static_cast<size_t>(code - 1)]; }
    std::string answerLabel(int code) const { return std::string(answer(code).label); }
    void choose(int code) { h.click(answerLabel(code)); }
    const DrillItem& item(int n) const { return (*drill.items)[static_cast<size_t>(n - 1)]; }
    std::string file(std::string_view prefix, int n, const char* extension) const {
        return std::string(drill.folder) + std::string(prefix) + std::to_string(n) + extension;
    }
    /// The sounds started since the log was cleared, with their times from then.
    std::vector<Heard> heard() const {
        std::vector<Heard> out;
        for (const headless::HeardCommand& c : h.commands())
            if (c.word == "Play" || c.word == "play") out.push_back({c.file, c.at - since});
        return out;
    }
    Strings played() const { return h.played(); }
    /// The tally, right then wrong.
    Strings counts() const { return {h.caption("Label6"), h.caption("Label5")}; }
    /// Which of the marks and banners show: Label9, Label10, Label20, Label21 as 'o', 'x', 'G', 'B' or '.'.
    std::string shown() const {
        std::string s;
        for (auto [name, c] :
             {std::pair{"Label9", 'o'}, {"Label10", 'x'}, {"Label20", 'G'}, {"Label21", 'B'}})
            s += h.visible(name) ? c : '.';
        return s;
    }
    /// The codes of the short answers drawn in red.
    std::vector<int> red() const {
        std::vector<int> codes;
        for (const DrillAnswer& a : drill.answers)
            if (h.control(std::string(a.label)).foreColor() == kRed) codes.push_back(a.code);
        return codes;
    }
    /// Lets time pass up to `ms` after the log was cleared.
    void at(int64_t ms) { h.advanceTo(since + ms); }
    /// Answers with `code` and waits until the next question (or the finale) has begun; `nextItem` is asked
    /// next.
    void answerAndWait(int code, int nextItem) {
        next(nextItem);
        int64_t clickedAt = h.now();
        bool correction = code == item(currentItem()).rightAnswer && !drill.isYes(code);
        choose(code);
        h.advanceTo(clickedAt + (correction ? 8000 : 4000));
    }
    /// The item asked now, read from its picture.
    int currentItem() const {
        std::string picture = h.picture("Image4");
        size_t folder = drill.folder.size();
        if (picture.rfind(drill.folder, 0) != 0) throw std::logic_error("no question shown");
        return std::stoi(picture.substr(folder));
    }

    const YesNoDrill& drill;
    headless::Harness h;
    int64_t since = 0;
};

/// A state of a game of yesnoトライ and how it is reached from the entry; `counts` is the tally once what is
/// pending has been judged.
struct GameState {
    const char* name;
    void (*reach)(DrillFixture&);
    Strings counts;
    bool asking = false; ///< the one state in which an answer is taken
};

inline std::vector<GameState> gameStates() {
    return {
        {"idle", [](DrillFixture&) {}, {"0", "0"}},
        {"asking", [](DrillFixture& f) { f.start(3); }, {"0", "0"}, true},
        {"after reset",
         [](DrillFixture& f) {
             f.start(3);
             f.h.click("Image3");
         },
         {"0", "0"}},
        {"judging",
         [](DrillFixture& f) {
             f.start(3);
             f.choose(2);
             f.h.advance(1000);
         },
         {"1", "0"}},
        {"marking",
         [](DrillFixture& f) {
             f.start(3);
             f.choose(2);
             f.h.advance(2500);
         },
         {"1", "0"}},
        {"correcting",
         [](DrillFixture& f) {
             f.start(17);
             f.choose(7);
             f.h.advance(5000);
         },
         {"1", "0"}},
        {"ended",
         [](DrillFixture& f) {
             f.start(23);
             for (int k = 0; k < 20; ++k)
                 f.answerAndWait(3, 23);
             f.h.advance(3000);
         },
         {"0", "20"}},
    };
}

} // namespace zarnavel::testing
