// A small letter drawn alone stands on the four lines of handwriting paper, so that its size shows: alone,
// c, o, s, u, v, w, x and z look like their capitals.
#include "art/render.h"
#include "art/tests/pixels.h"
#include "lessons/charts/chart_pictures.h"
#include "lessons/picture/letter_writing_pad.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace zarnavel {
namespace {

using art::testing::Pixel;

/// The middles of the ruled lines: rows inked all along both ends of the stretch from `from` to `to`
/// (fractions of the width), where the lines run on past the letter on either side.
std::vector<int> ruledLines(const art::Bitmap& b, double from, double to) {
    auto inkedAlong = [&](int y, double start, double end) {
        int inked = 0, left = int(b.width * start), right = int(b.width * end);
        for (int x = left; x < right; ++x)
            inked += art::testing::inked(b, x, y);
        return inked >= (right - left) * 95 / 100;
    };
    std::vector<int> lines;
    int first = -1;
    for (int y = 0; y <= b.height; ++y) {
        bool ruled = y < b.height && inkedAlong(y, from, from + 0.12) && inkedAlong(y, to - 0.12, to);
        if (ruled && first < 0) first = y;
        if (!ruled && first >= 0) {
            lines.push_back((first + y - 1) / 2);
            first = -1;
        }
    }
    return lines;
}

struct LetterInk {
    int top = 1 << 30, bottom = -1;
};

LetterInk letterInk(const art::Bitmap& b, const std::function<bool(Pixel)>& isLetter) {
    LetterInk ink;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (isLetter(art::testing::at(b, x, y))) {
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

TEST(SmallLetterPictures, EachStandsOnTheSameFourLinesAtItsOwnHeight) {
    struct Folder {
        const char* name;
        std::function<std::string(int)> key;
        int width, height;
        double from, to; // where the lines run clear of the pad's side buttons
        std::function<bool(Pixel)> isLetter;
    };
    const Folder folders[] = {
        {"smallabc", [](int k) { return letterPicture(k, false); }, 256, 256, 0.02, 0.98,
         [](Pixel p) {
             return std::max({p.r, p.g, p.b}) < 150;
         }}, // the letter's dark outline
        {"komojikaku", [](int k) { return letterTemplateKey(k, false); }, 1024, 767, 0.2, 0.8,
         [](Pixel p) { return p.r < 145 && p.g > 190 && p.b > 220; }}, // the light-cyan outline to trace
    };
    const std::set<char> low{'c', 'o', 's', 'u', 'v', 'w', 'x', 'z'}, tall{'b', 'd', 'h', 'k', 'l'},
        deep{'g', 'j', 'p', 'q', 'y'};
    for (const Folder& f : folders) {
        std::vector<int> first;
        for (int k = 1; k <= 26; ++k) {
            const char letter = static_cast<char>('a' + k - 1);
            SCOPED_TRACE(std::string(f.name) + " " + letter);
            const art::Bitmap b = art::render(f.key(k), f.width, f.height);
            const std::vector<int> lines = ruledLines(b, f.from, f.to);
            ASSERT_EQ(lines.size(), 4u) << "the top, waist, base and bottom lines";
            if (first.empty()) first = lines;
            for (size_t i = 0; i < 4; ++i)
                EXPECT_NEAR(lines[i], first[i], 1) << "every letter on the same lines";
            const int top = lines[0], waist = lines[1], base = lines[2], bottom = lines[3];
            const int room = (base - waist) / 5; // an outline stands a little over its line
            const LetterInk ink = letterInk(b, f.isLetter);
            if (low.contains(letter)) {
                EXPECT_GE(ink.top, waist - room) << "no taller than an x";
                EXPECT_LE(ink.bottom, base + room) << "on the base line";
            }
            if (tall.contains(letter)) {
                EXPECT_LE(ink.top, (top + waist) / 2) << "up to the top line";
            }
            if (deep.contains(letter)) {
                EXPECT_GE(ink.bottom, (base + bottom) / 2) << "down to the bottom line";
            }
        }
    }
}

} // namespace
} // namespace zarnavel
