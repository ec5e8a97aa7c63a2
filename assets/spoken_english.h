// What a recording says for an English caption, so that every recording is made from the caption it plays
// with.
#pragma once

#include <string>
#include <string_view>

namespace zarnavel {

/// The caption itself, with one space between words and after each comma and none before a stop, as a voice
/// should say it: "Yes,she does ." gives "Yes, she does."
std::string spokenEnglish(std::string_view caption);

} // namespace zarnavel
