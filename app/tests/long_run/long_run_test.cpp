// The whole course walked for a few virtual hours by a random child, every event checked. A failure names its
// seed; ZARNAVEL_LONG_RUN_SEED=<seed> runs that seed alone again (as does course_soak --seed <seed>).
#include "app/all_screens.h"
#include "app/long_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarnavel {
namespace {

constexpr int64_t kMinute = 60'000;
// In virtual milliseconds: 90 * 60'000 = 5'400'000 for each seed, so seeds 1, 2 and 3 together
// walk four and a half virtual hours.
constexpr int64_t kCiWalk = 90 * kMinute;

// An unset or empty variable gives the standard seeds. Other text goes through std::stoul, which
// throws if it does not begin with a number, and the result is cut to 32 bits.
std::vector<uint32_t> ciSeeds() {
    if (const char* replay = std::getenv("ZARNAVEL_LONG_RUN_SEED"); replay && *replay)
        return {static_cast<uint32_t>(std::stoul(replay))};
    return {1, 2, 3};
}

// No single walk has to reach every screen. The first report supplies the screens it missed, and
// each walk then strikes out those it visited: if seed 1 misses a and b, seed 2 visits a and seed
// 3 visits b, the set ends empty. With one replayed seed, that walk must reach them all alone.
TEST(LongRun, EveryEventKeepsTheRulesAndTheWalksTogetherReachEveryScreen) {
    std::set<std::string> notSeen;
    bool first = true;
    for (uint32_t seed : ciSeeds()) {
        LongRunReport report = walkTheCourse(seed, kCiWalk);
        std::cout << summary(report) << "\n";
        EXPECT_EQ(report.fault, "") << "replay with ZARNAVEL_LONG_RUN_SEED=" << seed;
        if (first) notSeen = report.screensNotSeen;
        std::erase_if(notSeen, [&](const std::string& id) { return report.visits.contains(id); });
        first = false;
    }
    EXPECT_EQ(notSeen, std::set<std::string>{}) << "screens no walk brought to the front";
}

TEST(LongRun, TheSameSeedWalksTheSameWayAgain) {
    LongRunReport once = walkTheCourse(7, 20 * kMinute);
    LongRunReport again = walkTheCourse(7, 20 * kMinute);
    EXPECT_EQ(once.fault, "");
    // Two walks that did nothing would also be equal, so the comparisons below mean something only
    // once the walk has handled many events.
    EXPECT_GT(once.events, 500u);
    EXPECT_EQ(once.events, again.events);
    EXPECT_EQ(once.ticks, again.ticks);
    EXPECT_EQ(once.virtualMs, again.virtualMs);
    EXPECT_EQ(once.visits, again.visits);
    EXPECT_EQ(once.filesAsked, again.filesAsked);
    // Guards against a walk that ignores its seed, which would pass all the equalities above.
    EXPECT_NE(walkTheCourse(8, 20 * kMinute).visits, once.visits) << "another seed walks another way";
}

// Each value stands for one broken rule and is paired with its expected message in the case table
// of the test below.
enum class Breaks { Throws, StacksTwo, AsksForAStrayPicture, PlaysAStraySound, EndsTheProgram };

/// A start-up screen whose one button breaks a rule of the frame.
class BrokenStart : public Screen {
  public:
    explicit BrokenStart(Breaks breaks) : Screen(kFirstScreen) {
        // The breaks parameter is captured by value because the handler runs on a click, long
        // after the constructor has returned.
        onClick("Image1", [this, breaks] {
            switch (breaks) {
            case Breaks::Throws:
                throw std::out_of_range("no item 0");
            // Both screens are requested within one click, so the check after that event finds a
            // and b together over the start-up screen.
            case Breaks::StacksTwo:
                showScreen("a");
                showScreen("b");
                return;
            case Breaks::AsksForAStrayPicture:
                return showPicture(image("Image1"), "\\nowhere\\1.jpg");
            case Breaks::PlaysAStraySound:
                return playSound("\\nowhere\\1.wav");
            case Breaks::EndsTheProgram:
                return endProgram();
            }
        });
    }
    ScreenDesign design() const override {
        return {.controls = {Image("Image1", 0, 0, 1024, 768).pic("face").hand()}};
    }
};

// An empty screen that exists only to be shown by name; the test registers it twice, as a and b.
class Plain : public Screen {
  public:
    explicit Plain(std::string id) : Screen(std::move(id)) {}
    ScreenDesign design() const override { return {}; }
};

TEST(LongRun, AFaultStopsTheWalkAndNamesItsSeedItsEventAndTheEventsBeforeIt) {
    struct Case {
        Breaks breaks;
        std::string said;
    };
    // The text is searched for inside the fault, which also carries the seed, the event number and
    // the events before it.
    const Case cases[] = {
        {Breaks::Throws, "a handler threw: no item 0"},
        {Breaks::StacksTwo, "more than one screen over the start-up screen: オープニング a b"},
        {Breaks::AsksForAStrayPicture, "a picture outside the catalogue: \\nowhere\\1.jpg"},
        {Breaks::PlaysAStraySound, "a sound outside the catalogue: \\nowhere\\1.wav"},
        {Breaks::EndsTheProgram, "the program ended"},
    };
    for (const Case& c : cases) {
        // A course of three screens replaces the real one, and its assets function adds nothing to
        // the catalogue. The lambda holds c by reference, which stays valid because broken lives
        // only within this iteration.
        Course broken{.screens =
                          [&](Runtime& runtime) {
                              runtime.add(std::make_unique<BrokenStart>(c.breaks));
                              runtime.add(std::make_unique<Plain>("a"));
                              runtime.add(std::make_unique<Plain>("b"));
                          },
                      .assets = [](assets::Catalogue&) {}};
        LongRunReport report = walkTheCourse(5, 10 * kMinute, broken);
        SCOPED_TRACE(c.said);
        // The number in the message must equal the report's event count, so the walk stopped at
        // the faulty event and counted none after it.
        EXPECT_NE(report.fault.find("seed 5, event " + std::to_string(report.events) + " at "),
                  std::string::npos)
            << report.fault;
        EXPECT_NE(report.fault.find(c.said), std::string::npos) << report.fault;
        EXPECT_NE(report.fault.find(": click Image1"), std::string::npos) << report.fault;
        // A walk that ran its full length would reach 600'000 virtual milliseconds; staying below
        // that shows that the fault cut it short.
        EXPECT_LT(report.virtualMs, 10 * kMinute);
    }
}

} // namespace
} // namespace zarnavel
