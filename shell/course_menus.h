// The eight course menus' tables, in the title's course order.
#pragma once

#include "shell/course_menu.h"

#include <array>
#include <string_view>

namespace zarnavel {

/// Menu n of the title is entry n - 1. Together they open every lesson screen of the course.
const std::array<MenuTable, 8>& courseMenus();

} // namespace zarnavel
