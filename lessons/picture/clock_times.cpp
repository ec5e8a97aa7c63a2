/*
 * Turns a 1-based item number into its time or clock drawing; outside 1 to 18 it throws.
 */
#include "lessons/picture/clock_times.h"

#include "art/keys.h"

namespace zarnavel {

const ClockTime& clockTime(int k) {
    return kClockTimes.at(static_cast<size_t>(k - 1));
}

std::string clockTimePicture(int k) {
    const ClockTime& time = clockTime(k);
    return art::clockFace(time.hour, time.minute);
}

} // namespace zarnavel
