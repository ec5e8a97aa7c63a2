/*
 * Turns a mood into the cook's picture key; moods other than Open give closed.
 */
#include "art/shop_keys.h"

#include "art/key_format.h"

namespace art {

std::string cook(Mood mood) {
    return detail::KeyWriter("cook").add(std::string_view(mood == Mood::Open ? "open" : "closed")).str();
}

} // namespace art
