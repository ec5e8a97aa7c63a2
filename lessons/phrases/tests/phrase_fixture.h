// What the phrase lesson tests share: the phrase lessons with a stand-in for the menu they return to, and
// readings of what a screen showed and played.
#pragma once

#include "host/headless/harness.h"
#include "lessons/phrases/phrases_register.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarnavel::testing {

using Strings = std::vector<std::string>;

/// えいご as far as the lessons see it: its entry sound.
class MenuStandIn : public Screen {
  public:
    MenuStandIn() : Screen("えいご") {}
    ScreenDesign design() const override { return {}; }
    void load() override { playEntrySound("\\ongen\\title.wav", "play"); }
};

class PhraseTest : public ::testing::Test {
  protected:
    PhraseTest() {
        h.add(registerPhraseLessons);
        h.add<MenuStandIn>();
    }
    /// Shows a lesson with an empty log, as its menu would.
    void enter(const std::string& id) {
        h.show(id);
        h.clearLog();
    }
    /// The BackButton pressed (its pressed face) and released over it: "close", and the menu in front.
    void leave(const std::string& lesson, const std::string& backButton) {
        h.press(backButton);
        EXPECT_EQ(h.picture(backButton), "\\hako\\tojiruon.jpg");
        h.release(backButton);
        EXPECT_EQ(h.front(), "えいご");
        EXPECT_EQ(h.words(lesson).back(), "close");
    }
    /// When `file` last started playing; -1 when it never did.
    int64_t playedAt(const std::string& file) const {
        int64_t at = -1;
        for (const headless::HeardCommand& c : h.commands())
            if (c.file == file && (c.word == "Play" || c.word == "play")) at = c.at;
        return at;
    }
    /// The captions of Label`first` to Label`last`.
    Strings captions(int first, int last) const {
        Strings seen;
        for (int n = first; n <= last; ++n)
            seen.push_back(h.caption("Label" + std::to_string(n)));
        return seen;
    }

    headless::Harness h;
};

} // namespace zarnavel::testing
