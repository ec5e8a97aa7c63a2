/*
 * Looks up flag states and commands by numbers that start at 1, and turns picture numbers into
 * file names and art keys. A state reaches both its file and its art through the same picture
 * number, which keeps the two in step.
 */
#include "lessons/phrases/flag_commands.h"

#include "art/flag_keys.h"
#include "lessons/charts/tile_board.h"

#include <algorithm>
#include <stdexcept>

namespace zarnavel {

const FlagState& flagState(int state) {
    if (state < 1 || state > 4) throw std::out_of_range("no flag state " + std::to_string(state));
    return kFlagStates[static_cast<size_t>(state - 1)];
}

std::string flagStatePicture(int state) {
    return flagPicture(flagState(state).picture);
}

std::string flagStateArt(int state) {
    return flagPictureArt(flagState(state).picture);
}

// The space is added only when there is a second line, so a one-line command has none at its end.
std::string FlagCommand::said() const {
    return line2.empty() ? std::string(line1) : std::string(line1) + " " + std::string(line2);
}

const FlagCommand& flagCommand(int n) {
    if (n < 1 || n > 16) throw std::out_of_range("no flag command " + std::to_string(n));
    return kFlagCommands[static_cast<size_t>(n - 1)];
}

// Builds the name without a range check, unlike the lookups above.
std::string flagRecording(int k) {
    return numberedFile(kFlagFolder, k, ".wav");
}

std::string flagPicture(int k) {
    return numberedFile(kFlagFolder, k, ".jpg");
}

std::string flagPictureArt(int k) {
    using art::FlagColour;
    switch (k) {
    case 1:
    case 2:
    case 3:
    case 4: {
        // Relies on kFlagStates having a row for each of the pictures 1 to 4, as the result is
        // dereferenced directly.
        const FlagState& flags = *std::ranges::find(kFlagStates, k, &FlagState::picture);
        return art::flagBoy(flags.redUp, flags.whiteUp);
    }
    case 5:
        return art::flagSwung(FlagColour::Red, true);
    case 6:
        return art::flagSwung(FlagColour::Red, false);
    case 7:
        return art::flagHeld(FlagColour::White, false);
    case 8:
        return art::flagHeld(FlagColour::White, true);
    case 9:
        return art::flagsCrossed();
    default:
        throw std::out_of_range("no flag picture " + std::to_string(k));
    }
}

} // namespace zarnavel
