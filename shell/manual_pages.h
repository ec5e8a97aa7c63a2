// The picture manual's chapters: their colours, and what each page of the guide says.
#pragma once

#include "common/color.h"

#include <array>
#include <span>
#include <string_view>

namespace zarnavel::manual {

/// Chapters 1 to 8 follow the title's course buttons; chapter 0 is the cover, with a single page 0.
inline constexpr int kLastChapter = 8;
inline constexpr int kPagesPerChapter = 10;

struct ChapterColours {
    Color label; ///< the number label's text while the chapter is shown
    Color row;   ///< the chapter's row of cells in the position grid
};

/// Indexed by chapter, the cover first.
inline constexpr std::array<ChapterColours, kLastChapter + 1> kChapterColours{{
    {0x00C000C0, 0x00FF80FF}, // the cover: purple
    {0x000000FF, 0x00C0C0FF}, // red
    {0x00FF0000, 0x00FFC0C0}, // blue
    {0x0080FF80, 0x00C0FFC0}, // light green
    {0x00000080, 0x008080FF}, // dark red
    {0x0000FFFF, 0x00C0FFFF}, // yellow
    {0x00FFC0FF, 0x00FFC0FF}, // pink
    {0x0000C000, 0x0080FF80}, // green
    {0x00FFFF80, 0x00FFFFC0}, // light cyan
}};

/// A click that a page's picture makes on its lesson, on the control of this name, and the milliseconds let
/// pass after it.
struct PageClick {
    std::string_view control;
    int wait = 0;
};

/// One page of the guide: page 0 shows the course's menu, pages 1 to 9 one lesson each.
struct PageText {
    std::string_view heading; ///< the lesson's name as its button on the menu letters it
    std::string_view strip; ///< the explanation strip, one sentence; a line break stands where a space would
    /// What a child does first on the lesson before the page pictures it, where the screen on opening
    /// shows nothing of what the strip says: none for most pages.
    std::span<const PageClick> clicks{};
};

struct ChapterText {
    std::string_view course; ///< lettered on the chapter's banner
    std::array<PageText, kPagesPerChapter> pages;
};

/// Chapter 1 to 8.
const ChapterText& chapterText(int chapter);
/// The cover's explanation strip.
std::string_view coverStrip();

/// The screen a page pictures: the title on the cover, the course's menu on page 0 and, on page p, the
/// lesson of the menu's button lettered as the page's heading. A heading that no button of the menu
/// letters is an error (std::logic_error), as is a page outside the guide (std::out_of_range).
std::string_view pageScreen(int chapter, int page);

} // namespace zarnavel::manual
