// The texts of the wh-question lessons: each question and each answer as its three labels show it. Each
// lesson's rows are in its own header (wh1_rows.h, wh2_rows.h), for every screen that shows or quotes them.
#pragma once

#include <array>
#include <string_view>

namespace zarnavel {

/// A question or an answer. Every space is part of a text.
struct WhLine {
    std::string_view english;     ///< Label1
    std::string_view gloss;       ///< Label2: each Japanese word under the English word it renders
    std::string_view translation; ///< Label3
};

/// Question or answer k (1 to 26) at k - 1.
using WhLines = std::array<WhLine, 26>;

} // namespace zarnavel
