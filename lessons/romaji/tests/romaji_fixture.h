// What the romaji tests share: the board, the charts' stand-in for the letters menu, and readings of the
// player.
#pragma once

#include "host/headless/harness.h"
#include "lessons/charts/tests/chart_fixture.h"
#include "lessons/romaji/romaji_board.h"
#include "lessons/romaji/romaji_keyboard.h"
#include "lessons/romaji/romaji_register.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarnavel::testing {

inline constexpr const char* kBoard = "ローマじ";
inline constexpr const char* kMenu = "アルファベット";
inline constexpr const char* kMouth = "Image129";
inline constexpr const char* kReset = "Image128";
inline constexpr const char* kBack = "Image103";
inline constexpr const char* kOpenMouth = "\\hako\\kuchi.jpg";
inline constexpr const char* kClosedMouth = "\\hako\\kuchitoji.jpg";
inline constexpr const char* kStar = "\\hako\\hosi.jpg";
inline const std::string kEmptySlotFile = "\\romaji\\0.wav";

class RomajiTest : public ::testing::Test {
  protected:
    RomajiTest() {
        harness.add(registerRomaji);
        harness.add<MenuStandIn>(kMenu);
        // As in the pack: the empty slot's file is never there.
        harness.audio().setPlayable([](const std::string& path) { return !path.ends_with("/romaji/0.wav"); });
        enter();
    }
    /// Shows the board with an empty log, as the menu would.
    void enter() {
        harness.show(kBoard);
        harness.clearLog();
    }
    void clickKey(int id) { harness.click(keyOf(id).name); }
    void clickKeys(const std::vector<int>& ids) {
        for (int id : ids)
            clickKey(id);
    }
    std::string slot(int k) const { return harness.picture(RomajiBoard::slotName(k)); }
    std::string mouth() const { return harness.picture(kMouth); }
    /// The files the board's player opened, in order.
    Strings opened() const {
        Strings files;
        for (const auto& c : harness.commands(kBoard))
            if (c.word == "Open") files.push_back(c.file);
        return files;
    }

    headless::Harness harness;
};

} // namespace zarnavel::testing
