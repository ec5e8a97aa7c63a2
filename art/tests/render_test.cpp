/*
 * Renders pictures from their text keys and checks size, ink, colour and repeatability.
 * everyKind() supplies one table of keys with sizes, which feeds both the parameterised EveryKind
 * tests and the threading test. The remaining tests aim at single risks: malformed keys and
 * extreme sizes, the look of particular pictures, and state that a thread's text engine carries
 * from one drawing to the next. Pictures are compared with other renderings from the same run, or
 * probed at chosen pixels, so no reference images are needed.
 */
#include "art/arrangement_keys.h"
#include "art/keys.h"
#include "art/label.h"
#include "art/render.h"
#include "art/text.h"
#include "pixels.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <thread>

namespace art {
namespace {

using testing::at;
using testing::inkExtent;

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
struct Case {
    std::string name, key;
    int width, height;
};

// A new kind of key added here is covered by the size, ink, pressed and threading tests at once.
// The sizes matter too, since the ink threshold is a share of the area.
std::vector<Case> everyKind() {
    Rgb red{240, 80, 80}, blue{30, 110, 225};
    return {
        {"face", face("おおもじ", red), 217, 65},
        {"faceOutlined", face("こもじ", Rgb{120, 200, 255}, blue), 169, 65},
        {"button", button("つぎ ▷", blue), 129, 73},
        {"start", startFace(), 105, 45},
        {"stop", stopFace(), 105, 41},
        {"reset", resetFace(), 97, 41},
        {"close", closeFace(), 189, 189},
        {"tab", tab(red), 65, 49},
        {"marker", marker(blue), 65, 65},
        {"decoration", decoration(red), 81, 57},
        {"frame", menuFrame(red), 983, 756},
        {"rainbowFrame", rainbowFrame(), 1017, 705},
        {"manualCover", manualCover(), 705, 481},
        {"logo", logo(1), 625, 249},
        {"tagline", logo(2), 665, 257},
        {"greeting", greeting("👋", "bye bye"), 825, 305},
        {"plate", namePlate(), 225, 57},
        {"hand", handCursor(), 32, 32},
        {"mail", character(1, Mood::Closed), 129, 129},
        {"hanaPuzzled", character(5, Mood::Puzzled), 129, 129},
        {"thing", thing("🍎", "apple", "りんご"), 227, 227},
        {"wordOnly", thing("", "bye bye"), 300, 120},
        {"letter", letter("A", red), 61, 61},
        {"numeral", numeral(100, blue), 57, 57},
        {"clock", clockFace(7, 5), 137, 137},
        {"sentence", sentence("🐶", "This is a dog."), 300, 220},
        {"mouthOpen", mouth(Mouth::Open), 41, 41},
        {"mouthCrossed", mouth(Mouth::Crossed), 65, 65},
        {"star", star(true), 61, 61},
        {"starOff", star(false), 61, 61},
        {"box", feedbackBox(1), 213, 197},
        {"boxRight", feedbackBox(5), 245, 237},
        {"dictionary", dictionary(false), 57, 57},
        {"caption", caption("えいごの ぶんは\nam, is, are を つかいます。 \\100"), 400, 160},
        {"captionSized", caption("No.1", {Rgb{0, 0, 0}, Rgb{255, 224, 192}, 11.25, true, false}), 57, 17},
        {"arrangement", arrangement("sky #cfeaff;ground #86d36a 68;🐱 50 50 40;arrow 10 80 40 80 #e03030"),
         265, 257},
    };
}

// GoogleTest finds this overload through the argument's namespace and prints the key when a case
// fails, instead of the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.key;
}

class EveryKind : public ::testing::TestWithParam<Case> {};

TEST_P(EveryKind, DrawsVisibleInkAtTheRequestedSizeTheSameEveryTime) {
    const Case& c = GetParam();
    Bitmap b = render(c.key, c.width, c.height);
    ASSERT_EQ(b.width, c.width);
    ASSERT_EQ(b.height, c.height);
    ASSERT_EQ(b.pixels.size(), size_t(c.width) * c.height);
    testing::Extent ink = inkExtent(b);
    // At least a fiftieth of the area must be inked: for the 217 by 65 face that is more than
    // 14105 / 50 = 282 pixels.
    EXPECT_GT(ink.count, c.width * c.height / 50) << "nearly blank";
    std::set<uint32_t> colours(b.pixels.begin(), b.pixels.end());
    // More than four distinct values rules out a picture of a few flat fills.
    EXPECT_GT(colours.size(), 4u);
    // The second rendering must match bit for bit, so drawing may not depend on anything the first
    // one left behind.
    EXPECT_EQ(render(c.key, c.width, c.height).pixels, b.pixels);
}

TEST_P(EveryKind, PressedDiffersFromPlain) {
    const Case& c = GetParam();
    // pressed() wraps the key and the size stays the same, so the difference has to lie in the
    // drawing itself.
    EXPECT_NE(render(pressed(c.key), c.width, c.height).pixels, render(c.key, c.width, c.height).pixels);
}

INSTANTIATE_TEST_SUITE_P(Keys, EveryKind, ::testing::ValuesIn(everyKind()),
                         [](const auto& info) { return info.param.name; });

TEST(Render, UnknownKindsDrawThePlaceholderAndMalformedFieldsDrawSomething) {
    // An unrecognised key must still show something: over 100 inked pixels of the 50 by 40
    // picture's 2000.
    for (std::string key : {"no such kind", "", "|||"})
        EXPECT_GT(inkExtent(render(key, 50, 40)).count, 100) << key;
    // These kinds exist but their fields are absent, unparsable or out of range. Only the size of
    // the result is promised, not what it shows.
    for (std::string key :
         {"face", "face||zzzzzz|", "character|99|sideways", "clock|-5|999", "box|0", "pressed|"}) {
        Bitmap b = render(key, 50, 40);
        EXPECT_EQ(b.width, 50) << key;
        EXPECT_EQ(b.pixels.size(), 2000u) << key;
    }
    // A width of 0 is raised to 1, and the negative height must not make the call fail.
    EXPECT_EQ(render("close", 0, -3).width, 1);
}

TEST(Render, ManyPressedPrefixesNeedNoDeepStack) {
    std::string key;
    // One stack frame for each of the 50000 prefixes could exhaust the stack, so they have to be
    // peeled off in a loop.
    for (int i = 0; i < 50000; ++i)
        key += "pressed|";
    Bitmap b = render(key + "close", 4, 4);
    EXPECT_EQ(b.pixels.size(), 16u);
}

TEST(Render, CaptionSizesBeyondAnyPictureStillDrawTheTextFitted) {
    const int fitted = inkExtent(render(caption("Hello"), 200, 60)).count;
    // The size is the fifth field, after the text and two colours. Each of these parses as a
    // number or infinity far beyond the picture, and the text must still come out with more than
    // half the ink of the caption that has no size given.
    for (std::string points : {"inf", "1e30", "1e6"}) {
        std::string key = "caption|Hello|000000|ffffff|" + points;
        EXPECT_GT(inkExtent(render(key, 200, 60)).count, fitted / 2) << key;
    }
}

TEST(Render, EmojiDrawsInColour) {
    Bitmap apple = render(thing("🍎", ""), 120, 120);
    int red = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            testing::Pixel p = at(apple, x, y);
            // Strong red with weak green and blue: a glyph drawn in black or grey would score 0
            // here.
            if (p.r > 180 && p.g < 110 && p.b < 110) ++red;
        }
    EXPECT_GT(red, 500) << "the apple should be a red colour glyph";
}

TEST(Render, DescriptionsShowInThePicture) {
    // Each pair shares its kind and size and differs only in its fields, so equal pixels would
    // mean that a field is ignored.
    EXPECT_NE(render(character(1, Mood::Closed), 100, 100).pixels,
              render(character(1, Mood::Open), 100, 100).pixels);
    EXPECT_NE(render(character(1, Mood::Closed), 100, 100).pixels,
              render(character(2, Mood::Closed), 100, 100).pixels);
    EXPECT_NE(render(clockFace(3, 30), 100, 100).pixels, render(clockFace(9, 0), 100, 100).pixels);
    EXPECT_NE(render(feedbackBox(4), 100, 100).pixels, render(feedbackBox(5), 100, 100).pixels);
    EXPECT_NE(render(star(true), 60, 60).pixels, render(star(false), 60, 60).pixels);
}

TEST(Render, TheCursorIsAHandOnATransparentGround) {
    Bitmap hand = render(handCursor(), 32, 32);
    EXPECT_EQ(at(hand, 31, 0).a, 0);
    EXPECT_EQ(at(hand, 0, 31).a, 0);
    int opaqueWhite = 0, black = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            testing::Pixel p = at(hand, x, y);
            // Only fully opaque pixels count, so blended edges are left out of both the white
            // filling and the black outline.
            if (p.a == 255 && p.r > 240 && p.g > 240) ++opaqueWhite;
            if (p.a == 255 && p.r < 30 && p.g < 30 && p.b < 30) ++black;
        }
    EXPECT_GT(opaqueWhite, 60);
    EXPECT_GT(black, 40);
}

TEST(Render, TheRainbowFrameHugsTheEdgesWithDiagonalStripesRoundAWhitePanel) {
    for (auto [w, h] : {std::pair{1017, 705}, {508, 352}}) {
        Bitmap b = render(rainbowFrame(), w, h);
        // The band is 24 pixels wide at the full width of 1017 and shrinks with it: at 508, 24 *
        // 508 / 1017 gives 11, and its middle is 5. The probes below follow from these two
        // numbers.
        int band = 24 * w / 1017, mid = band / 2;
        SCOPED_TRACE(w);
        EXPECT_FALSE(testing::inked(b, 0, 0)) << "the corners are rounded off";
        EXPECT_FALSE(testing::inked(b, w - 1, h - 1));
        for (auto [x, y] : {std::pair{w / 2, mid}, {w / 2, h - 1 - mid}, {mid, h / 2}, {w - 1 - mid, h / 2}})
            EXPECT_TRUE(testing::inked(b, x, y)) << x << "," << y;
        // Three pixels past the band is already panel, which fixes the band's width from the
        // inside as the probes at mid do from within.
        for (auto [x, y] : {std::pair{w / 2, band + 3}, {band + 3, h / 2}, {w / 2, h / 2}})
            EXPECT_FALSE(testing::inked(b, x, y)) << x << "," << y;

        // Along a diagonal stripe, a pixel lower down lies as far to the left.
        std::map<uint32_t, int> colours;
        // Two rows of the top band, placed evenly about its middle, are compared. At width 1017
        // lift is 12 and upper is 6, so row 6 at x is matched with row 18 at x - 12.
        int along = 0, same = 0, lift = band / 2, upper = mid - lift / 2;
        // Starting two bands in keeps x - lift clear of the rounded corner and the left side's
        // band.
        for (int x = band * 2; x < w - band * 2; ++x) {
            uint32_t p = b.pixels[size_t(upper) * w + x];
            ++colours[p];
            ++along;
            same += p == b.pixels[size_t(upper + lift) * w + x - lift];
        }
        // Blended shades between stripes appear only in small numbers; asking for more than 20
        // pixels leaves the stripes' own colours.
        EXPECT_GE(std::ranges::count_if(colours, [](const auto& c) { return c.second > 20; }), 7)
            << "seven stripe colours along the top";
        // A fifth of the pixels may differ, which leaves room for smoothed stripe edges.
        EXPECT_GT(same, along * 8 / 10) << "the stripes run diagonally";
    }
}

TEST(Render, TheManualCoverHasTheRainbowLogoAboveAPurpleWord) {
    Bitmap cover = render(manualCover(), 705, 481);
    int top = 0, bottom = 0, purple = 0;
    std::set<int> hues;
    for (int y = 0; y < cover.height; ++y)
        for (int x = 0; x < cover.width; ++x) {
            if (!testing::inked(cover, x, y)) continue;
            testing::Pixel p = at(cover, x, y);
            // The spread between the strongest and weakest channel is wide for a pure colour and
            // near 0 for grey, black or white.
            bool vivid = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 120;
            if (y < cover.height / 2) {
                ++top;
                // Each channel above 150 sets one bit, which sorts hues into eight coarse classes:
                // red gives 4, yellow 6, green 2, blue 1 and purple 5. Five different classes are
                // required below.
                if (vivid) hues.insert((p.r > 150) * 4 + (p.g > 150) * 2 + (p.b > 150));
            } else {
                ++bottom;
                // Blue and red must both stand well above green; plain blue fails on red and plain
                // red fails on blue.
                purple += vivid && p.b > p.g + 80 && p.r > p.g + 40;
            }
        }
    EXPECT_GT(top, 4000);
    EXPECT_GE(hues.size(), 5u) << "the name in rainbow letters";
    EXPECT_GT(purple, bottom / 2) << "マニュアル in purple";
}

TEST(Render, ThreadsDrawTheSamePictures) {
    std::vector<Case> cases = everyKind();
    // The result vector has its full size before the threads start, so no thread makes it grow and
    // each writes only its own elements, without a lock.
    std::vector<Bitmap> alone, together(cases.size());
    for (const Case& c : cases)
        alone.push_back(render(c.key, c.width, c.height));
    std::vector<std::thread> threads;
    // Thread t takes every fourth case: thread 1 draws 1, 5, 9 and so on. It has to capture t by
    // value, because the loop changes it while the thread runs.
    for (size_t t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (size_t i = t; i < cases.size(); i += 4)
                together[i] = render(cases[i].key, cases[i].width, cases[i].height);
        });
    // Joining comes before the comparison, as the results may be read only once all the writing is
    // done.
    for (auto& t : threads)
        t.join();
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(together[i].pixels, alone[i].pixels) << cases[i].name;
}

TEST(Render, WhatAThreadDrewBeforeChangesNoLaterPictureOrLabel) {
    // Each thread keeps one text engine; a drawing under a transformation must leave nothing in it that
    // moves the text of the next. A thread of its own starts from a fresh engine.
    const std::string lettered = letter("j", Rgb{30, 110, 225});
    LabelStyle label{.caption = "What is this? これは なんですか", .points = 18};
    std::thread([&] {
        // The order is the test: both references are drawn before the arrangement, then drawn
        // again after it in the same thread, so that all of them share one engine.
        Bitmap letterFirst = render(lettered, 256, 256);
        Bitmap labelFirst = renderLabel(label, 200, 60);
        render(arrangement("leaf 日 #e03c3c"), 241, 241);
        EXPECT_EQ(render(lettered, 256, 256).pixels, letterFirst.pixels);
        EXPECT_EQ(renderLabel(label, 200, 60).pixels, labelFirst.pixels);
    }).join();
}

TEST(Render, AThreadThatLaysOutMoreSizesThanItKeepsDrawsAsBefore) {
    // Past its sizes the engine starts again on a fresh font map: lettering, emoji and labels look the same.
    const std::string lettered = face("おおもじ", Rgb{240, 80, 80});
    const std::string emoji = thing("🍎", "apple", "りんご");
    LabelStyle label{.caption = "What is this? これは なんですか", .points = 18, .bold = true};
    // The captured locals stay alive while the thread runs, because it is joined in the same
    // statement.
    std::thread([&] {
        Bitmap letteredFirst = render(lettered, 217, 65);
        Bitmap emojiFirst = render(emoji, 227, 227);
        Bitmap labelFirst = renderLabel(label, 200, 60);
        // The bound is inclusive, so kSizesKept + 1 different sizes are laid out, from 100 up in
        // steps of 1. That is one more than the engine keeps, even if it held none before. The
        // call belongs inside this thread, since forThisThread() gives each thread its own engine.
        for (size_t k = 0; k <= detail::TextEngine::kSizesKept; ++k)
            detail::TextEngine::forThisThread().layout("A", detail::Font::Gothic, 100.0 + double(k));
        EXPECT_EQ(render(lettered, 217, 65).pixels, letteredFirst.pixels);
        EXPECT_EQ(render(emoji, 227, 227).pixels, emojiFirst.pixels);
        EXPECT_EQ(renderLabel(label, 200, 60).pixels, labelFirst.pixels);
    }).join();
}

} // namespace
} // namespace art
