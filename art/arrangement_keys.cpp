/*
 * Wraps the parts, unparsed, in a key of kind arrangement.
 */
#include "art/arrangement_keys.h"

#include "art/key_format.h"

namespace art {

std::string arrangement(std::string_view parts) {
    return detail::KeyWriter("arrangement").add(parts).str();
}

} // namespace art
