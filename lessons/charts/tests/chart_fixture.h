// What the chart tests share: the charts with stand-ins for the two course menus they return to.
#pragma once

#include "host/headless/harness.h"
#include "lessons/charts/charts_register.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarnavel::testing {

using Strings = std::vector<std::string>;

/// A course menu as the charts see it: shown with its own music.
class MenuStandIn : public Screen {
  public:
    explicit MenuStandIn(std::string id) : Screen(std::move(id)) {}
    ScreenDesign design() const override { return {}; }
    void load() override { playEntrySound("\\ongen\\title.wav", "play"); }
};

class ChartTest : public ::testing::Test {
  protected:
    ChartTest() {
        harness.add(registerCharts);
        harness.add<MenuStandIn>("アルファベット");
        harness.add<MenuStandIn>("かず");
    }
    /// Shows a chart with an empty log, as a menu would.
    void enter(const std::string& id) {
        harness.show(id);
        harness.clearLog();
    }
    std::string design(const std::string& key) const { return "design:" + key; }

    headless::Harness harness;
};

} // namespace zarnavel::testing
