/*
 * Registers the title and then one CourseMenu for each row of courseMenus(), so a new row is
 * picked up here.
 */
#include "shell/title_register.h"

#include "shell/course_menus.h"
#include "shell/title_screen.h"

#include <memory>

namespace zarnavel {

void registerTitleAndMenus(Runtime& runtime) {
    runtime.add(std::make_unique<TitleMenu>());
    for (const MenuTable& menu : courseMenus())
        runtime.add(std::make_unique<CourseMenu>(menu));
}

} // namespace zarnavel
