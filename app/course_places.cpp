// course_places: where to click on the real program to open every lesson of every course menu, read from the
// tables the program is built from, for scripts that drive it on a display. One place a line:
//   menu <x> <y> <r,g,b> <menu>   a course button of the title, and the colour of its menu's frame
//   lesson <x> <y> <lesson>       a lesson button of the menu above
//   start <x> <y>                 the スタート button of the lesson above, where it has one
//   stroke <x> <y>                where a drag with the left button draws on the lesson above, if anywhere
//   manual <x> <y> <screen>       the title's button of the manual
//   page <x> <y>                  the manual's next page, or else its next chapter: every page in turn
#include "app/all_screens.h"
#include "art/keys.h"
#include "host/headless/harness.h"
#include "shell/course_menus.h"
#include "shell/title_screen.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

using namespace zarnavel;

void place(const char* what, const Rect& r, std::string_view name) {
    std::printf("%s %d %d %.*s\n", what, r.left + r.width / 2, r.top + r.height / 2, int(name.size()),
                name.data());
}

/// The lesson's start button as the lesson opens: the スタート picture where the mouse can reach it.
void startOf(headless::Harness& h, const MenuTable& menu, const LessonButtonRow& lesson) {
    h.show(menu.id);
    h.click(std::string(lesson.control));
    const std::string face = art::startFace();
    for (const auto& control : h.runtime().front()->window()->controls()) {
        const Picture& picture = control->picture();
        if (!control->visible() || picture.source != Picture::Source::Design || picture.name != face)
            continue;
        if (auto point = h.pressPoint(*control)) {
            std::printf("start %d %d\n", point->first, point->second);
            return;
        }
    }
}

/// The first point of a coarse grid where a move with the left button down draws on the lesson in front.
void strokeOf(headless::Harness& h) {
    for (int y = 16; y < 768; y += 32)
        for (int x = 16; x < 1024; x += 32) {
            const size_t dots = h.dots().size();
            h.move(x, y, LeftButton);
            if (h.dots().size() > dots) {
                std::printf("stroke %d %d\n", x, y);
                return;
            }
        }
}

/// The manual from its cover to its last page: its next-page button while there is one, else its
/// next-chapter button.
void pagesOf(headless::Harness& h, std::string_view manual) {
    h.show(manual);
    while (true) {
        std::optional<std::pair<int, int>> point;
        for (const char* button : {"Image6", "Image4"})
            if (!point && h.visible(button)) point = h.pressPoint(button);
        if (!point) return;
        std::printf("page %d %d\n", point->first, point->second);
        h.clickAt(point->first, point->second);
    }
}

} // namespace

int main() {
    headless::Harness h;
    registerAllScreens(h.runtime());
    for (const CourseRow& course : titleCourses()) {
        auto menu = std::ranges::find(courseMenus(), course.opens, &MenuTable::id);
        if (menu == courseMenus().end()) {
            place("manual", course.buttonRect, course.opens);
            pagesOf(h, course.opens);
            continue;
        }
        const art::Rgb& frame = menu->colours.border;
        const Rect& r = course.buttonRect;
        std::printf("menu %d %d %d,%d,%d %.*s\n", r.left + r.width / 2, r.top + r.height / 2, frame.r,
                    frame.g, frame.b, int(menu->id.size()), menu->id.data());
        for (const LessonButtonRow& lesson : menu->lessons) {
            place("lesson", lesson.rect, lesson.opens);
            startOf(h, *menu, lesson);
            strokeOf(h);
        }
    }
    return 0;
}
