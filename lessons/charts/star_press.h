// StarPress: from the press of a tile until its next picture, the shared star stands in it.
#pragma once

#include "common/screen.h"

#include <string>

namespace zarnavel {

/// The star of a pressed tile.
inline constexpr const char* kStarPicture = "\\hako\\hosi.jpg";

/// A screen some of whose tiles have the StarPress look.
class StarPressScreen : public Screen {
  public:
    using Screen::Screen;

  protected:
    /// Gives the Image `control` (every member, for a control array) the StarPress look: a MouseDown with
    /// any button loads the star and does nothing else. The tile's own Click decides its next picture.
    void addStarPress(const std::string& control);
    /// Loads the star into a tile now, exactly as a press does.
    void starPress(Control& tile);
};

} // namespace zarnavel
