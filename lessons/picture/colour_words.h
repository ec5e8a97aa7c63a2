// The colour words of \iro\: one recording per colour, said in the plain voice. The drawing pad plays all
// thirteen and the what-colour scene seven of them; both read this one table.
#pragma once

#include "assets/catalogue.h"

#include <array>
#include <string>
#include <string_view>

namespace zarnavel {

struct ColourWord {
    std::string_view file; ///< the recording's name in \iro\ without ".wav": "lightblue"
    std::string_view said; ///< what it says: "light blue"
};

inline constexpr std::array<ColourWord, 13> kColourWords{{
    {"red", "red"},
    {"pink", "pink"},
    {"blue", "blue"},
    {"lightblue", "light blue"},
    {"yellow", "yellow"},
    {"green", "green"},
    {"yellowgreen", "yellow green"},
    {"brown", "brown"},
    {"fleshcolor", "flesh color"},
    {"white", "white"},
    {"black", "black"},
    {"purple", "purple"},
    {"gray", "gray"},
}};

/// "\iro\" + file + ".wav".
std::string colourWordFile(std::string_view file);
/// The entry whose file is `file`; a name the table lacks is a programming error.
const ColourWord& colourWord(std::string_view file);

/// Every recording of \iro\.
void addColourWords(assets::Catalogue& catalogue);

} // namespace zarnavel
