// The few arguments a person may give the program by hand.
#include "app/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace zarnavel {
namespace {

// Feeds parseOptions a table of argument lists and compares the action, the windowed flag and the
// rejected word. A deciding argument ends the reading: "--version" before "--bogus" gives Version
// and no wrong word, while a "--windowed" before "--help" still counts.
TEST(OptionsTest, ReadsTheSwitchesAndStopsAtTheFirstItDoesNotKnow) {
    using Action = Options::Action;
    struct Case {
        std::vector<std::string_view> arguments;
        Action action;
        bool windowed;
        // The rejected argument exactly as typed, dashes included; empty in the rows whose action
        // is not Wrong.
        std::string wrong;
    };
    const Case cases[] = {
        {{}, Action::Run, false, ""},
        {{"--windowed"}, Action::Run, true, ""},
        {{"--windowed", "--help"}, Action::Help, true, ""},
        {{"-h"}, Action::Help, false, ""},
        {{"--version", "--bogus"}, Action::Version, false, ""},
        {{"--bogus", "--help"}, Action::Wrong, false, "--bogus"},
        {{"-windowed"}, Action::Wrong, false, "-windowed"},
    };
    for (const Case& c : cases) {
        Options options = parseOptions(c.arguments);
        EXPECT_EQ(options.action, c.action) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(options.windowed, c.windowed) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(options.wrong, c.wrong);
    }
}

} // namespace
} // namespace zarnavel
