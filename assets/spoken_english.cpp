#include "assets/spoken_english.h"

namespace zarnavel {

std::string spokenEnglish(std::string_view caption) {
    // One space between words and after a comma, none before a stop.
    std::string spoken;
    for (char c : caption) {
        bool stop = c == '.' || c == '?' || c == '!' || c == ',';
        if ((c == ' ' || stop) && !spoken.empty() && spoken.back() == ' ') spoken.pop_back();
        if (c == ' ' && spoken.empty()) continue;
        spoken.push_back(c);
        if (c == ',') spoken.push_back(' ');
    }
    while (!spoken.empty() && spoken.back() == ' ')
        spoken.pop_back();
    return spoken;
}

} // namespace zarnavel
