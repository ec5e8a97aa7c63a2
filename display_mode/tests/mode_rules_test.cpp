// The rules of GetDisplay, SetDisplay and EnumDisplay, driven through a fake mode source.
#include "display_mode/mode_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace zarnavel::tarvex {
namespace {

// A display whose list, current mode and refusals a test sets up; it records every switch it is asked for.
class FakeSource : public ModeSource {
  public:
    std::vector<ModeRecord> list;
    // Empty until a test sets it, which stands for a display whose mode cannot be read.
    std::optional<ModeRecord> current;
    std::set<uint32_t> refused;          // positions whose switch the platform does not do
    std::vector<uint32_t> switchesAsked; // every position passed to switchTo, in order
    std::vector<uint32_t> positionsRead; // every position passed to listedMode, in order

    // The position is recorded before the bounds check, so the read that finds the end counts too:
    // walking a list of two to its end records 0, 1, 2.
    std::optional<ModeRecord> listedMode(uint32_t position) override {
        positionsRead.push_back(position);
        if (position >= list.size()) return std::nullopt;
        return list[position];
    }
    std::optional<ModeRecord> currentMode() override { return current; }
    // A refused switch is still recorded but leaves the current mode alone. A position outside the
    // list makes at() throw, so a rule that asks for one fails its test.
    bool switchTo(uint32_t position) override {
        switchesAsked.push_back(position);
        if (refused.count(position)) return false;
        current = list.at(position);
        return true;
    }
};

using Values = std::array<int32_t, 4>;

constexpr ModeRecord m1024x768x32x60{1024, 768, 32, 60};
constexpr ModeRecord m1024x768x32x75{1024, 768, 32, 75};
constexpr ModeRecord m800x600x32x60{800, 600, 32, 60};
constexpr ModeRecord m1280x1024x32x60{1280, 1024, 32, 60};
// No mode in these tests holds any of these values, so a failed call that wrote even one of them
// is noticed.
constexpr Values untouched{-7, -8, -9, -10};

int32_t get(FakeSource& source, Values& v) {
    return getDisplay(source, v[0], v[1], v[2], v[3]);
}
int32_t set(FakeSource& source, const Values& v) {
    return setDisplay(source, v[0], v[1], v[2], v[3]);
}
// The position belongs to the caller and is passed by reference, so a test can start in the middle
// of a list and see where each call leaves it.
int32_t enumerate(FakeSource& source, uint32_t& position, Values& v) {
    return enumDisplay(source, position, v[0], v[1], v[2], v[3]);
}

// GetDisplay

TEST(GetDisplay, WritesTheModeInUse) {
    FakeSource source;
    source.current = m1280x1024x32x60;
    Values v = untouched;
    EXPECT_EQ(get(source, v), 1);
    EXPECT_EQ(v, (Values{1280, 1024, 32, 60}));
}

TEST(GetDisplay, FailsUntouchedWhenTheModeCannotBeRead) {
    FakeSource source;
    Values v = untouched;
    EXPECT_EQ(get(source, v), 0);
    EXPECT_EQ(v, untouched);
}

// The mode itself is readable here, so the failure comes from the rate alone. 9 is the highest
// rate refused; the next test shows that 10 passes.
TEST(GetDisplay, FailsUntouchedAtTheHardwareDefaultRates) {
    for (const uint32_t rate : {0u, 1u, 9u}) {
        FakeSource source;
        source.current = ModeRecord{1024, 768, 32, rate};
        Values v = untouched;
        EXPECT_EQ(get(source, v), 0) << "rate " << rate;
        EXPECT_EQ(v, untouched) << "rate " << rate;
    }
}

TEST(GetDisplay, AcceptsTenHertz) {
    FakeSource source;
    source.current = ModeRecord{640, 480, 8, 10};
    Values v = untouched;
    EXPECT_EQ(get(source, v), 1);
    EXPECT_EQ(v, (Values{640, 480, 8, 10}));
}

// Read as signed, 0xFFFFFFFF would be -1 and fall below the limit of 10. The width 0x80000000
// keeps its bits and so comes out as INT32_MIN.
TEST(GetDisplay, ComparesTheRateUnsignedAndCopiesValuesBitForBit) {
    FakeSource source;
    source.current = ModeRecord{0x80000000u, 768, 32, 0xFFFFFFFFu}; // a huge unsigned rate is not below 10
    Values v = untouched;
    EXPECT_EQ(get(source, v), 1);
    EXPECT_EQ(v, (Values{INT32_MIN, 768, 32, -1}));
}

// SetDisplay

TEST(SetDisplay, SwitchesToTheFirstEqualMode) {
    FakeSource source;
    source.list = {m800x600x32x60, m1024x768x32x75, m1024x768x32x60, m1024x768x32x60};
    source.current = m800x600x32x60;
    EXPECT_EQ(set(source, {1024, 768, 32, 60}), 1);
    // Position 1 differs only in its rate and is passed over. Position 2 is equal and accepted,
    // which ends the walk, so the duplicate at 3 is never asked for.
    EXPECT_EQ(source.switchesAsked, (std::vector<uint32_t>{2}));
    EXPECT_EQ(source.current, m1024x768x32x60);
}

// A refusal does not end the search: position 1 is equal but refused, 2 has another rate, and 3 is
// equal and accepted.
TEST(SetDisplay, GoesOnPastARefusedEqualModeToALaterDuplicate) {
    FakeSource source;
    source.list = {m800x600x32x60, m1024x768x32x60, m1024x768x32x75, m1024x768x32x60};
    source.refused = {1};
    EXPECT_EQ(set(source, {1024, 768, 32, 60}), 1);
    EXPECT_EQ(source.switchesAsked, (std::vector<uint32_t>{1, 3}));
}

// Both equal modes are tried before the call gives up, and the display stays in the mode it had.
TEST(SetDisplay, FailsWhenThePlatformRefusesEveryEqualMode) {
    FakeSource source;
    source.list = {m1024x768x32x60, m800x600x32x60, m1024x768x32x60};
    source.refused = {0, 2};
    source.current = m800x600x32x60;
    EXPECT_EQ(set(source, {1024, 768, 32, 60}), 0);
    EXPECT_EQ(source.switchesAsked, (std::vector<uint32_t>{0, 2}));
    EXPECT_EQ(source.current, m800x600x32x60);
}

// The size and depth match in the last three records, but rates of 75, 0 and 1 are not 60. A
// listed 0 or 1 does not stand for any rate.
TEST(SetDisplay, NeedsTheExactRate) {
    FakeSource source;
    source.list = {m800x600x32x60, m1024x768x32x75, ModeRecord{1024, 768, 32, 0},
                   ModeRecord{1024, 768, 32, 1}};
    EXPECT_EQ(set(source, {1024, 768, 32, 60}), 0);
    EXPECT_TRUE(source.switchesAsked.empty());
}

// Each record differs from the wanted mode in one value: depth, height, then width. Leaving out
// any of those comparisons would cause a switch here.
TEST(SetDisplay, NeedsAllFourValuesEqual) {
    FakeSource source;
    source.list = {ModeRecord{1024, 768, 16, 60}, ModeRecord{1024, 600, 32, 60},
                   ModeRecord{1280, 768, 32, 60}};
    EXPECT_EQ(set(source, {1024, 768, 32, 60}), 0);
    EXPECT_TRUE(source.switchesAsked.empty());
}

// Four zeros have no special meaning for this call, unlike in EnumDisplay; they are simply a mode
// that the list does not hold.
TEST(SetDisplay, FourZerosSwitchNothing) {
    FakeSource source;
    source.list = {m800x600x32x60, m1024x768x32x60};
    EXPECT_EQ(set(source, {0, 0, 0, 0}), 0);
    EXPECT_TRUE(source.switchesAsked.empty());
}

// There is no shortcut for a mode already in use: the platform is still asked for position 1.
TEST(SetDisplay, SwitchesToTheModeInUseLikeAnyOther) {
    FakeSource source;
    source.list = {m800x600x32x60, m1024x768x32x60};
    source.current = m1024x768x32x60;
    EXPECT_EQ(set(source, {1024, 768, 32, 60}), 1);
    EXPECT_EQ(source.switchesAsked, (std::vector<uint32_t>{1}));
}

TEST(SetDisplay, WalksTheWholeListFromItsStartOnEveryCall) {
    FakeSource source;
    source.list = {m800x600x32x60, m1024x768x32x60};
    EXPECT_EQ(set(source, {1024, 768, 32, 60}), 1);
    // Drops the reads of the first call, so the check below sees the second call alone. It starts
    // at 0 again, and its read of position 2 finds the end.
    source.positionsRead.clear();
    EXPECT_EQ(set(source, {1280, 1024, 32, 60}), 0);
    EXPECT_EQ(source.positionsRead, (std::vector<uint32_t>{0, 1, 2}));
}

// GetDisplay refuses a rate of 0, but a listed mode with that rate can still be set. A successful
// switch therefore does not promise that the mode can be read back.
TEST(SetDisplay, DoesNotCheckTheRateLimitOfTheListedModes) {
    FakeSource source;
    source.list = {ModeRecord{1024, 768, 32, 0}};
    EXPECT_EQ(set(source, {1024, 768, 32, 0}), 1);
}

// The caller's -1 has the same 32 bits as the listed 0xFFFFFFFF, so the two are equal.
TEST(SetDisplay, ComparesValuesBitForBit) {
    FakeSource source;
    source.list = {ModeRecord{0xFFFFFFFFu, 768, 32, 60}};
    EXPECT_EQ(set(source, {-1, 768, 32, 60}), 1);
}

TEST(SetDisplay, FailsOnAnEmptyList) {
    FakeSource source;
    EXPECT_EQ(set(source, {1024, 768, 32, 60}), 0);
}

// EnumDisplay

TEST(EnumDisplay, FourZerosStartTheListAndLaterCallsGiveTheNextModes) {
    // Only the first call passes zeros. Each later call gets the mode written by the one before
    // it, which is not all zeros and so continues the list. The final position, 3, is one past the
    // last mode.
    FakeSource source;
    source.list = {m800x600x32x60, m1024x768x32x60, m1280x1024x32x60};
    uint32_t position = 0;
    Values v{0, 0, 0, 0};
    ASSERT_EQ(enumerate(source, position, v), 1);
    EXPECT_EQ(v, (Values{800, 600, 32, 60}));
    ASSERT_EQ(enumerate(source, position, v), 1);
    EXPECT_EQ(v, (Values{1024, 768, 32, 60}));
    ASSERT_EQ(enumerate(source, position, v), 1);
    EXPECT_EQ(v, (Values{1280, 1024, 32, 60}));
    EXPECT_EQ(position, 3u);
}

TEST(EnumDisplay, AfterTheLastModeFailsUntouchedUntilFourZeros) {
    FakeSource source;
    source.list = {m800x600x32x60, m1024x768x32x60};
    uint32_t position = 0;
    Values v{0, 0, 0, 0};
    ASSERT_EQ(enumerate(source, position, v), 1);
    ASSERT_EQ(enumerate(source, position, v), 1);
    // The position stays at 2, the size of the list, however often the call is repeated. The
    // values still hold the last mode, so none of these calls counts as a restart.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(enumerate(source, position, v), 0);
        EXPECT_EQ(v, (Values{1024, 768, 32, 60}));
        EXPECT_EQ(position, 2u);
    }
    v = {0, 0, 0, 0};
    ASSERT_EQ(enumerate(source, position, v), 1);
    EXPECT_EQ(v, (Values{800, 600, 32, 60}));
    EXPECT_EQ(position, 1u);
}

TEST(EnumDisplay, NonzeroValuesGoOnFromThePositionWhateverTheyHold) {
    FakeSource source;
    source.list = {m800x600x32x60, m1024x768x32x60, m1280x1024x32x60};
    uint32_t position = 1;
    Values v{1, 0, 0, 0}; // one nonzero value is enough not to restart
    ASSERT_EQ(enumerate(source, position, v), 1);
    EXPECT_EQ(v, (Values{1024, 768, 32, 60}));
    EXPECT_EQ(position, 2u);
}

TEST(EnumDisplay, FourZerosRestartFromAnyPosition) {
    FakeSource source;
    source.list = {m800x600x32x60, m1024x768x32x60};
    uint32_t position = 1;
    Values v{0, 0, 0, 0};
    ASSERT_EQ(enumerate(source, position, v), 1);
    EXPECT_EQ(v, (Values{800, 600, 32, 60}));
    // Position 1 is never read, so the reset to 0 comes before the read and not after a failed
    // one.
    EXPECT_EQ(source.positionsRead, (std::vector<uint32_t>{0}));
}

// The position moves on only after a success. The record with rate 1 therefore blocks the list at
// position 1, and the good mode at position 2 is never reached.
TEST(EnumDisplay, ARateBelowTenSticksAtItsPositionUntilARestart) {
    FakeSource source;
    source.list = {m800x600x32x60, ModeRecord{1024, 768, 32, 1}, m1280x1024x32x60};
    uint32_t position = 0;
    Values v{0, 0, 0, 0};
    ASSERT_EQ(enumerate(source, position, v), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(enumerate(source, position, v), 0);
        EXPECT_EQ(v, (Values{800, 600, 32, 60}));
        EXPECT_EQ(position, 1u);
    }
    v = {0, 0, 0, 0};
    ASSERT_EQ(enumerate(source, position, v), 1);
    EXPECT_EQ(v, (Values{800, 600, 32, 60}));
}

// The values are still four zeros after the failure, so a caller that simply repeats the call
// starts at this same record again.
TEST(EnumDisplay, ARateOfZeroAtTheFirstPositionFailsUntouched) {
    FakeSource source;
    source.list = {ModeRecord{1024, 768, 32, 0}, m800x600x32x60};
    uint32_t position = 0;
    Values v{0, 0, 0, 0};
    EXPECT_EQ(enumerate(source, position, v), 0);
    EXPECT_EQ(v, (Values{0, 0, 0, 0}));
    EXPECT_EQ(position, 0u);
}

// The reset from 5 to 0 remains even though the call that made it fails.
TEST(EnumDisplay, FourZerosOnAnEmptyListResetThePositionAndFail) {
    FakeSource source;
    uint32_t position = 5;
    Values v{0, 0, 0, 0};
    EXPECT_EQ(enumerate(source, position, v), 0);
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(v, (Values{0, 0, 0, 0}));
}

TEST(EnumDisplay, NeverSwitchesTheDisplay) {
    FakeSource source;
    source.list = {m800x600x32x60, m1024x768x32x60};
    uint32_t position = 0;
    Values v{0, 0, 0, 0};
    // The loop ends because the values keep the last mode once the list is done. If the failing
    // call zeroed them, the next call would start the list again.
    while (enumerate(source, position, v) == 1) {
    }
    EXPECT_TRUE(source.switchesAsked.empty());
}

} // namespace
} // namespace zarnavel::tarvex
