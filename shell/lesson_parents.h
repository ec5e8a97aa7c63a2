// Which course menu a lesson screen's back button returns to.
#pragma once

#include <string_view>

namespace zarnavel {

/// The course menu whose lesson button opens `lessonId` (`もの` is `word1`'s, though `アルファベット` opens
/// it too); empty for a screen that no menu opens.
std::string_view parentMenuOf(std::string_view lessonId);

} // namespace zarnavel
