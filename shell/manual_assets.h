// The picture manual's files: how they are named, how they look, and their entries in the asset pack.
#pragma once

#include "common/color.h"

#include <string>

namespace assets {
class Catalogue;
}

namespace zarnavel {

/// Adds the pictures of the manual's own: 81 strips and headings, the banners and the arrow buttons. Its 81
/// page pictures show other screens, so they are made where every screen is known.
void addManualAssets(assets::Catalogue& pack);

namespace manual {

/// The page picture's size, as the manual shows it.
inline constexpr int kPageWidth = 705, kPageHeight = 481;
/// The explanation strip's size, and the one size of its lettering, so that a long sentence takes two lines
/// rather than filling the strip in large type.
inline constexpr int kStripWidth = 817, kStripHeight = 145;
inline constexpr double kStripPoints = 28;

// Chapter and page digits stand side by side in the names: chapter 3, page 7 is 37; the cover is 00.
std::string pagePicture(int chapter, int page);
std::string stripPicture(int chapter, int page);
/// Numbered chapter × 10 + page, so page 0's heading is the chapter's banner and the cover's is 0.
std::string headingPicture(int chapter, int page);
std::string bannerPicture(int chapter);
/// The plain page-back or page-next button of chapter 1 to 8.
std::string pageButtonPicture(int chapter, bool next);
/// The plain chapter-back (up) or chapter-next (down) button.
std::string chapterButtonPicture(bool next);

// The looks that the screen's design and the asset pack share, as art keys.
std::string coverLook();  ///< the logo above マニュアル
std::string bannerLook(); ///< マニュアル in purple lettering
std::string chapterButtonLook(bool next);
std::string pageButtonLook(bool next, Color colour);

} // namespace manual

} // namespace zarnavel
