// Every lesson button of every course menu opens a built screen, and that screen's close button brings the
// menu back (もの, which the alphabet menu's shortcut also opens, always returns to word1).
#include "app/all_screens.h"
#include "host/headless/harness.h"
#include "shell/course_menus.h"
#include "shell/lesson_parents.h"

#include <gtest/gtest.h>

namespace zarnavel {
namespace {

// The close button of a lesson: the one control at the top right, 57 to 65 pixels square at (944, 8).
std::string closeButtonOf(const Screen& screen) {
    for (const auto& control : screen.window()->controls())
        if (control->rect().left == 944 && control->rect().top == 8 && control->visible())
            return control->name();
    return {};
}

TEST(CourseMenus, EveryLessonButtonOpensABuiltScreenWhoseCloseButtonBringsTheMenuBack) {
    headless::Harness h;
    registerAllScreens(h.runtime());
    int lessons = 0;
    for (const MenuTable& menu : courseMenus()) {
        for (const LessonButtonRow& lesson : menu.lessons) {
            SCOPED_TRACE(std::string(menu.id) + " → " + std::string(lesson.opens));
            ASSERT_NE(h.runtime().find(lesson.opens), nullptr) << "not built";
            h.show(menu.id);
            h.click(std::string(lesson.control));
            ASSERT_EQ(h.front(), lesson.opens);
            EXPECT_FALSE(h.isOpen(menu.id)) << "the menu closes behind its lesson";
            EXPECT_EQ(parentMenuOf(lesson.opens), lesson.opens == "もの" ? "word1" : menu.id);
            std::string close = closeButtonOf(*h.runtime().front());
            ASSERT_FALSE(close.empty()) << "no close button at the top right";
            h.advance(100);
            h.click(close);
            EXPECT_EQ(h.front(), parentMenuOf(lesson.opens));
            EXPECT_FALSE(h.isOpen(lesson.opens));
            ++lessons;
            h.show("タイトル");
        }
    }
    EXPECT_EQ(lessons, 72);
}

} // namespace
} // namespace zarnavel
