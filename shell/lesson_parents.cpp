#include "shell/lesson_parents.h"

#include "shell/course_menus.h"

namespace zarnavel {

// Only lesson buttons make a parent: a marker shortcut opens a lesson that belongs to another menu.
std::string_view parentMenuOf(std::string_view lessonId) {
    for (const MenuTable& menu : courseMenus())
        for (const LessonButtonRow& lesson : menu.lessons)
            if (lesson.opens == lessonId) return menu.id;
    return {};
}

} // namespace zarnavel
