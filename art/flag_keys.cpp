/*
 * Writes the flag pictures as keys, with each up or down state as 1 or 0. The single flags and the
 * crossed pair share the kind "flag" and are told apart by the field after it.
 */
#include "art/flag_keys.h"

#include "art/key_format.h"

namespace art {

namespace {

const char* colourName(FlagColour colour) {
    return colour == FlagColour::Red ? "red" : "white";
}

} // namespace

// "flagBoy|red up|white up" with 1 for up; "flag|pose|colour|up" for the single flags.

std::string flagBoy(bool redUp, bool whiteUp) {
    return detail::KeyWriter("flagBoy").add(redUp ? 1 : 0).add(whiteUp ? 1 : 0).str();
}

// Red swung up gives "flag|swung|red|1".
std::string flagSwung(FlagColour colour, bool up) {
    return detail::KeyWriter("flag").add("swung").add(colourName(colour)).add(up ? 1 : 0).str();
}

std::string flagHeld(FlagColour colour, bool up) {
    return detail::KeyWriter("flag").add("held").add(colourName(colour)).add(up ? 1 : 0).str();
}

std::string flagsCrossed() {
    return detail::KeyWriter("flag").add("crossed").str();
}

} // namespace art
