// The random child: what it learns of where clicks lead, and how it walks a small course.
#include "host/headless/random_child.h"

#include "common/screen.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace zarnavel::headless {
namespace {

using Key = ScreenMap::Key;

TEST(ScreenMap, TriesAMenusButtonsThenTakesTheRoadBackToUntriedOnesThenToTheScreenSeenLeast) {
    ScreenMap map;
    const std::vector<Key> menu{{"A", -1}, {"B", -1}, {"C", -1}, {"Back", -1}};
    const std::vector<Key> lesson{{"Close", -1}, {"Tile", 3}};
    EXPECT_EQ(map.wayOn("m", menu), (std::vector<size_t>{0, 1, 2, 3})) << "a new screen: every button";

    map.arrived("m");
    map.saw("m", menu);
    // Reported before the arrival, as the random child does it, so a, b and t each count as a
    // discovery of the menu.
    map.clicked("m", {"A", -1}, "a");
    map.arrived("a");
    map.saw("a", lesson);
    map.clicked("a", {"Tile", 3}, "a");
    map.clicked("a", {"Close", -1}, "m");
    map.arrived("m");
    map.clicked("m", {"B", -1}, "b");
    map.arrived("b");
    map.clicked("b", {"Close", -1}, "m");
    map.arrived("m");
    map.clicked("m", {"Back", -1}, "t");
    map.arrived("t");
    EXPECT_TRUE(map.isMenu("m"));
    EXPECT_FALSE(map.isMenu("a")) << "a lesson leads only back";

    // m has one untried button and three finds in three tries: 4/5, halved for one step, is 0.4.
    // t, two steps off and unknown, gives 0.5 / 3, about 0.17.
    EXPECT_EQ(map.wayOn("a", lesson), (std::vector<size_t>{0})) << "back to the menu, where C is untried";
    EXPECT_EQ(map.wayOn("m", menu), (std::vector<size_t>{2}));

    map.clicked("m", {"C", -1}, "m"); // a lesson not built: the menu stays
    EXPECT_EQ(map.wayOn("m", menu), (std::vector<size_t>{3})) << "to t, whose buttons are not known yet";
    // An empty list makes t known with nothing to try, so its hope falls from 0.25 to 0.
    map.saw("t", {});
    map.arrived("t");
    map.arrived("a");
    // a and t have two visits each and b has one, so the road goes through B.
    EXPECT_EQ(map.wayOn("m", menu), (std::vector<size_t>{1})) << "all known: b, visited least";
    EXPECT_EQ(map.visits().at("m"), 3);
}

/// A menu of three lessons and a button the child must never touch.
class Menu : public Screen {
  public:
    Menu() : Screen("menu") {
        for (int k = 1; k <= 3; ++k)
            onClick("Image" + std::to_string(k), [this, k] { leaveTo("lesson" + std::to_string(k)); });
        // Throws, so the walk has no assertion of its own for the avoided button.
        onClick("Image4", [] { throw std::logic_error("the avoided button was clicked"); });
    }
    ScreenDesign design() const override {
        return {.controls = {
                    Image("Image1", 100, 300, 100, 100).hand(), Image("Image2", 300, 300, 100, 100).hand(),
                    Image("Image3", 500, 300, 100, 100).hand(), Image("Image4", 700, 300, 100, 100).hand(),
                    Label("Label1", 100, 100, 600, 40).text("pick one")}};
    }
};

/// A lesson with tiles, a close button at the top right and a surface that counts drags.
class Lesson : public Screen {
  public:
    explicit Lesson(int k) : Screen("lesson" + std::to_string(k)) {
        addBackButton("Image1", "menu");
        onMouseMove([this](const EventArgs& e) { drags += e.button == LeftButton; });
    }
    ScreenDesign design() const override {
        // Covers x 944 to 1008 and y 8 to 72, which takes in the point (976, 40) where aim looks
        // for a close button.
        ScreenDesign d{.controls = {Image("Image1", 944, 8, 65, 65).hand()}};
        // The tiles have no click handler, so a click on one leaves the lesson in front and the
        // map learns a road back to the same screen.
        for (int i = 0; i < 12; ++i)
            d.controls.push_back(Image("Image2", 40 + 80 * i, 400, 70, 70).at(i).hand());
        return d;
    }
    int drags = 0;
};

TEST(RandomChild, WalksEveryScreenOfASmallCourseNeverTouchingWhatItAvoidsAndChecksAfterEachEvent) {
    Harness h;
    h.add<Menu>();
    Lesson& lesson = h.add<Lesson>(1);
    h.add<Lesson>(2);
    h.add<Lesson>(3);
    h.show("menu");
    // The weights sum to 100, so they read as percentages. The fixed seed makes the walk
    // repeatable with a given standard library, whose distributions decide the draws.
    RandomChild child(h, 11,
                      {.wait = 10,
                       .click = 70,
                       .pressOutside = 5,
                       .otherButton = 5,
                       .drag = 10,
                       .buttons = 80,
                       .restlessAfter = 10});
    child.avoid("menu", "Image4");
    uint64_t checks = 0;
    child.afterEach([&] { ++checks; });
    child.play(600);

    std::set<std::string> seen;
    for (const auto& [id, visits] : child.map().visits())
        seen.insert(id);
    EXPECT_EQ(seen, (std::set<std::string>{"menu", "lesson1", "lesson2", "lesson3"}));
    EXPECT_GT(child.map().visits().at("lesson2"), 3);
    EXPECT_GT(lesson.drags, 0);
    // Each noted event is followed by at least one settle, and a wait settles once more for each
    // timer instant on its way.
    EXPECT_GE(checks, child.events());
    // A click is two events and its pause a third, so 600 actions give well over 600.
    EXPECT_GT(child.events(), 600u);
    EXPECT_EQ(child.lastEvents().size(), 16u);
}

} // namespace
} // namespace zarnavel::headless
