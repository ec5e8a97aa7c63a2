// The clock faces: for every five minutes of the dial, the short red hour hand and the long black minute hand
// point at the time, the minute hand lies over the hour hand as on a real clock, the hour hand shows even
// where the two point almost the same way with a white edge between them, and every numeral stays whole, at
// the size a child sees a clock.
#include "art/clock_keys.h"
#include "art/keys.h"
#include "art/render.h"
#include "pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace art {
namespace {

constexpr double pi = std::numbers::pi;

bool red(testing::Pixel p) {
    return p.r > 150 && p.g < 100 && p.b < 100;
}
bool dark(testing::Pixel p) {
    return p.r < 90 && p.g < 90 && p.b < 90;
}

/// How far apart two directions are, in degrees.
double degreesApart(double a, double b) {
    double d = std::fmod(std::abs(a - b), 2 * pi);
    return std::min(d, 2 * pi - d) * 180 / pi;
}

/// A clock picture read round its centre, in the units of its 100-unit square.
class Dial {
  public:
    Dial(const std::string& key, int side) : bitmap_(render(key, side, side)), unit_(side / 100.0) {}

    /// Calls `visit(pixel, radius)` for every pixel of the picture.
    void each(const std::function<void(testing::Pixel, double radius, int x, int y)>& visit) const {
        for (int y = 0; y < bitmap_.height; ++y)
            for (int x = 0; x < bitmap_.width; ++x)
                visit(testing::at(bitmap_, x, y), std::hypot(dx(x), dy(y)) / unit_, x, y);
    }
    /// The mean direction of the pixels that `pick` takes, clockwise from twelve, and how many there are.
    std::pair<double, int> direction(const std::function<bool(testing::Pixel, double radius)>& pick) const {
        double sumX = 0, sumY = 0;
        int count = 0;
        each([&](testing::Pixel p, double r, int x, int y) {
            if (!pick(p, r)) return;
            sumX += dx(x);
            sumY += dy(y);
            ++count;
        });
        double a = std::atan2(sumX, -sumY);
        return {a < 0 ? a + 2 * pi : a, count};
    }
    /// The line through the centre, within `spread` of `near`, about which the pixels that `pick` takes
    /// mirror onto pixels it takes or that `hidden` covers: the middle of a hand even where another lies
    /// over part of it, since a hand is as broad on one side of its middle as on the other.
    double mirrorLine(const std::function<bool(testing::Pixel, double radius)>& pick,
                      const std::function<bool(testing::Pixel)>& hidden, double near, double spread) const {
        std::vector<std::pair<double, double>> picked;
        each([&](testing::Pixel p, double r, int x, int y) {
            if (pick(p, r)) picked.emplace_back(dx(x), dy(y));
        });
        double best = near;
        int fewest = 1 << 30;
        for (double a = near - spread; a <= near + spread; a += pi / 720) {
            double ux = std::sin(a), uy = -std::cos(a);
            int strays = 0;
            for (auto [x, y] : picked) {
                double along = x * ux + y * uy;
                int px = static_cast<int>(std::floor(2 * along * ux - x + 50 * unit_));
                int py = static_cast<int>(std::floor(2 * along * uy - y + 56 * unit_));
                if (px < 0 || py < 0 || px >= bitmap_.width || py >= bitmap_.height) continue;
                testing::Pixel q = testing::at(bitmap_, px, py);
                double r = std::hypot(px + 0.5 - 50 * unit_, py + 0.5 - 56 * unit_) / unit_;
                strays += !pick(q, r) && !hidden(q);
            }
            if (strays < fewest) {
                fewest = strays;
                best = a;
            }
        }
        return best;
    }
    testing::Pixel at(int x, int y) const { return testing::at(bitmap_, x, y); }

  private:
    double dx(int x) const { return x + 0.5 - 50 * unit_; }
    double dy(int y) const { return y + 0.5 - 56 * unit_; }
    Bitmap bitmap_;
    double unit_;
};

constexpr int kButton = 97;
constexpr int kClock = 137; // a clock standing alone: the what-time scene, the time quiz, the wh answers

/// The nearest the numerals come to the centre: nothing else on the cream face between the pin and the
/// minute marks is dark.
double numeralsFrom(const Dial& handless) {
    double from = 100;
    handless.each([&](testing::Pixel p, double r, int, int) {
        if (r > 6 && r < 31 && dark(p)) from = std::min(from, r);
    });
    return from;
}

template <class Check> void everyFiveMinutes(Check check) {
    for (int hour = 0; hour < 12; ++hour)
        for (int minute = 0; minute < 60; minute += 5) {
            SCOPED_TRACE(std::to_string(hour) + ":" + std::to_string(minute));
            check(hour, minute);
        }
}

TEST(ClockArt, NoHandReachesANumeral) {
    const Dial handless(clockSpin(0), kButton);
    const double numerals = numeralsFrom(handless);
    EXPECT_GT(numerals, 20) << "the numerals' ring was found";
    everyFiveMinutes([&](int hour, int minute) {
        const Dial clock(clockFace(hour, minute), kButton);
        double reach = 0;
        clock.each([&](testing::Pixel p, double r, int x, int y) {
            testing::Pixel q = handless.at(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 40)
                reach = std::max(reach, r);
        });
        EXPECT_LT(reach, numerals - 1);
    });
}

TEST(ClockArt, EachHandPointsAtItsTime) {
    // Well within the 7.5 degrees between the hour hand at a quarter to nine and the nine. The hour hand is
    // found by its middle line, which the minute hand and its white edge lying over part of it leave
    // nearly where it is.
    everyFiveMinutes([](int hour, int minute) {
        const Dial clock(clockFace(hour, minute), 200);
        const double hourTime = (hour + minute / 60.0) * pi / 6;
        double hourAngle = clock.mirrorLine([](testing::Pixel p, double r) { return r > 5 && red(p); }, dark,
                                            hourTime, pi / 12);
        auto [minuteAngle, minuteInk] =
            clock.direction([](testing::Pixel p, double r) { return r > 16 && r < 22 && dark(p); });
        EXPECT_LT(degreesApart(hourAngle, hourTime), 4);
        EXPECT_LT(degreesApart(minuteAngle, minute * pi / 30), 3) << minuteInk;
    });
}

TEST(ClockArt, BothHandsShowWhereTheyPointTheSameWay) {
    // Red beyond the pin is the hour hand, dark beyond the hour hand's reach the tip of the minute hand; each
    // shows at button size even where the other lies along it.
    everyFiveMinutes([](int hour, int minute) {
        const Dial clock(clockFace(hour, minute), kButton);
        int hourInk = clock.direction([](testing::Pixel p, double r) { return r > 5 && red(p); }).second;
        int tipInk =
            clock.direction([](testing::Pixel p, double r) { return r > 16 && r < 22 && dark(p); }).second;
        EXPECT_GT(hourInk, 12) << "the hour hand is hidden";
        EXPECT_GT(tipInk, 4) << "the minute hand ends under the hour hand";
    });
}

TEST(ClockArt, TheMinuteHandLiesOverTheHourHand) {
    // Along the minute hand, from the pin out past the hour hand's tip, its black shows: at twelve o'clock,
    // a quarter to nine and five to twelve too, where the broad hour hand lies under it.
    everyFiveMinutes([](int hour, int minute) {
        const Dial clock(clockFace(hour, minute), kClock);
        const double unit = kClock / 100.0, angle = minute * pi / 30;
        for (double r = 4; r <= 13; r += 1) { // the hour hand reaches 14 of the 100 units
            int x = static_cast<int>(unit * (50 + r * std::sin(angle)));
            int y = static_cast<int>(unit * (56 - r * std::cos(angle)));
            EXPECT_TRUE(dark(clock.at(x, y))) << "at " << r << " of the minute hand";
        }
    });
}

TEST(ClockArt, AWhiteEdgeKeepsTheHandsApart) {
    // Where the hands point almost the same way (a quarter to nine, eleven o'clock, five past twelve) the
    // black minute hand never runs into the red hour hand under it: a white edge lies between them, so a
    // child tells the two hands apart at every time. Only the red pin over their roots touches both.
    for (auto [hour, minute] : {std::pair{8, 45}, {11, 0}, {12, 5}, {3, 15}, {6, 30}, {9, 50}}) {
        SCOPED_TRACE(std::to_string(hour) + ":" + std::to_string(minute));
        const Dial clock(clockFace(hour, minute), 273);
        int touching = 0;
        clock.each([&](testing::Pixel p, double r, int x, int y) {
            if (r < 5 || !red(p)) return;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                touching += dark(clock.at(std::clamp(x + dx, 0, 272), std::clamp(y + dy, 0, 272)));
        });
        EXPECT_LE(touching, 2);
    }
}

} // namespace
} // namespace art
