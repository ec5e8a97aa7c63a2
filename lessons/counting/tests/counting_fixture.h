// What the counting tests share: the counting screens with the real course menus, and readings of what the
// child sees and hears.
#pragma once

#include "host/headless/harness.h"
#include "lessons/counting/counting_register.h"
#include "shell/title_register.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarnavel::testing {

using Strings = std::vector<std::string>;

class CountingTest : public ::testing::Test {
  protected:
    CountingTest() {
        h.add(registerTitleAndMenus);
        h.add(registerCounting);
    }
    /// Shows a screen with an empty log, as its menu would.
    void enter(const std::string& id) {
        h.show(id);
        h.clearLog();
    }
    Strings captions(int labels) const {
        Strings seen;
        for (int n = 1; n <= labels; ++n)
            seen.push_back(h.caption("Label" + std::to_string(n)));
        return seen;
    }
    /// Clicks noun n's button (Image61 to Image66 on both screens) `times` times.
    void clickNoun(int n, int times) {
        for (int i = 0; i < times; ++i)
            h.click("Image" + std::to_string(60 + n));
    }
    /// The recordings started since `from`, each with its time after it: "900 \ikutsu\16.wav".
    Strings heard(int64_t from) const {
        Strings seen;
        for (const headless::HeardCommand& c : h.commands())
            if (c.word == "Play") seen.push_back(std::to_string(c.at - from) + " " + c.file);
        return seen;
    }
    bool anyTimerRunning(int timers) const {
        for (int n = 1; n <= timers; ++n)
            if (h.timer("Timer" + std::to_string(n)).enabled()) return true;
        return false;
    }

    headless::Harness h;
};

} // namespace zarnavel::testing
