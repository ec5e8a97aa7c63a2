// Emoji drawn in another colour: the main colour moves with its shading, the other colours stay.
#include "art/arrangement_keys.h"
#include "art/recolour.h"
#include "art/render.h"
#include "art/scene_keys.h"
#include "pixels.h"

#include <gtest/gtest.h>

namespace art {
namespace {

using testing::Named;
using testing::Pixel;

uint32_t opaque(Rgb c) {
    return 0xff000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
}

int brightness(const Pixel& p) {
    return p.r + p.g + p.b;
}

// A 40 by 20 picture on nothing: a 20 by 20 block of `main` with a darker stripe (columns 8 to 11) and
// a 4 by 4 patch of `other` at (24, 8).
Bitmap blockAndPatch(Rgb main, Rgb stripe, Rgb other) {
    Bitmap b{40, 20, std::vector<uint32_t>(800, 0)};
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            b.pixels[static_cast<size_t>(y) * 40 + x] = opaque(x >= 8 && x < 12 ? stripe : main);
    for (int y = 8; y < 12; ++y)
        for (int x = 24; x < 28; ++x)
            b.pixels[static_cast<size_t>(y) * 40 + x] = opaque(other);
    return b;
}

TEST(Recolour, TheMainColourMovesWithItsShadingAndTheOtherColoursStay) {
    struct Case {
        const char* what;
        Rgb main, stripe, other, target;
        Named before, after;
    };
    for (const Case& c : {
             Case{"a red thing made green",
                  {224, 32, 32},
                  {140, 16, 16},
                  {32, 64, 224},
                  {47, 168, 68},
                  Named::Red,
                  Named::Green},
             Case{"a grey thing made white",
                  {150, 150, 150},
                  {110, 110, 110},
                  {240, 120, 160},
                  {255, 255, 255},
                  Named::Grey,
                  Named::White},
             Case{"a white thing made black",
                  {245, 245, 245},
                  {215, 215, 215},
                  {224, 32, 32},
                  {32, 32, 32},
                  Named::White,
                  Named::Black},
         }) {
        SCOPED_TRACE(c.what);
        Bitmap before = blockAndPatch(c.main, c.stripe, c.other);
        Bitmap after = detail::recoloured(before, c.target);
        EXPECT_EQ(testing::named(testing::at(before, 2, 2)), c.before);
        EXPECT_EQ(testing::named(testing::at(after, 2, 2)), c.after);
        EXPECT_LT(brightness(testing::at(after, 9, 2)), brightness(testing::at(after, 2, 2)) - 20)
            << "the stripe stays darker than the block";
        EXPECT_EQ(after.pixels[8 * 40 + 25], before.pixels[8 * 40 + 25]) << "the patch keeps its colour";
        EXPECT_EQ(after.pixels[0 * 40 + 30], 0u) << "nothing stays nothing";
    }
}

TEST(Recolour, NamedColoursMoveInPlaceOfTheMainOne) {
    // A bus: a teal body whose light-blue windows (the patch) share its hue, and more window than body would
    // make the windows its main colour. Named, the body alone moves, and the windows keep their colour.
    Rgb teal{108, 156, 163}, window{176, 226, 250}, green{47, 168, 68};
    Bitmap bus = blockAndPatch(teal, {80, 120, 128}, window);
    Bitmap mostlyWindow = blockAndPatch(window, window, teal); // the body is the patch
    Rgb from[] = {teal};
    Bitmap named = detail::recoloured(mostlyWindow, green, from);
    EXPECT_EQ(testing::named(testing::at(named, 2, 2)), Named::Blue) << "the windows keep their colour";
    EXPECT_EQ(testing::named(testing::at(named, 25, 9)), Named::Green) << "the body moves";
    EXPECT_EQ(testing::named(testing::at(detail::recoloured(mostlyWindow, green), 2, 2)), Named::Green)
        << "unnamed, the main colour is the windows'";
    Bitmap body = detail::recoloured(bus, green, from);
    EXPECT_EQ(testing::named(testing::at(body, 2, 2)), Named::Green);
    EXPECT_EQ(testing::named(testing::at(body, 9, 2)), Named::Green) << "its shading is near enough";
}

TEST(Recolour, AnEmojiPartOrSceneFigureInAColourIsDrawnInIt) {
    Bitmap red = render(arrangement("🚗"), 120, 120);
    Bitmap green = render(arrangement("🚗 #2fa844"), 120, 120);
    EXPECT_TRUE(testing::readsAs(red, Named::Red));
    EXPECT_TRUE(testing::readsAs(green, Named::Green));
    EXPECT_EQ(render(arrangement("🚗 #2fa844"), 120, 120).pixels, green.pixels) << "a key draws one picture";
    EXPECT_EQ(render(arrangement("🚗 50 50 90 #2fa844 flip"), 120, 120).pixels,
              render(arrangement("🚗 50 50 90 flip #2fa844"), 120, 120).pixels);
    EXPECT_EQ(render(arrangement("🚗 #2fa84"), 120, 120).pixels, red.pixels)
        << "a word not a colour is ignored";

    EXPECT_TRUE(testing::readsAs(render(arrangement("🐱 #ffffff"), 120, 120), Named::White));
    EXPECT_FALSE(testing::readsAs(render(arrangement("🐱"), 120, 120), Named::White));
    // A white thing gets a grey rim, so that it does not melt into the white picture: a red square made
    // white is still a square.
    testing::Extent square = testing::inkExtent(render(arrangement("🟥 #ffffff"), 120, 120));
    EXPECT_GT(square.right - square.left, 80);
    EXPECT_GT(square.bottom - square.top, 80);

    Bitmap cat = render(scene({coloured(emoji("🐱"), Rgb{255, 255, 255})}), 120, 120);
    EXPECT_TRUE(testing::readsAs(cat, Named::White));
    EXPECT_FALSE(testing::readsAs(render(scene({emoji("🐱")}), 120, 120), Named::White));
    EXPECT_TRUE(
        testing::readsAs(render(scene({coloured(emoji("🍎", 3), Rgb{47, 168, 68})}), 120, 120), Named::Green))
        << "every one of a count";
}

} // namespace
} // namespace art
