// The manual's page pictures against the real program: a page is its screen as the program shows it on
// entry, scaled alike.
#include "app/tests/course_on_x.h"
#include "art/jpeg.h"
#include "shell/course_menus.h"
#include "shell/manual_assets.h"
#include "shell/manual_pages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

namespace zarnavel::e2e {
namespace {

// The screen fills the page's height: 641 by 481, 32 pixels from its left.
constexpr int kShownWidth = 641, kShownHeight = 481, kShownLeft = 32;

using Channels = std::vector<std::array<double, 3>>;

// Averages the pixels that each pixel of the smaller picture covers, in part or whole.
Channels shrunk(const Screenshot& shot, int width, int height) {
    auto spans = [](int from, int to) {
        // For each target pixel, its source pixels and their weights.
        std::vector<std::vector<std::pair<int, double>>> out(static_cast<size_t>(to));
        const double step = double(from) / to;
        for (int t = 0; t < to; ++t)
            for (int s = int(t * step); s < from && s < (t + 1) * step; ++s) {
                double cover = std::min<double>(s + 1, (t + 1) * step) - std::max<double>(s, t * step);
                if (cover > 0) out[static_cast<size_t>(t)].emplace_back(s, cover / step);
            }
        return out;
    };
    const auto across = spans(shot.width, width), down = spans(shot.height, height);
    Channels out(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::array<double, 3>& sum = out[static_cast<size_t>(y) * width + x];
            for (auto [sy, wy] : down[static_cast<size_t>(y)])
                for (auto [sx, wx] : across[static_cast<size_t>(x)]) {
                    uint32_t p = shot.at(sx, sy);
                    for (int c = 0; c < 3; ++c)
                        sum[static_cast<size_t>(c)] += wx * wy * double((p >> (16 - 8 * c)) & 0xFF);
                }
        }
    return out;
}

struct Difference {
    double mean = 0;  ///< per channel, over the shown screen
    double apart = 0; ///< the share of its pixels that differ by more than a little in some channel
    double worst = 0; ///< the mean of its most different square of kSquare pixels
};

// About 32 screen pixels: a small button, a word of a label.
constexpr int kSquare = 20;

// The page draws each control at its size there, its lettering hinted to whole pixels, so its edges are
// sharper than those of the shrunken screenshot and fall a little apart from them. Both are blurred over
// this many pixels each way before they are compared, which leaves a control in its place alike.
constexpr int kBlur = 2;

Channels blurred(const Channels& picture) {
    Channels out(picture.size());
    for (int y = 0; y < kShownHeight; ++y)
        for (int x = 0; x < kShownWidth; ++x) {
            std::array<double, 3>& sum = out[static_cast<size_t>(y) * kShownWidth + x];
            for (int dy = -kBlur; dy <= kBlur; ++dy)
                for (int dx = -kBlur; dx <= kBlur; ++dx) {
                    const int sy = std::clamp(y + dy, 0, kShownHeight - 1),
                              sx = std::clamp(x + dx, 0, kShownWidth - 1);
                    for (size_t c = 0; c < 3; ++c)
                        sum[c] += picture[static_cast<size_t>(sy) * kShownWidth + sx][c];
                }
            for (double& channel : sum)
                channel /= (2 * kBlur + 1) * (2 * kBlur + 1);
        }
    return out;
}

// The page's part that shows the screen.
Channels shownPart(const art::Bitmap& page) {
    Channels out(static_cast<size_t>(kShownWidth) * kShownHeight);
    for (int y = 0; y < kShownHeight; ++y)
        for (int x = 0; x < kShownWidth; ++x) {
            uint32_t p = page.pixels[static_cast<size_t>(y) * page.width + kShownLeft + x];
            for (int c = 0; c < 3; ++c)
                out[static_cast<size_t>(y) * kShownWidth + x][static_cast<size_t>(c)] =
                    double((p >> (16 - 8 * c)) & 0xFF);
        }
    return out;
}

Difference difference(const Screenshot& shot, const art::Bitmap& page) {
    const Channels small = blurred(shrunk(shot, kShownWidth, kShownHeight)), drawn = blurred(shownPart(page));
    Difference d;
    size_t apart = 0;
    std::vector<double> squares(
        static_cast<size_t>((kShownWidth / kSquare + 1) * (kShownHeight / kSquare + 1)));
    for (int y = 0; y < kShownHeight; ++y)
        for (int x = 0; x < kShownWidth; ++x) {
            const size_t i = static_cast<size_t>(y) * kShownWidth + x;
            double most = 0;
            for (size_t c = 0; c < 3; ++c) {
                double gap = std::abs(small[i][c] - drawn[i][c]);
                d.mean += gap;
                squares[static_cast<size_t>((y / kSquare) * (kShownWidth / kSquare + 1) + x / kSquare)] +=
                    gap;
                most = std::max(most, gap);
            }
            if (most > 48) ++apart;
        }
    const double pixels = double(kShownWidth) * kShownHeight;
    d.mean /= 3 * pixels;
    d.apart = double(apart) / pixels;
    d.worst = std::ranges::max(squares) / (3 * kSquare * kSquare);
    return d;
}

art::Bitmap pageOf(int chapter, int page) {
    std::filesystem::path file = std::filesystem::path(kProgram).parent_path() / "sotugyou" /
                                 (std::to_string(chapter) + std::to_string(page) + ".jpg");
    std::optional<art::Bitmap> picture = art::loadJpeg(file.string());
    EXPECT_TRUE(picture) << file;
    return picture ? *picture : art::Bitmap{};
}

// Within the blur of the scalings and of the pack's JPEG compression, which only soften edges; a control
// missing or out of place makes a square differ by far more, and another screen differs by 20 or more on the
// mean.
bool shows(const Difference& d) {
    return d.mean < 4 && d.apart < 0.01 && d.worst < 20;
}

void expectPage(const Screenshot& shot, int chapter, int page) {
    const art::Bitmap picture = pageOf(chapter, page);
    ASSERT_EQ(picture.width, manual::kPageWidth);
    ASSERT_EQ(picture.height, manual::kPageHeight);
    const Difference d = difference(shot, picture);
    EXPECT_TRUE(shows(d)) << "page " << chapter << page << ": mean difference " << d.mean << ", "
                          << d.apart * 100 << "% of the pixels apart";
}

// Every close button lies over this point.
constexpr int kBack = 944;

class ManualPagesOnX : public OnXTest {
  protected:
    // A screen coming in front may be caught half drawn on a loaded machine: the page is judged against
    // the screen once it matches or, failing that, against the last screenshot before the deadline.
    void expectShown(int chapter, int page) {
        const art::Bitmap picture = pageOf(chapter, page);
        std::optional<Screenshot> last;
        auto seen = waitFor(
            [&](const Screenshot& s) {
                last = s;
                return shows(difference(s, picture));
            },
            milliseconds(10'000));
        ASSERT_TRUE(last) << "no screenshot:\n" << said();
        expectPage(seen ? *seen : *last, chapter, page);
    }
};

TEST_F(ManualPagesOnX, ThePagesOfTheManualAreTheTitleAMenuAndItsLessonsAsTheProgramShowsThemOnEntry) {
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(waitFor(showsTopBar, milliseconds(30'000))) << "no start-up screen:\n" << said();
    ASSERT_TRUE(clickIn(168, 648, 129, 49)); // スタート
    auto title = waitFor(showsTitle, milliseconds(20'000));
    ASSERT_TRUE(title) << "no title:\n" << said();
    expectShown(0, 0);

    const MenuCase& numbers = kMenus[3];
    ASSERT_EQ(numbers.id, "かず");
    ASSERT_TRUE(clickIn(numbers.left, numbers.top, numbers.width, numbers.height));
    auto menu =
        waitFor([&](const Screenshot& s) { return showsMenuFrame(s, numbers.border); }, milliseconds(20'000));
    ASSERT_TRUE(menu) << "no menu:\n" << said();
    expectShown(4, 0);

    // The number chart (page 1) and the shop (page 5), each from its button on the menu.
    for (int page : {1, 5}) {
        const std::string_view lesson = manual::pageScreen(4, page);
        const auto& buttons = courseMenus()[3].lessons;
        auto button = std::ranges::find(buttons, lesson, &LessonButtonRow::opens);
        ASSERT_NE(button, buttons.end()) << lesson;
        SCOPED_TRACE("page 4" + std::to_string(page));
        const Rect& r = button->rect;
        ASSERT_TRUE(clickIn(r.left, r.top, r.width, r.height));
        auto shown = waitFor([&](const Screenshot& s) { return !shows(difference(s, pageOf(4, 0))); },
                             milliseconds(30'000));
        ASSERT_TRUE(shown) << "the lesson never came in front:\n" << said();
        keep(*shown, "manual-page-4" + std::to_string(page));
        expectShown(4, page);
        // The tolerance tells one screen from another.
        const int other = page == 1 ? 2 : 6;
        EXPECT_FALSE(shows(difference(*shown, pageOf(4, other)))) << "page 4" << other;
        ASSERT_TRUE(clickIn(kBack, 8, 57, 57));
        ASSERT_TRUE(waitFor([&](const Screenshot& s) { return showsMenuFrame(s, numbers.border); },
                            milliseconds(20'000)));
    }
}

} // namespace
} // namespace zarnavel::e2e
