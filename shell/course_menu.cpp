/*
 * Turns one MenuTable into a working menu screen. The constructor ties handlers to control names,
 * and design() creates controls under the same names from the same table, so behaviour and looks
 * meet only through those names. A lesson click leaves for the screen its row names and passes on
 * the table's stop word; the back button has a fixed one of its own.
 */
#include "shell/course_menu.h"

#include "art/keys.h"
#include "shell/title_screen.h"

namespace zarnavel {

std::string menuBackground(const MenuTable& menu) {
    return art::menuFrame(menu.colours.border, menu.colours.outerLine);
}

std::string menuMarker(const MenuTable& menu) {
    return art::marker(menu.colours.marker);
}

std::string lessonFace(const MenuTable& menu, const LessonButtonRow& lesson) {
    return art::face(lesson.lettering, menu.colours.lettering, menu.colours.outline);
}

CourseMenu::CourseMenu(const MenuTable& table) : Screen(std::string(table.id)), table_(table) {
    addBackButton(std::string(table.backButton), std::string(kTitleScreenId), {.stopWord = "Close"});
    // lesson refers to the table's own row, not to a copy made by the loop, so the handlers may
    // keep the reference after the constructor ends.
    for (const LessonButtonRow& lesson : table.lessons) {
        std::string name(lesson.control);
        // The click loads no picture: the pressed face stays until the menu closes.
        onMouseDown(name, [this, name, &lesson] { showPicture(image(name), lesson.pressedFace); });
        onClick(name, [this, &lesson] { leaveTo(lesson.opens, table_.stopWord); });
    }
    // The shortcut names a marker that design() draws like the others; only its click is added
    // here.
    if (!table.shortcut.marker.empty())
        onClick(std::string(table.shortcut.marker),
                [this] { leaveTo(table_.shortcut.opens, table_.stopWord); });
}

ScreenDesign CourseMenu::design() const {
    ScreenDesign d{.backColor = table_.backColor,
                   .backgroundPicture = menuBackground(table_),
                   .backgroundWidth = kMenuBackgroundWidth,
                   .backgroundHeight = kMenuBackgroundHeight};
    // Buttons lie over the markers, which touch a few of them.
    d.controls.push_back(Image(std::string(table_.backButton), 944, 8, 65, 65).pic(art::closeFace()).hand());
    for (const LessonButtonRow& lesson : table_.lessons) {
        const Rect& r = lesson.rect;
        d.controls.push_back(Image(std::string(lesson.control), r).pic(lessonFace(table_, lesson)).hand());
    }
    for (const MarkerPlace& marker : table_.markers)
        d.controls.push_back(
            Image(std::string(marker.control), marker.left, marker.top, 65, 65).pic(menuMarker(table_)));
    return d;
}

void CourseMenu::load() {
    playEntrySound("\\ongen\\title.wav", "play");
}

} // namespace zarnavel
