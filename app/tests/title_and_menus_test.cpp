// The real program from the start-up screen to the title, through the eight course menus and back.
#include "app/tests/course_on_x.h"

namespace zarnavel::e2e {
namespace {

TEST_F(OnXTest, StartShowsTheTitleItsButtonsOpenEachMenuAndItsCloseUncoversTheStartUpScreen) {
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(waitFor(showsTopBar, milliseconds(30'000)))
        << "the start-up screen never showed; the program said:\n"
        << said();

    ASSERT_TRUE(clickIn(168, 648, 129, 49)); // スタート, Image13
    auto title = waitFor(showsTitle, milliseconds(20'000));
    ASSERT_TRUE(title) << "the title never showed; the program said:\n" << said();
    keep(*title, "title");

    for (const MenuCase& menu : kMenus) {
        SCOPED_TRACE(menu.id);
        ASSERT_TRUE(clickIn(menu.left, menu.top, menu.width, menu.height));
        auto shown = waitFor([&menu](const Screenshot& s) { return showsMenuFrame(s, menu.border); },
                             milliseconds(20'000));
        ASSERT_TRUE(shown) << "the menu never showed; the program said:\n" << said();
        if (&menu == &kMenus[0]) keep(*shown, "menu");
        ASSERT_TRUE(clickIn(944, 8, 65, 65)); // its BackButton
        ASSERT_TRUE(waitFor(showsTitle, milliseconds(20'000))) << "the back button did not bring the title";
    }

    ASSERT_TRUE(clickIn(944, 8, 65, 65)); // the title's close button, Image12
    ASSERT_TRUE(waitFor(showsTopBar, milliseconds(20'000))) << "the start-up screen is not in front again";
    ASSERT_TRUE(clickQuit());
    expectTheEndAfterQuit();
}

} // namespace
} // namespace zarnavel::e2e
