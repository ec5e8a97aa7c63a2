// The calendar page: each date and each month draws its own page, alone or as a figure of a scene.
#include "art/calendar_keys.h"
#include "art/render.h"
#include "pixels.h"

#include <gtest/gtest.h>

namespace art {
namespace {

/// How much of the red month band a picture has.
int redPixels(const Bitmap& b) {
    int n = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            testing::Pixel p = testing::at(b, x, y);
            n += p.r > 200 && p.g < 90 && p.b < 90;
        }
    return n;
}

TEST(CalendarArt, EachDateAndEachMonthHasItsOwnPage) {
    const Bitmap august22 = render(calendarPage(8, 22), 150, 150);
    EXPECT_EQ(august22.pixels, render(calendarPage(8, 22), 150, 150).pixels) << "the same every time";
    for (const std::string& other : {calendarPage(8, 21), calendarPage(2, 22), calendarPage(8)})
        EXPECT_NE(august22.pixels, render(other, 150, 150).pixels) << other;
    EXPECT_GT(redPixels(august22), 150 * 150 / 20) << "the red month band";
    EXPECT_EQ(calendarPage(13, 40), calendarPage(12, 31)) << "out of range values are held to the calendar";
}

TEST(CalendarArt, AsAFigureOfASceneItIsDrawnAsItsOwnPicture) {
    const Bitmap page = render(scene({calendar(2, 10)}), 200, 200);
    EXPECT_GT(redPixels(page), redPixels(render(calendarPage(2, 10), 180, 180)) * 8 / 10);
    EXPECT_NE(page.pixels, render(scene({calendar(2)}), 200, 200).pixels);
}

} // namespace
} // namespace art
