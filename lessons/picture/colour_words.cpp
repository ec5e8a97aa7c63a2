/*
 * Builds the recordings' file names and looks up or catalogues their words. colourWord() matches
 * the file name exactly: "lightblue" is found, while "light blue" with its space throws
 * std::logic_error.
 */
#include "lessons/picture/colour_words.h"

#include <algorithm>
#include <stdexcept>

namespace zarnavel {

std::string colourWordFile(std::string_view file) {
    return "\\iro\\" + std::string(file) + ".wav";
}

const ColourWord& colourWord(std::string_view file) {
    auto it = std::ranges::find(kColourWords, file, &ColourWord::file);
    if (it == kColourWords.end()) throw std::logic_error("no colour word " + std::string(file));
    return *it;
}

void addColourWords(assets::Catalogue& catalogue) {
    for (const ColourWord& word : kColourWords)
        catalogue.english(colourWordFile(word.file), std::string(word.said));
}

} // namespace zarnavel
