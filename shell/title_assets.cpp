/*
 * Fills a catalogue with the pictures of the title and the menus, taking names, art keys and sizes
 * from the same rows that lay out the buttons.
 */
#include "shell/title_assets.h"

#include "art/keys.h"
#include "shell/course_menus.h"
#include "shell/title_screen.h"

#include <string>

namespace zarnavel {

void addTitleAssets(assets::Catalogue& catalogue) {
    for (const CourseRow& course : titleCourses()) {
        const Rect& b = course.buttonRect;
        const Rect& t = course.tabRect;
        catalogue.picture(courseFaceFile(course), courseFace(course), b.width, b.height);
        catalogue.picture(coursePressedFaceFile(course), art::pressed(courseFace(course)), b.width, b.height);
        // Only the pressed tab is a file; the plain one comes straight from the title's design.
        catalogue.picture(course.tabPressed, art::pressed(courseTab(course)), t.width, t.height);
    }
    for (const MenuTable& menu : courseMenus())
        for (const LessonButtonRow& lesson : menu.lessons)
            catalogue.picture(lesson.pressedFace, art::pressed(lessonFace(menu, lesson)), lesson.rect.width,
                              lesson.rect.height);
}

} // namespace zarnavel
