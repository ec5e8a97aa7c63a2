// NumberWords: the English words of the numbers 0 to 100, shared by the chart and the quiz that show them.
#pragma once

#include <array>
#include <string>

namespace zarnavel {

/// NumberWords: entry n (0 to 100) is the word of n, "zero" to "one hundred"; the compounds from 21 to 99
/// join the tens word and the unit word with a hyphen.
const std::array<std::string, 101>& NumberWords();

/// Entry n of NumberWords, n from 0 to 100.
const std::string& numberWord(int n);

} // namespace zarnavel
