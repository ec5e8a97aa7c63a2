// The flags of the flag lessons: FlagState (how the red and the white flag stand) with its pictures, the
// sixteen commands of the flag game with their two lines and the state each asks for, and the eight words
// that the flag board builds them from. They are the files of \hata\: commands 1 to 16 and words 17 to 24
// spoken, pictures 1 to 4 the flag boy in each state and 5 to 9 single flags.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zarnavel {

inline constexpr std::string_view kFlagFolder = "\\hata\\";

/// How the flags stand: 1 both down, 2 red up, 3 white up, 4 both up.
struct FlagState {
    bool redUp, whiteUp;
    int picture; ///< its file in \hata\: state 2 shows file 3 and state 3 file 2
};

inline constexpr std::array<FlagState, 4> kFlagStates{{
    {false, false, 1},
    {true, false, 3},
    {false, true, 2},
    {true, true, 4},
}};

const FlagState& flagState(int state);
/// "\hata\1.jpg" for state 1, "\hata\3.jpg" for state 2 and so on.
std::string flagStatePicture(int state);
/// The flag boy in that state: the picture of its file and of the flag game's answer buttons.
std::string flagStateArt(int state);

struct FlagCommand {
    std::string_view line1, line2; ///< as shown; the second line empty for commands 1 to 12
    std::array<int, 4> expected;   ///< the state it asks for from each state 1 to 4

    std::string said() const;
};

/// Command n (1 to 16) is kFlagCommands[n - 1], spoken from "\hata\n.wav". What it asks for follows its
/// words: raising a flag, or not lowering it, puts the named flag up; lowering it, or not raising it, puts it
/// down; the flag a one-flag command does not name keeps its place, and a command for both flags sets both.
/// The two-line commands give each flag its own order, so they ask for one state from wherever the flags
/// stand.
inline constexpr std::array<FlagCommand, 16> kFlagCommands{{
    {"Raise your red flag.", "", {2, 2, 4, 4}},
    {"Raise your white flag.", "", {3, 4, 3, 4}},
    {"Raise your both flags.", "", {4, 4, 4, 4}},
    {"Down your red flag.", "", {1, 1, 3, 3}},
    {"Down your white flag.", "", {1, 2, 1, 2}},
    {"Down your both flags.", "", {1, 1, 1, 1}},
    {"Don't raise your red flag.", "", {1, 1, 3, 3}},
    {"Don't raise your white flag.", "", {1, 2, 1, 2}},
    {"Don't raise your both flags.", "", {1, 1, 1, 1}},
    {"Don't down your red flag.", "", {2, 2, 4, 4}},
    {"Don't down your white flag.", "", {3, 4, 3, 4}},
    {"Don't down your both flags.", "", {4, 4, 4, 4}},
    {"Don't raise your red flag", "and raise your white flag.", {3, 3, 3, 3}},
    {"Don't raise your red flag", "and don't down your white flag.", {3, 3, 3, 3}},
    {"Don't down your red flag", "and raise your white flag.", {4, 4, 4, 4}},
    {"Don't down your red flag", "and don't raise your white flag.", {2, 2, 2, 2}},
}};

const FlagCommand& flagCommand(int n);
/// "\hata\k.wav": command k for k from 1 to 16, a word of the board from 17 to 24.
std::string flagRecording(int k);

/// What words 17 to 24 say: the building blocks of the commands.
inline constexpr std::array<std::string_view, 8> kFlagWords{
    "Raise.", "Down.", "Don't raise.", "Don't down.", "red flag", "white flag", "both flags", "and",
};

/// "\hata\k.jpg" for k from 1 to 9.
std::string flagPicture(int k);
/// What picture k draws: 1 to 4 the flag boy (file 2 with the white flag up, file 3 with the red), then a
/// red flag swung up, a red flag swung down, a white flag hanging low, a white flag held up, and a red and
/// a white flag crossed.
std::string flagPictureArt(int k);

} // namespace zarnavel
