/*
 * Writes a month and day, clamped to 1 to 12 and 0 to 31, as a picture key or scene figure.
 */
#include "art/calendar_keys.h"

#include "art/key_format.h"

#include <algorithm>

namespace art {

std::string calendarPage(int month, int day) {
    return detail::KeyWriter("calendar").add(std::clamp(month, 1, 12)).add(std::clamp(day, 0, 31)).str();
}

Figure calendar(int month, int day) {
    return {"calendar;" + std::to_string(std::clamp(month, 1, 12)) + ";" +
            std::to_string(std::clamp(day, 0, 31))};
}

} // namespace art
