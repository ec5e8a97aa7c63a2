// What the word board tests share: the boards with stand-ins for the course menus that open them.
#pragma once

#include "host/headless/harness.h"
#include "lessons/charts/tests/chart_fixture.h"
#include "lessons/picture/picture_register.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarnavel::testing {

class BoardTest : public ::testing::Test {
  protected:
    BoardTest() {
        harness.add(registerPictureLessons);
        for (const char* menu : {"word1", "word2", "アルファベット"})
            harness.add<MenuStandIn>(menu);
    }
    /// Shows a board from its menu with an empty log.
    void enter(const std::string& id) {
        harness.show(id);
        harness.clearLog();
    }
    static std::string design(const std::string& key) { return "design:" + key; }

    headless::Harness harness;
};

} // namespace zarnavel::testing
