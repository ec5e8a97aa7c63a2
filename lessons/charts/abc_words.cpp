#include "lessons/charts/abc_words.h"

namespace zarnavel {

const AbcWord& abcWord(int k) {
    return AbcWords.at(static_cast<size_t>(k - 1));
}

std::string alphabetLetter(int k, bool capital) {
    return std::string(1, static_cast<char>((capital ? 'A' : 'a') + (k - 1)));
}

} // namespace zarnavel
