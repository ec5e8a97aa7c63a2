// The flag commands: each asks for the state its words say, from every state the flags may stand in, and
// the FlagState pictures are the flag boy in that state.
#include "art/flag_keys.h"
#include "lessons/phrases/flag_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace zarnavel {
namespace {

/// The state with these flags up.
int stateOf(bool redUp, bool whiteUp) {
    for (int s = 1; s <= 4; ++s)
        if (flagState(s).redUp == redUp && flagState(s).whiteUp == whiteUp) return s;
    return 0;
}

/// What a command asks for, read from its words: raise or don't down puts the named flag up, down or don't
/// raise puts it down, the flag not named keeps its place; "and" gives each flag its own order.
int obey(const FlagCommand& c, int from) {
    bool red = flagState(from).redUp, white = flagState(from).whiteUp;
    auto order = [&](std::string_view words) {
        bool up = words.find("raise") != std::string_view::npos;
        if (words.find("don't") != std::string_view::npos) up = !up;
        bool both = words.find("both") != std::string_view::npos;
        if (both || words.find("red") != std::string_view::npos) red = up;
        if (both || words.find("white") != std::string_view::npos) white = up;
    };
    std::string said = c.said();
    std::ranges::transform(said, said.begin(), [](unsigned char ch) { return std::tolower(ch); });
    size_t split = said.find(" and ");
    order(std::string_view(said).substr(0, split));
    if (split != std::string::npos) order(std::string_view(said).substr(split + 5));
    return stateOf(red, white);
}

TEST(FlagCommands, EachAsksForWhatItsWordsSayFromEveryState) {
    for (int n = 1; n <= 16; ++n) {
        const FlagCommand& c = flagCommand(n);
        for (int from = 1; from <= 4; ++from)
            EXPECT_EQ(c.expected[static_cast<size_t>(from - 1)], obey(c, from)) << n << " from " << from;
        EXPECT_EQ(c.line2.empty(), n <= 12) << n;
    }
    EXPECT_EQ(flagCommand(1).expected[0], 2) << "from both down, raise the red: red up";
    EXPECT_EQ(flagCommand(7).line1, "Don't raise your red flag.");
    EXPECT_EQ(flagCommand(16).said(), "Don't down your red flag and don't raise your white flag.");
    EXPECT_EQ(flagRecording(13), "\\hata\\13.wav");
    EXPECT_THROW(flagCommand(17), std::out_of_range);
}

TEST(FlagCommands, TheStatesShowTheBoyWithThoseFlagsUp) {
    struct Case {
        int state;
        const char* picture;
        bool redUp, whiteUp;
    };
    for (const Case& c : {Case{1, "\\hata\\1.jpg", false, false}, Case{2, "\\hata\\3.jpg", true, false},
                          Case{3, "\\hata\\2.jpg", false, true}, Case{4, "\\hata\\4.jpg", true, true}}) {
        EXPECT_EQ(flagStatePicture(c.state), c.picture);
        EXPECT_EQ(flagStateArt(c.state), art::flagBoy(c.redUp, c.whiteUp)) << c.state;
    }
    EXPECT_EQ(flagPictureArt(5), art::flagSwung(art::FlagColour::Red, true));
    EXPECT_EQ(flagPictureArt(9), art::flagsCrossed());
}

} // namespace
} // namespace zarnavel
