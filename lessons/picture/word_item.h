// A word of a picture word board: how its caption writes it, what it means, what its picture shows and what
// its recording says. Each board's word list is a table of these, shared by every screen of the course that
// shows or asks the same words under the same file numbers.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zarnavel {

struct WordItem {
    std::string_view english;  ///< as its caption writes it: "coffee"
    std::string_view japanese; ///< its meaning
    std::string_view picture;  ///< what its picture shows (art::arrangement); empty for a phrase without one
    std::string_view spoken{}; ///< what its recording says, where that differs from `english`

    /// The text its recording says.
    std::string_view said() const { return spoken.empty() ? english : spoken; }
};

namespace detail {
template <const std::string_view&... Parts> struct Joined {
    static constexpr auto chars = [] {
        std::array<char, (Parts.size() + ...)> all{};
        auto at = all.begin();
        ((at = std::ranges::copy(Parts, at).out), ...);
        return all;
    }();
};
} // namespace detail

/// The parts written one after the other, for a picture that shares parts with others of its list.
template <const std::string_view&... Parts>
inline constexpr std::string_view joined{detail::Joined<Parts...>::chars.data(),
                                         detail::Joined<Parts...>::chars.size()};

/// The art key of the item's picture, with no word written on it.
std::string wordPicture(const WordItem& item);

/// Row k (1 to N) of a word list.
template <class Row, size_t N> const Row& item(const std::array<Row, N>& list, int k) {
    return list.at(static_cast<size_t>(k - 1));
}

} // namespace zarnavel
