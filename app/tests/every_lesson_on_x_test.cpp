// The real program through every lesson of every course menu: each lesson comes in front and its close button
// brings its menu back; the manual opens from the title and closes again; the run ends through おわる.
#include "app/tests/course_on_x.h"
#include "shell/course_menus.h"

#include <algorithm>
#include <unordered_map>

namespace zarnavel::e2e {
namespace {

// The share of pixels in which two screenshots differ by more than a little in some channel.
double differing(const Screenshot& a, const Screenshot& b) {
    if (a.width != b.width || a.height != b.height) return 1.0;
    size_t apart = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        uint32_t p = a.pixels[i], q = b.pixels[i];
        for (int shift : {0, 8, 16})
            if (std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > 24) {
                ++apart;
                break;
            }
    }
    return double(apart) / double(a.pixels.size());
}

// A screen of one colour, or nearly so, shows nothing.
bool blank(const Screenshot& s) {
    std::unordered_map<uint32_t, size_t> colours;
    for (uint32_t p : s.pixels)
        ++colours[p & 0xF0F0F0];
    size_t most = 0;
    for (const auto& [colour, n] : colours)
        most = std::max(most, n);
    return most > s.pixels.size() * 995 / 1000;
}

// Every close button lies over this point: 57 to 65 pixels square at (944, 8).
constexpr int kBackX = 944, kBackY = 8, kBackSize = 57;

TEST_F(OnXTest, EveryLessonOfEveryMenuComesInFrontAndItsCloseButtonBringsTheMenuBack) {
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(waitFor(showsTopBar, milliseconds(30'000))) << "no start-up screen:\n" << said();
    ASSERT_TRUE(clickIn(168, 648, 129, 49)); // スタート
    ASSERT_TRUE(waitFor(showsTitle, milliseconds(20'000))) << "no title:\n" << said();

    int lessons = 0;
    for (size_t m = 0; m < courseMenus().size(); ++m) {
        const MenuTable& table = courseMenus()[m];
        const MenuCase& menu = kMenus[m];
        ASSERT_EQ(table.id, menu.id);
        ASSERT_TRUE(clickIn(menu.left, menu.top, menu.width, menu.height));
        auto shown = waitFor([&menu](const Screenshot& s) { return showsMenuFrame(s, menu.border); },
                             milliseconds(20'000));
        ASSERT_TRUE(shown) << menu.id << " never showed:\n" << said();
        const Screenshot menuShot = *shown;
        for (const LessonButtonRow& lesson : table.lessons) {
            SCOPED_TRACE(std::string(menu.id) + " → " + std::string(lesson.opens));
            const Rect& r = lesson.rect;
            ASSERT_TRUE(clickIn(r.left, r.top, r.width, r.height));
            auto front =
                waitFor([&](const Screenshot& s) { return differing(s, menuShot) > 0.02 && !blank(s); },
                        milliseconds(30'000));
            ASSERT_TRUE(front) << "the lesson never came in front:\n" << said();
            keep(*front, std::string(lesson.opens));
            ASSERT_TRUE(clickIn(kBackX, kBackY, kBackSize, kBackSize));
            ASSERT_TRUE(waitFor([&](const Screenshot& s) { return differing(s, menuShot) < 0.01; },
                                milliseconds(30'000)))
                << "its close button did not bring the menu back:\n"
                << said();
            ++lessons;
        }
        ASSERT_TRUE(clickIn(kBackX, kBackY, 65, 65));
        ASSERT_TRUE(waitFor(showsTitle, milliseconds(20'000))) << menu.id << ": back did not bring the title";
    }
    EXPECT_EQ(lessons, 72);

    // The manual: the title's マニュアル, then its close button.
    auto title = waitFor(showsTitle, milliseconds(1'000));
    ASSERT_TRUE(title);
    ASSERT_TRUE(clickIn(408, 192, 233, 65));
    ASSERT_TRUE(waitFor([&](const Screenshot& s) { return differing(s, *title) > 0.02 && !blank(s); },
                        milliseconds(30'000)))
        << "the manual never showed:\n"
        << said();
    ASSERT_TRUE(clickIn(kBackX, kBackY, 65, 65));
    ASSERT_TRUE(waitFor(showsTitle, milliseconds(20'000))) << "the manual's close did not bring the title";

    ASSERT_TRUE(clickIn(kBackX, kBackY, 65, 65)); // the title's close
    ASSERT_TRUE(waitFor(showsTopBar, milliseconds(20'000)));
    ASSERT_TRUE(clickQuit());
    expectTheEndAfterQuit();
}

} // namespace
} // namespace zarnavel::e2e
