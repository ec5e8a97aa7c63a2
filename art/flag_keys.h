// The flag pictures of the flag lessons: the flag boy with a red flag in one hand and a white flag in the
// other, each up or down, and the single flags of the command words (swung up or down, held still, both
// crossed).
#pragma once

#include <string>

namespace art {

enum class FlagColour { Red, White };

/// The boy holding the red flag on the viewer's left and the white flag on the right.
std::string flagBoy(bool redUp, bool whiteUp);
/// One flag swung up or down, the swing drawn as a curved arrow.
std::string flagSwung(FlagColour colour, bool up);
/// One flag held still, up or hanging low.
std::string flagHeld(FlagColour colour, bool up);
/// A red and a white flag crossed.
std::string flagsCrossed();

} // namespace art
