// One walk through every screen of the course on the test host, over the pack the build made: each screen
// played by a random child and by its scripted walks. What the child was shown and heard is kept for the
// tests that check the files, the captions and the recordings.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zarnavel {

struct CourseWalk {
    /// Relative names of the files asked for, each with the screen its first walk started on.
    std::map<std::string, std::string> pictures, sounds;
    /// The files asked for that the desktop host could not use (and would name on the terminal), with why.
    std::map<std::string, std::string> unusable;
    /// Every caption a visible label showed, each with the screen its first walk started on.
    std::map<std::string, std::string> captions;
    /// Where an English recording started and no caption shown with it said its words.
    std::vector<std::string> unsaidCaptions;
};

/// The walk, made at the first call.
const CourseWalk& courseWalk();

/// The words of an English text as a voice says them: lower case, without punctuation, spacing or marks.
std::vector<std::string> spokenWords(std::string_view text);

} // namespace zarnavel
