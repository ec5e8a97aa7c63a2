/*
 * Turns a figure's number, mood and place and an arrangement into one key, escaping the
 * arrangement's own bars so that it stays a single field.
 */
#include "art/cast_keys.h"

#include "art/key_format.h"

#include <algorithm>

namespace art {

// "castAmong|n|mood|x|y|side|parts".
std::string castAmong(int n, Mood mood, Spot spot, std::string_view parts) {
    static constexpr const char* moods[] = {"closed", "open", "puzzled"};
    return detail::KeyWriter("castAmong")
        .add(std::clamp(n, 1, 5))
        .add(moods[static_cast<int>(mood)])
        .add(spot.x)
        .add(spot.y)
        .add(spot.side)
        .add(parts)
        .str();
}

} // namespace art
