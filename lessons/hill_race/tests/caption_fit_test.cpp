// Long texts fit their labels whole: a choice, prompt or banner too large for its label at its design size
// is drawn a little smaller, every word of it inside the label.
#include "art/label.h"
#include "host/label_style.h"
#include "lessons/hill_race/tests/race_fixture.h"

#include <cstdlib>
#include <set>

namespace zarnavel::testing {
namespace {

class CaptionFitTest : public RaceFixture, public ::testing::Test {
  protected:
    /// The label's style at the size it is drawn at.
    art::LabelStyle drawn(const std::string& name) const {
        const Control& c = h.control(name);
        art::LabelStyle style = labelStyle(c);
        style.points = art::fittedPoints(style, c.rect().width, c.rect().height);
        return style;
    }
};

/// The text's own pixels: where the picture is clearly not its background.
struct Ink {
    int count = 0, left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

/// Inside the label's border, where it has one.
Ink inkOf(const art::Bitmap& b, const art::LabelStyle& style) {
    Ink ink;
    int inset = style.border ? 1 : 0;
    for (int y = inset; y < b.height - inset; ++y)
        for (int x = inset; x < b.width - inset; ++x) {
            uint32_t p = b.pixels[static_cast<size_t>(y) * b.width + x];
            int a = int(p >> 24), r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), bl = int(p & 0xff);
            bool text = style.opaque ? std::abs(r - style.back.r) + std::abs(g - style.back.g) +
                                               std::abs(bl - style.back.b) >
                                           120
                                     : a > 100;
            if (!text) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

TEST_F(CaptionFitTest, EveryChoiceAndPromptIsDrawnWholeNearlyAtItsSize) {
    std::set<std::string> squeezed;
    for (const Race& r : kRaces) {
        enter(r.id);
        for (int k = 1; k <= r.items; ++k) {
            start(k, k % 5 + 1);
            for (int s = 0; s <= 5; ++s) {
                std::string name = s == 0 ? "Label6" : HillRaceQuiz::slotText(s);
                if (h.captionFits(name)) continue;
                const Control& c = h.control(name);
                art::LabelStyle style = drawn(name);
                SCOPED_TRACE(std::string(r.id) + " " + name + ": " + c.caption());
                EXPECT_TRUE(art::labelFits(style, c.rect().width, c.rect().height));
                // The long phrases of the word races keep two thirds of their large size on one line.
                EXPECT_GE(style.points, 0.65 * c.font().points);
                squeezed.insert(c.caption());
            }
        }
    }
    for (const char* tooLong :
         {"My old brother is not a high school student.", "My father and mother don't like watching TV.",
          "Hana's sister doesn't go to swimming school.", "junior high school"})
        EXPECT_EQ(squeezed.count(tooLong), 1u) << tooLong;
    EXPECT_LT(squeezed.size(), 40u) << "most texts keep their size";
}

TEST_F(CaptionFitTest, TheLongestTextsAndTheBannersAreDrawnWithEveryWordInsideTheirLabels) {
    struct Case {
        const char* race;
        int item; ///< asked in slot 1; 0 for the banners
        const char* label;
    };
    const Case cases[] = {
        {"be1トライ", 80, "label1"},       {"be1トライ", 78, "label1"},
        {"be1トライ", 80, "Label6"},       {"be2トライ", 79, "label1"},
        {"いっぱん1トライ", 80, "label1"}, {"いっぱん1トライ", 80, "Label6"},
        {"いっぱん2トライ", 76, "Label6"}, {"いっぱん2トライ", 80, "label1"},
        {"wh2トライ", 19, "label1"},       {"wh2トライ", 23, "label1"},
        {"wh2トライ", 19, "Label6"},       {"たんご2トライ", 31, "label1"},
        {"たんご2トライ", 41, "label1"},   {"たんご2トライ", 12, "Label6"},
        {"たんご1トライ", 16, "Label6"},   {"be1トライ", 0, "Label18"},
        {"be1トライ", 0, "Label19"},
    };
    for (const Case& c : cases) {
        enter(c.race);
        if (c.item > 0) start(c.item, 1);
        const Control& control = h.control(c.label);
        SCOPED_TRACE(std::string(c.race) + " " + c.label + ": " + control.caption());
        const Rect& r = control.rect();
        art::LabelStyle style = drawn(c.label);
        Ink inLabel = inkOf(art::renderLabel(style, r.width, r.height), style);
        // The same text at the same size where nothing needs wrapping or cutting off.
        Ink whole = inkOf(art::renderLabel(style, 4000, 600), style);
        ASSERT_GT(whole.count, 100);
        EXPECT_NEAR(inLabel.count, whole.count, whole.count / 20) << "every word is drawn";
        int inset = style.border ? 1 : 0;
        EXPECT_LT(inLabel.right, r.width - 1 - inset);
        EXPECT_GT(inLabel.top, inset);
        EXPECT_LT(inLabel.bottom, r.height - 1 - inset) << "nothing cut off at the bottom";
    }
}

} // namespace
} // namespace zarnavel::testing
