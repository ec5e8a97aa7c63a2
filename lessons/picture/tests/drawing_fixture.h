// What the drawing pad tests share: the three pads with stand-ins for the two menus they return to.
#pragma once

#include "host/headless/harness.h"
#include "lessons/charts/tests/chart_fixture.h"
#include "lessons/picture/drawing_canvas.h"
#include "lessons/picture/picture_register.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarnavel::testing {

struct Pad {
    const char* id;
    const char* parent;
};
inline constexpr Pad kDrawingPad{"おえかき", "word1"};
inline constexpr Pad kCapitalLetterPad{"おおもじかく", "アルファベット"};
inline constexpr Pad kSmallLetterPad{"こもじかく", "アルファベット"};
inline constexpr Pad kPads[] = {kDrawingPad, kCapitalLetterPad, kSmallLetterPad};

inline bool isDrawingPad(const Pad& pad) {
    return std::string_view(pad.id) == kDrawingPad.id;
}

inline void PrintTo(const Pad& pad, std::ostream* os) {
    *os << pad.id;
}

/// A point of the bare surface on every pad.
inline constexpr int kBareX = 500, kBareY = 400;

class PadTest : public ::testing::Test {
  protected:
    PadTest() {
        harness.add(registerPictureLessons);
        harness.add<MenuStandIn>("word1");
        harness.add<MenuStandIn>("アルファベット");
    }
    /// Shows a pad with an empty log, as a menu would.
    void enter(const std::string& id) {
        harness.show(id);
        harness.clearLog();
    }
    /// A whole click on a button: its pressed face while down, its plain face after.
    void clickButton(const std::string& button, const std::string& plain) {
        harness.press(button);
        EXPECT_EQ(harness.picture(button), pressedPicture(plain)) << button << " pressed";
        harness.release(button);
        EXPECT_EQ(harness.picture(button), plain) << button << " released";
    }
    /// A stroke with the left button alone, one move per point.
    void stroke(const std::vector<std::pair<int, int>>& points) {
        for (auto [x, y] : points)
            harness.move(x, y, LeftButton);
    }
    /// Draws one disc at the bare point and gives its colour.
    Color nextInk() {
        harness.move(kBareX, kBareY, LeftButton);
        return harness.dots().empty() ? Color{0xDEADBEEF} : harness.dots().back().color;
    }
    const DrawingCanvas& canvas(const std::string& id) {
        return static_cast<const DrawingCanvas&>(*harness.runtime().find(id));
    }
    std::pair<int, int> centreOf(const std::string& control) const {
        Rect r = harness.rect(control);
        return {r.left + r.width / 2, r.top + r.height / 2};
    }

    headless::Harness harness;
};

} // namespace zarnavel::testing
