// The binding loads libtarvex.so from a folder at its first call: the real library, a stand-in that lacks
// EnumDisplay, and a folder without the file.
#include "display_mode/binding.h"
#include "display_mode/tests/display_variable.h"

#include <gtest/gtest.h>

#include <string>

namespace zarnavel {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Runs the binding against the folders and checks three things: the return value, the four values
// afterwards and what went to stderr. The helpers below spread one Values over the four reference
// parameters, so a test can compare a whole mode at once. The negative defaults are marks, so
// equality with Values{} after a failed call shows that nothing was written.
struct Values {
    int32_t width = -7, height = -8, bitsPerPixel = -9, refreshRate = -10;
    friend bool operator==(const Values&, const Values&) = default;
};

int32_t enumerate(DisplayModeCalls& calls, Values& v) {
    return calls.enumDisplay(v.width, v.height, v.bitsPerPixel, v.refreshRate);
}
int32_t get(DisplayModeCalls& calls, Values& v) {
    return calls.getDisplay(v.width, v.height, v.bitsPerPixel, v.refreshRate);
}
int32_t set(DisplayModeCalls& calls, Values& v) {
    return calls.setDisplay(v.width, v.height, v.bitsPerPixel, v.refreshRate);
}

// Counts newline characters, so text after the last newline is not counted: "a\nb" gives 1.
int lineCount(const std::string& text) {
    int lines = 0;
    for (const char c : text)
        lines += c == '\n';
    return lines;
}

// Each call returns 0 here with or without its function, so the empty stderr is the real proof: a
// function that was not found would print a line, as the stub test shows.
TEST(TarvexBinding, FindsAllThreeFunctionsInTheBuiltLibrary) {
    // Without an X display the real library cannot touch the developer's screen.
    tarvex::test_support::DisplayVariable noDisplay(nullptr);
    TarvexBinding binding{TARVEX_LIBRARY_DIR};
    CaptureStderr();
    Values v;
    EXPECT_EQ(get(binding, v), 0);
    Values zeros{0, 0, 0, 0};
    EXPECT_EQ(enumerate(binding, zeros), 0);
    EXPECT_EQ(set(binding, zeros), 0);
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(v, Values{});
    EXPECT_EQ(zeros, (Values{0, 0, 0, 0}));
}

// The marks turning into 800, 600, 16, 75 show values coming out. The stub refusing 1024 by 768 at
// 75 Hz but taking it at 60 shows values going in.
TEST(TarvexBinding, PassesTheFourValuesByReferenceBothWays) {
    TarvexBinding binding{TARVEX_STUB_DIR};
    Values v;
    EXPECT_EQ(get(binding, v), 1);
    EXPECT_EQ(v, (Values{800, 600, 16, 75}));
    Values wanted{1024, 768, 32, 60};
    EXPECT_EQ(set(binding, wanted), 1);
    Values other{1024, 768, 32, 75};
    EXPECT_EQ(set(binding, other), 0);
    EXPECT_EQ(get(binding, v), 1);
}

TEST(TarvexBinding, AMissingFunctionFailsWithOneLineOnceAndTheOthersStillWork) {
    TarvexBinding binding{TARVEX_STUB_DIR};
    CaptureStderr();
    Values v;
    EXPECT_EQ(enumerate(binding, v), 0);
    EXPECT_EQ(enumerate(binding, v), 0);
    EXPECT_EQ(v, Values{});
    EXPECT_EQ(get(binding, v), 1);
    const std::string said = GetCapturedStderr();
    EXPECT_EQ(lineCount(said), 1) << said;
    EXPECT_NE(said.find("EnumDisplay"), std::string::npos) << said;
}

// The first call tries the load and reports it; the three after it must fail without another line.
TEST(TarvexBinding, AMissingFileFailsEveryCallWithOneLineOnce) {
    TarvexBinding binding{"/nonexistent/zarnavel"};
    CaptureStderr();
    Values v;
    EXPECT_EQ(get(binding, v), 0);
    EXPECT_EQ(set(binding, v), 0);
    EXPECT_EQ(enumerate(binding, v), 0);
    EXPECT_EQ(get(binding, v), 0);
    const std::string said = GetCapturedStderr();
    EXPECT_EQ(v, Values{});
    EXPECT_EQ(lineCount(said), 1) << said;
    EXPECT_NE(said.find("/nonexistent/zarnavel/libtarvex.so"), std::string::npos) << said;
}

// The inner block ends the binding before stderr is read, so its destructor is covered too. A load
// attempt on this folder would have left a line.
TEST(TarvexBinding, LoadsNothingBeforeTheFirstCall) {
    CaptureStderr();
    { TarvexBinding binding{"/nonexistent/zarnavel"}; }
    EXPECT_EQ(GetCapturedStderr(), "");
}

} // namespace
} // namespace zarnavel
