/*
 * Builds the words once, at the first call, and hands out references to that one table.
 */
#include "lessons/charts/number_words.h"

#include <string_view>

namespace zarnavel {
namespace {

constexpr std::array<std::string_view, 20> kBelowTwenty{
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};

// Index t is the word of 10 t, from 2.
constexpr std::array<std::string_view, 10> kTens{"",      "",      "twenty",  "thirty", "forty",
                                                 "fifty", "sixty", "seventy", "eighty", "ninety"};

std::array<std::string, 101> build() {
    std::array<std::string, 101> words;
    for (int n = 0; n < 100; ++n) {
        // 13 has a word of its own, 40 takes kTens[4] alone, and 47 joins kTens[4] and
        // kBelowTwenty[7] into "forty-seven".
        if (n < 20)
            words[n] = kBelowTwenty[n];
        else if (n % 10 == 0)
            words[n] = kTens[n / 10];
        else
            words[n] = std::string(kTens[n / 10]) + "-" + std::string(kBelowTwenty[n % 10]);
    }
    // Kept out of the loop because 100 would ask for kTens[10], one past the last entry.
    words[100] = "one hundred";
    return words;
}

} // namespace

const std::array<std::string, 101>& NumberWords() {
    static const std::array<std::string, 101> words = build();
    return words;
}

// at() throws for n above 100, and for a negative n too, since the cast makes it huge.
const std::string& numberWord(int n) {
    return NumberWords().at(static_cast<size_t>(n));
}

} // namespace zarnavel
