/*
 * Builds the spinning clock's key, holding the frame within 0 to 6, so 9 gives "clockSpin|6".
 */
#include "art/clock_keys.h"

#include "art/key_format.h"

#include <algorithm>

namespace art {

std::string clockSpin(int frame) {
    return detail::KeyWriter("clockSpin").add(std::clamp(frame, 0, 6)).str();
}

} // namespace art
