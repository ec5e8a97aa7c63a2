/*
 * Turns an item number from 1 to 26 into its word, its letter or its written form, and picks the
 * paper for a letter's case.
 */
#include "lessons/charts/abc_words.h"

namespace zarnavel {

// at() throws for k outside 1 to 26; k = 0 wraps to a huge index.
const AbcWord& abcWord(int k) {
    return AbcWords.at(static_cast<size_t>(k - 1));
}

std::string alphabetLetter(int k, bool capital) {
    return std::string(1, static_cast<char>((capital ? 'A' : 'a') + (k - 1)));
}

std::string writtenLetter(int k, bool capital) {
    std::string letter = alphabetLetter(k, capital);
    if (letter == "g") return "ɡ"; // U+0261, the script g
    return letter;
}

art::Paper letterPaper(bool capital) {
    return capital ? art::Paper::Plain : art::Paper::Lined;
}

} // namespace zarnavel
