// The 18 clock times of the number course: item k is "\jikan\k.jpg" (its clock) and "\jikan\k.wav" (its
// sentence) on every screen that shows or asks it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zarnavel {

inline constexpr std::string_view kClockFolder = "\\jikan\\";

struct ClockTime {
    int hour = 0, minute = 0;
    std::string_view english;  ///< its caption, and what its recording says
    std::string_view japanese; ///< its meaning
    bool fullHour = false;     ///< said with "o'clock"
};

/// Item k is kClockTimes[k - 1].
inline constexpr std::array<ClockTime, 18> kClockTimes{{
    {3, 30, "It's three thirty.", "３じ３０ぷんです。", false},
    {7, 15, "It's seven fifteen.", "７じ１５ふんです。", false},
    {1, 40, "It's one forty.", "１じ４０ぷんです。", false},
    {5, 0, "It's five o'clock.", "５じです。", true},
    {6, 10, "It's six ten.", "６じ１０ぷんです。", false},
    {10, 20, "It's ten twenty.", "１０じ２０ぷんです。", false},
    {11, 0, "It's eleven o'clock.", "１１じです。", true},
    {7, 5, "It's seven oh five.", "７じ５ふんです。", false},
    {8, 45, "It's eight forty-five.", "８じ４５ふんです。", false},
    {9, 30, "It's nine thirty.", "９じ３０ぷんです。", false},
    {12, 25, "It's twelve twenty-five.", "１２じ２５ふんです。", false},
    {4, 0, "It's four o'clock.", "４じです。", true},
    {3, 45, "It's three forty-five.", "３じ４５ふんです。", false},
    {4, 30, "It's four thirty.", "４じ３０ぷんです。", false},
    {2, 35, "It's two thirty-five.", "２じ３５ふんです。", false},
    {12, 0, "It's twelve o'clock.", "１２じです。", true},
    {4, 15, "It's four fifteen.", "４じ１５ふんです。", false},
    {11, 55, "It's eleven fifty-five.", "１１じ５５ふんです。", false},
}};

/// Item k of kClockTimes, k from 1 to 18.
const ClockTime& clockTime(int k);
/// The gold-rimmed clock showing item k's time: its file, its button and the clock quiz's tile.
std::string clockTimePicture(int k);

} // namespace zarnavel
