// The widest words of each screen, in their slots and on their labels: where a word does not fit at the
// design size, it is drawn whole, on one line, a little smaller.
#include "art/label.h"
#include "art/tests/pixels.h"
#include "host/label_style.h"
#include "lessons/sentence_building/tests/builder_fixture.h"

#include <algorithm>

namespace zarnavel::testing {
namespace {

struct WideWord {
    const char* screen;
    int item; // built right up to the word
    int slot; // where it goes; 0: its own label
    const char* word;
    bool fitsAtDesignSize;
};

/// The label drawn at its fitted size shows the same single line as the caption drawn where it has room.
void expectDrawnWhole(const Control& label) {
    art::LabelStyle style = labelStyle(label);
    const Rect& r = label.rect();
    double points = art::fittedPoints(style, r.width, r.height);
    EXPECT_GT(points, style.points * 0.6) << "still large";
    // The letters' ink inside the border, on a clear ground.
    style.opaque = false;
    art::Bitmap drawn = art::renderLabel(style, r.width, r.height);
    art::testing::Extent inSlot;
    for (int y = 1; y < r.height - 1; ++y)
        for (int x = 1; x < r.width - 1; ++x)
            if (art::testing::inked(drawn, x, y)) {
                inSlot.left = std::min(inSlot.left, x);
                inSlot.right = std::max(inSlot.right, x);
                inSlot.top = std::min(inSlot.top, y);
                inSlot.bottom = std::max(inSlot.bottom, y);
            }
    style.points = points;
    style.border = false;
    art::testing::Extent roomy = art::testing::inkExtent(art::renderLabel(style, 2000, 400));
    // Clipped at a side or the bottom, or broken over two lines, the ink would not measure the same.
    EXPECT_NEAR(inSlot.right - inSlot.left, roomy.right - roomy.left, 2) << "the whole word on one line";
    EXPECT_NEAR(inSlot.bottom - inSlot.top, roomy.bottom - roomy.top, 2);
}

TEST_F(BuilderTest, EachScreensWidestWordIsDrawnWholeInItsSlotAndOnItsLabel) {
    const WideWord words[] = {
        {"ビーかく", 5, 4, "notebook", false},      {"ビーかく", 23, 4, "Australia", true},
        {"ビーかく", 23, 0, "Australia", false},    {"いっぱんかく", 5, 6, "Saturdays", false},
        {"いっぱんかく", 5, 0, "Saturdays", false}, {"なにどこかく", 18, 3, "baseball", false},
        {"なにどこかく", 12, 0, "birthday", false}, {"かく", 23, 1, "w", true},
    };
    for (const WideWord& w : words) {
        SCOPED_TRACE(std::string(w.screen) + " " + w.word);
        SentenceBuilder& b = enter(w.screen);
        std::string name;
        if (w.slot == 0) {
            for (const BuilderWord& word : b.config().words)
                if (word.text == w.word) name = word.label;
        } else {
            start(w.item);
            for (int k = 0; k < w.slot; ++k)
                placeWord(h, b, b.item(w.item).target[static_cast<size_t>(k)]);
            name = b.config().layout.slots[static_cast<size_t>(w.slot - 1)].name;
        }
        ASSERT_EQ(h.caption(name), w.word);
        EXPECT_EQ(h.captionFits(name), w.fitsAtDesignSize);
        expectDrawnWhole(h.control(name));
    }
}

} // namespace
} // namespace zarnavel::testing
