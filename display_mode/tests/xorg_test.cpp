// libtarvex.so against a real X server that can switch modes: Xorg with the dummy video driver, started on a
// free display with a generated configuration, and stopped when the tests end.
#include "display_mode/tarvex.h"
#include "display_mode/tests/display_variable.h"
#include "test_support/x_server.h"
#include "test_support/x_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace zarnavel::tarvex {
namespace {

using test_support::DisplayVariable;
using zarnavel::test_support::XrandrView;
using zarnavel::test_support::XServer;
using Values = std::array<int32_t, 4>;

// The mode the dummy-driver server starts in.
constexpr Values startMode{1280, 1024, 32, 60};

int32_t get(Values& v) {
    return GetDisplay(&v[0], &v[1], &v[2], &v[3]);
}
// Takes a copy, so a test can pass a braced list or the constant startMode although the export
// wants pointers to writable values.
int32_t set(Values v) {
    return SetDisplay(&v[0], &v[1], &v[2], &v[3]);
}
int32_t enumerate(Values& v) {
    return EnumDisplay(&v[0], &v[1], &v[2], &v[3]);
}

// Each mode is passed back in to get the next one. The limit of 1000 stops a list that never ends.
// After a normal end the library's position stays past the last mode, until four zeros are passed.
std::vector<Values> enumerateAll() {
    std::vector<Values> modes;
    Values v{0, 0, 0, 0};
    while (enumerate(v) == 1 && modes.size() < 1000)
        modes.push_back(v);
    return modes;
}

// What xrandr says, and that it could say it.
XrandrView askXrandr(const std::string& display) {
    // The full name is needed: without it, this function would call itself.
    XrandrView view = zarnavel::test_support::askXrandr(display);
    EXPECT_TRUE(view.ok) << view.said;
    return view;
}

// One server serves the whole suite, so the tests share its display mode as well as the library's
// enumeration position.
class DummyXorg : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string whyNot;
        // The suite owns the server through a plain static pointer from here until
        // TearDownTestSuite deletes it. Afterwards either display_ or whyNotStarted_ is set, never
        // both.
        server_ = XServer::dummyXorg(whyNot).release();
        if (!server_)
            whyNotStarted_ = new std::string(whyNot);
        else
            display_ = new DisplayVariable(server_->name().c_str());
    }

    static void TearDownTestSuite() {
        if (server_ && ::testing::UnitTest::GetInstance()->failed_test_count() > 0)
            std::fprintf(stderr, "Xorg's last output:\n%s", server_->outputTail().c_str());
        // $DISPLAY gets its old value back before the server it names is stopped.
        delete display_;
        delete server_;
        delete whyNotStarted_;
        // Clearing the pointers keeps a repeated run of the suite from using deleted objects.
        display_ = nullptr;
        server_ = nullptr;
        whyNotStarted_ = nullptr;
    }

    void SetUp() override {
        // A machine without this server skips the tests instead of failing them.
        if (!server_)
            GTEST_SKIP() << "Xorg with the dummy video driver could not be started: " << *whyNotStarted_;
    }

    // A test that fails half-way still leaves the next one in the mode the server started in.
    void TearDown() override {
        // GoogleTest calls TearDown after a skipped SetUp too, so the server may be null here.
        if (server_) set(startMode);
    }

    const std::string& display() const { return server_->name(); }

    static inline XServer* server_ = nullptr;
    static inline DisplayVariable* display_ = nullptr;
    static inline std::string* whyNotStarted_ = nullptr;
};

TEST_F(DummyXorg, GetDisplayReadsTheModeInUse) {
    Values v{-1, -1, -1, -1};
    ASSERT_EQ(get(v), 1);
    EXPECT_EQ(v, startMode);
    // xrandr is asked as a second witness, so the library's answer is not checked only against
    // itself.
    const XrandrView xrandr = askXrandr(display());
    EXPECT_EQ(xrandr.screenWidth, 1280);
    EXPECT_EQ(xrandr.screenHeight, 1024);
}

TEST_F(DummyXorg, EnumDisplayListsTheModesOfTheOutputInUseInOrder) {
    const std::vector<Values> modes = enumerateAll();
    ASSERT_FALSE(modes.empty());
    // Compares whole vectors, so a missing, extra or reordered mode fails, not just a wrong value.
    EXPECT_EQ(modes, askXrandr(display()).modes);
    EXPECT_EQ(modes.front(), startMode);
    for (const Values wanted : {Values{1024, 768, 32, 60}, Values{1024, 768, 32, 75},
                                Values{800, 600, 32, 60}, Values{640, 480, 32, 60}}) {
        EXPECT_NE(std::find(modes.begin(), modes.end(), wanted), modes.end())
            << wanted[0] << "x" << wanted[1] << " at " << wanted[3] << " Hz";
    }
}

TEST_F(DummyXorg, EnumDisplayStaysAtTheEndUntilFourZeros) {
    const std::size_t count = enumerateAll().size();
    ASSERT_GT(count, 1u);
    // enumerateAll left the position at the end of the list. These values are not all zero, so
    // they do not restart it, and the call must fail without changing them.
    Values v{1, 2, 3, 4};
    EXPECT_EQ(enumerate(v), 0);
    EXPECT_EQ(v, (Values{1, 2, 3, 4}));
    v = {0, 0, 0, 0};
    ASSERT_EQ(enumerate(v), 1);
    EXPECT_EQ(v, startMode);
    ASSERT_EQ(enumerate(v), 1); // the second mode, not the first again
    EXPECT_NE(v, startMode);
}

TEST_F(DummyXorg, SetDisplaySwitchesTo1024x768At60AndBack) {
    Values saved{};
    ASSERT_EQ(get(saved), 1);

    ASSERT_EQ(set({1024, 768, 32, 60}), 1);
    Values now{};
    ASSERT_EQ(get(now), 1);
    EXPECT_EQ(now, (Values{1024, 768, 32, 60}));
    XrandrView xrandr = askXrandr(display());
    EXPECT_EQ(xrandr.screenWidth, 1024); // the screen shrank with the mode
    EXPECT_EQ(xrandr.screenHeight, 768);
    // xrandr puts a star behind the rate in use, so the pattern needs both the 1024x768 line and
    // the star at 60.00.
    EXPECT_TRUE(std::regex_search(xrandr.currentLine, std::regex(R"(^\s+1024x768\s.*60\.00\*)")))
        << xrandr.currentLine;

    ASSERT_EQ(set(saved), 1);
    ASSERT_EQ(get(now), 1);
    EXPECT_EQ(now, saved);
    xrandr = askXrandr(display());
    EXPECT_EQ(xrandr.screenWidth, saved[0]); // and grew again
    EXPECT_EQ(xrandr.screenHeight, saved[1]);
}

// The size is the same at 60 and 75 Hz, so only the rate shows whether the right mode was chosen.
TEST_F(DummyXorg, SetDisplayTellsTheRatesApart) {
    ASSERT_EQ(set({1024, 768, 32, 75}), 1);
    Values now{};
    ASSERT_EQ(get(now), 1);
    EXPECT_EQ(now, (Values{1024, 768, 32, 75}));
    EXPECT_TRUE(std::regex_search(askXrandr(display()).currentLine, std::regex(R"(75\.00\*)")));
    ASSERT_EQ(set(startMode), 1);
}

TEST_F(DummyXorg, SetDisplayOfAnUnlistedModeChangesNothing) {
    // The first three each miss the listed 1024 by 768, 32 bits, 60 Hz in one value: rate, depth,
    // then width. Four zeros are not listed either.
    for (const Values wanted : {Values{1024, 768, 32, 61}, Values{1024, 768, 16, 60},
                                Values{1000, 768, 32, 60}, Values{0, 0, 0, 0}}) {
        EXPECT_EQ(set(wanted), 0);
        Values now{};
        ASSERT_EQ(get(now), 1);
        EXPECT_EQ(now, startMode);
    }
    EXPECT_EQ(askXrandr(display()).screenWidth, 1280);
}

TEST_F(DummyXorg, SetDisplayOfTheModeInUseSucceeds) {
    EXPECT_EQ(set(startMode), 1);
    Values now{};
    ASSERT_EQ(get(now), 1);
    EXPECT_EQ(now, startMode);
}

TEST_F(DummyXorg, EveryListedModeCanBeSet) {
    // startMode comes last, so the screen also has to grow from 640 by 480 to 1280 by 1024.
    for (const Values mode : {Values{800, 600, 32, 60}, Values{640, 480, 32, 60}, startMode}) {
        ASSERT_EQ(set(mode), 1) << mode[0] << "x" << mode[1];
        Values now{};
        ASSERT_EQ(get(now), 1);
        EXPECT_EQ(now, mode);
    }
}

// Without a server every call fails and leaves the four values as they were.
void expectEveryCallFails() {
    Values v{-7, -8, -9, -10};
    EXPECT_EQ(get(v), 0);
    // EnumDisplay is tried twice, with values that continue the list and with the four zeros that
    // restart it, since both must fail untouched.
    EXPECT_EQ(enumerate(v), 0);
    EXPECT_EQ(v, (Values{-7, -8, -9, -10}));
    Values zeros{0, 0, 0, 0};
    EXPECT_EQ(enumerate(zeros), 0);
    EXPECT_EQ(zeros, (Values{0, 0, 0, 0}));
    EXPECT_EQ(set({1024, 768, 32, 60}), 0);
}

TEST(NoXDisplay, WithoutDisplayVariableEveryCallFails) {
    DisplayVariable none(nullptr);
    expectEveryCallFails();
}

TEST(NoXDisplay, WithADisplayThatNobodyServesEveryCallFails) {
    int number = 9999;
    // A local X server keeps a socket file named after its display number, so the first number
    // without one is taken as unserved.
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)))
        ++number;
    const std::string name = ":" + std::to_string(number);
    DisplayVariable unserved(name.c_str());
    expectEveryCallFails();
}

// Needs no server, since the pointers are checked before a display is opened. The null sits in a
// different place for each function, and the 5 shows that nothing was written through the valid
// pointers.
TEST(NoXDisplay, NullPointersFail) {
    int32_t value = 5;
    EXPECT_EQ(GetDisplay(nullptr, &value, &value, &value), 0);
    EXPECT_EQ(SetDisplay(&value, nullptr, &value, &value), 0);
    EXPECT_EQ(EnumDisplay(&value, &value, &value, nullptr), 0);
    EXPECT_EQ(value, 5);
}

} // namespace
} // namespace zarnavel::tarvex
