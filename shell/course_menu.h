// The course menu: one screen mechanic that the eight course menus configure with their own tables.
#pragma once

#include "art/bitmap.h"
#include "common/screen.h"

#include <array>
#include <string>
#include <string_view>

namespace zarnavel {

/// The colours a menu is drawn in: its background frame, the lettering of its faces, its markers.
struct MenuColours {
    art::Rgb border, outerLine;
    art::Rgb lettering, outline;
    art::Rgb marker;
};

/// A button that opens one lesson screen; its pressed face is a literal file name.
struct LessonButtonRow {
    std::string_view control;
    Rect rect;
    std::string_view lettering;
    std::string_view pressedFace;
    std::string_view opens;
};

/// A marker left of a lesson button: a decoration without handlers, 65 by 65.
struct MarkerPlace {
    std::string_view control;
    int left = 0, top = 0;
};

/// A marker that opens a lesson as well, with no pressed look and the ordinary pointer.
struct MarkerShortcut {
    std::string_view marker;
    std::string_view opens;
};

struct MenuTable {
    std::string_view id;
    Color backColor;
    MenuColours colours;
    std::string_view backButton;
    /// What a lesson button sends before leaving; empty: the menu's music plays on until it closes.
    std::string_view stopWord;
    std::array<LessonButtonRow, 9> lessons;
    std::array<MarkerPlace, 9> markers;
    MarkerShortcut shortcut; // none when its marker is empty
};

inline constexpr int kMenuBackgroundWidth = 983;
inline constexpr int kMenuBackgroundHeight = 756;

/// The design-time pictures of a menu, as art keys.
std::string menuBackground(const MenuTable& menu);
std::string menuMarker(const MenuTable& menu);
std::string lessonFace(const MenuTable& menu, const LessonButtonRow& lesson);

/// A course menu: nine lesson buttons, a back button to the title and nine markers on a framed background.
/// It keeps no variables: every visit starts from its design with the title music from its beginning.
/// The table must outlive the screen (the menus' tables are constants).
class CourseMenu : public Screen {
  public:
    explicit CourseMenu(const MenuTable& table);
    ScreenDesign design() const override;
    void load() override;

  private:
    const MenuTable& table_;
};

} // namespace zarnavel
