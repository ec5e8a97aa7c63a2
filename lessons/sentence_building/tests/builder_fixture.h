// What the builder tests share: the four screens with the real course menus, and the sounds heard.
#pragma once

#include "lessons/listening_quiz/tests/quiz_fixture.h"
#include "lessons/sentence_building/sentence_building_register.h"
#include "lessons/sentence_building/tests/build_walk.h"
#include "shell/title_register.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace zarnavel::testing {

class BuilderTest : public ::testing::Test {
  protected:
    BuilderTest() {
        h.add(registerSentenceBuilding);
        h.add(registerTitleAndMenus);
    }

    /// Shows a screen with an empty log.
    SentenceBuilder& enter(const std::string& id) {
        h.show(id);
        h.clearLog();
        return builder();
    }
    SentenceBuilder& builder() { return builderOn(h, h.front()); }

    /// Start, with `item` asked.
    void start(int item) {
        nextItem(h, builder(), item);
        h.click("Image13");
    }
    void place(std::initializer_list<int> words) {
        for (int w : words)
            placeWord(h, builder(), w);
    }
    /// The slot captions, in slot order.
    Strings slots() {
        Strings out;
        for (const BuilderSlot& slot : builder().config().layout.slots)
            out.push_back(h.caption(slot.name));
        return out;
    }
    /// The sounds the front screen started since the log was last cleared.
    std::vector<Heard> heard() const {
        std::vector<Heard> out;
        for (const headless::HeardCommand& c : h.commands(h.front()))
            if (c.word == "Play" || c.word == "play") out.push_back({c.file, c.at});
        return out;
    }
    /// The marked ProgressRow labels, as question numbers.
    std::vector<int> marked() const {
        std::vector<int> out;
        for (int k = 1; k <= 10; ++k)
            if (h.control("Label" + std::to_string(53 + k)).backColor() == ProgressRow::kMarked)
                out.push_back(k);
        return out;
    }
    /// The questions whose slot holds the star.
    std::vector<int> stars() const {
        std::vector<int> out;
        for (int k = 1; k <= 10; ++k)
            if (h.picture("Image" + std::to_string(2 + k)) == ProgressRow::kStar) out.push_back(k);
        return out;
    }
    bool pausing() const { return h.timer("Timer1").enabled() || h.timer("Timer2").enabled(); }

    headless::Harness h;
};

} // namespace zarnavel::testing
