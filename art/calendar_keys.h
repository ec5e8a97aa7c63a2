// A calendar page, for the pictures of dates and months: digits and kana only, never a written English word.
#pragma once

#include "art/scene_keys.h"

#include <string>

namespace art {

/// A calendar page: the month in a red band ("8がつ") over the day in large digits, or with `day` 0 over
/// a grid of the month's days.
std::string calendarPage(int month, int day = 0);

/// The same page as a figure of a scene.
Figure calendar(int month, int day = 0);

} // namespace art
