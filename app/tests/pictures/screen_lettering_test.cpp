// What a child reads on the running screens: the shop's money over the customer, the English line over its
// gloss, and a sentence split over labels, each as the screen draws it.
#include "app/all_assets.h"
#include "app/all_screens.h"
#include "app/screen_pictures.h"
#include "art/render.h"
#include "host/headless/harness.h"
#include "host/label_style.h"
#include "lessons/sentences/transformer_lessons.h"
#include "lessons/sentences/wh_lessons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zarnavel {
namespace {

using Strings = std::vector<std::string>;

// Where a label's caption puts ink on the screen, found as the pixels that drawing it in another colour
// changes, the label drawn alone.
struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1; ///< right and bottom inside the ink
    std::vector<bool> mask;                                     ///< over the label, row by row
    bool any() const { return right >= 0; }
};

Ink inkOf(const art::LabelStyle& style, const Rect& r) {
    art::LabelStyle other = style;
    other.fore = {static_cast<uint8_t>(255 - style.fore.r), static_cast<uint8_t>(255 - style.fore.g),
                  static_cast<uint8_t>(255 - style.fore.b)};
    const art::Bitmap a = art::renderLabel(style, r.width, r.height),
                      b = art::renderLabel(other, r.width, r.height);
    Ink ink;
    ink.mask.resize(a.pixels.size());
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const size_t i = static_cast<size_t>(y) * a.width + x;
            if (a.pixels[i] == b.pixels[i]) continue;
            ink.mask[i] = true;
            ink.left = std::min(ink.left, r.left + x);
            ink.right = std::max(ink.right, r.left + x);
            ink.top = std::min(ink.top, r.top + y);
            ink.bottom = std::max(ink.bottom, r.top + y);
        }
    return ink;
}

Ink inkOf(const Control& label) {
    return inkOf(labelStyle(label), label.rect());
}

class ScreenLettering : public ::testing::Test {
  protected:
    ScreenLettering() { registerAllScreens(h.runtime()); }
    const Window& window() { return *h.runtime().front()->window(); }
    headless::Harness h;
};

// Relative luminance and contrast as print is judged by: 4.5 to 1 reads as body text does.
double luminance(uint32_t argb) {
    auto channel = [](uint32_t v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((argb >> 16) & 255) + 0.7152 * channel((argb >> 8) & 255) +
           0.0722 * channel(argb & 255);
}
double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST_F(ScreenLettering, TheCustomersMoneyReadsAgainstWhatLiesUnderItsLetters) {
    assets::Catalogue files;
    addAllAssets(files);
    h.show("かいもの");
    h.scriptIndex(2, 8); // 500 yen
    h.click("Image41");
    h.advance(2200);
    auto check = [&](const std::string& money) {
        ASSERT_EQ(h.caption("Label7"), money);
        const Control& label = h.control("Label7");
        const art::LabelStyle style = labelStyle(label);
        const Ink ink = inkOf(style, label.rect());
        ASSERT_TRUE(ink.any());
        const art::Bitmap screen = art::render(windowPicture(window(), files, {255, 255, 255}), 1024, 768);
        // The ground: every pixel between the letters, within the box their ink spans.
        std::vector<double> ground;
        const Rect& r = label.rect();
        for (int y = ink.top; y <= ink.bottom; ++y)
            for (int x = ink.left; x <= ink.right; ++x)
                if (!ink.mask[static_cast<size_t>(y - r.top) * r.width + (x - r.left)])
                    ground.push_back(luminance(screen.pixels[static_cast<size_t>(y) * 1024 + x]));
        std::ranges::sort(ground);
        const double letters =
            luminance(0xFF000000u | (style.fore.r << 16) | (style.fore.g << 8) | style.fore.b);
        EXPECT_GE(contrast(letters, ground[ground.size() / 20]), 4.5)
            << money << ": the darkest twentieth of the ground behind the letters";
    };
    check("\\500");
    // Ten tomatoes of 50 yen: nothing left.
    h.click("Image5");
    for (int n = 1; n <= 10; ++n) {
        h.click("Image43");
        h.advance(3200);
    }
    check("\\0");
}

// On the six sentence lessons the gloss stands under the English line; in every form of every sentence
// both read whole: neither line's letters touch the other's, and neither label hides the other's letters.
TEST_F(ScreenLettering, TheEnglishLineAndItsGlossReadWholeInEveryStateOfTheSixLessons) {
    std::map<std::pair<std::string, std::string>, bool> seen;
    auto check = [&](const std::string& where) {
        const Control& english = h.control("Label1");
        const Control& gloss = h.control("Label2");
        if (!seen.emplace(std::pair{english.caption(), gloss.caption()}, true).second) return;
        SCOPED_TRACE(where + ": " + english.caption() + " / " + gloss.caption());
        for (const Control* line : {&english, &gloss})
            EXPECT_TRUE(art::drawnCaption(labelStyle(*line), line->rect().width, line->rect().height).whole);
        const Ink above = inkOf(english), below = inkOf(gloss);
        ASSERT_TRUE(above.any() && below.any());
        EXPECT_LT(above.bottom, below.top) << "the English letters' tails reach the gloss";
        // The label higher in the stack covers the other's ink where it is opaque.
        const auto& controls = window().controls();
        auto place = [&](const Control* c) {
            return std::ranges::find_if(controls, [c](const auto& p) { return p.get() == c; });
        };
        const bool glossOnTop = place(&gloss) < place(&english);
        const Control& top = glossOnTop ? gloss : english;
        const Ink& covered = glossOnTop ? above : below;
        if (top.opaque()) {
            EXPECT_TRUE(covered.bottom < top.rect().top || covered.top >= top.rect().top + top.rect().height)
                << top.name() << " hides part of the other line";
        }
    };
    for (const TransformerContent& lesson : transformerLessons()) {
        h.show(lesson.id);
        for (int k = 1; k <= 27; ++k)
            for (const Strings& clicks :
                 {Strings{}, {"Image29"}, {"Image29", "Image30"}, {"Image29", "Image31"}, {"Image32"}}) {
                h.click("Image" + std::to_string(k));
                for (const std::string& b : clicks)
                    h.click(b);
                check(std::string(lesson.id) + " " + std::to_string(k));
            }
    }
    for (const WhLesson& lesson : whLessons()) {
        h.show(lesson.id);
        for (int k = 1; k <= 26; ++k) {
            h.click("Image" + std::to_string(k));
            check(std::string(lesson.id) + " question " + std::to_string(k));
            h.click("Image29");
            check(std::string(lesson.id) + " answer " + std::to_string(k));
        }
    }
    EXPECT_GT(seen.size(), 400u) << "the forms of every sentence, which repeat only in the short answers";
}

// The width a space takes between two words in the label's font, as drawn.
int spaceAsDrawn(art::LabelStyle style) {
    style.align = art::LabelStyle::Align::Left;
    style.border = false;
    style.card.reset();
    const Rect wide{0, 0, 2000, 200};
    style.caption = "I I";
    const int spaced = inkOf(style, wide).right;
    style.caption = "II";
    return spaced - inkOf(style, wide).right;
}

// Every label of each sentence that shows a caption is drawn at one size, fits whole at it, and a caption
// on a line begins at least a space after the caption before it ends.
void expectOneSize(const headless::Harness& h, const std::vector<Strings>& sentences,
                   const std::string& where) {
    for (const Strings& sentence : sentences) {
        std::vector<const Control*> shown;
        for (const std::string& name : sentence)
            if (!h.caption(name).empty() && h.visible(name)) shown.push_back(&h.control(name));
        if (shown.empty()) continue;
        std::string words;
        for (const Control* c : shown)
            words += c->caption() + " ";
        SCOPED_TRACE(where + ": " + words);
        const Control* last = nullptr;
        Ink before;
        for (const Control* c : shown) {
            const art::LabelStyle style = labelStyle(*c);
            const art::DrawnCaption drawn = art::drawnCaption(style, c->rect().width, c->rect().height);
            EXPECT_TRUE(drawn.whole) << c->name();
            EXPECT_EQ(drawn.points, art::drawnCaption(labelStyle(*shown.front()), shown.front()->rect().width,
                                                      shown.front()->rect().height)
                                        .points)
                << c->name() << " against " << shown.front()->name();
            const Ink ink = inkOf(*c);
            if (last && last->rect().top == c->rect().top) {
                EXPECT_GE(ink.left - before.right - 1, spaceAsDrawn(style))
                    << "between " << last->name() << " and " << c->name();
            }
            last = c;
            before = ink;
        }
    }
}

Strings labels(int first, int last) {
    Strings names;
    for (int n = first; n <= last; ++n)
        names.push_back("Label" + std::to_string(n));
    return names;
}

TEST_F(ScreenLettering, TheLabelsOfOneSentenceAreDrawnAtOneSizeWithASpaceWhereTheyJoin) {
    // あいさつ: each greeting and farewell with the name after it, for every pair and time of day.
    h.show("あいさつ");
    for (int first = 1; first <= 5; ++first)
        for (int second = 1; second <= 5; ++second) {
            if (first == second) continue;
            const int time = 1 + (first + second) % 4;
            h.scriptDraws({(first - 0.5) / 5, (second - 0.5) / 5});
            h.click("Image" + std::to_string(std::array{3, 6, 5, 4}[static_cast<size_t>(time - 1)]));
            h.advance(17000);
            expectOneSize(
                h,
                {{"Label2", "Label3"}, {"Label4", "Label5"}, {"Label9", "Label10"}, {"Label11", "Label12"}},
                "あいさつ " + std::to_string(first) + " and " + std::to_string(second));
        }
    // あいさつトライ: every phrase with the name of each character.
    h.show("あいさつトライ");
    for (int n = 1; n <= 5; ++n) {
        h.scriptIndex(n, 5);
        h.click("Image4");
        expectOneSize(h,
                      {{"Label1", "Label2"},
                       {"Label3", "Label4"},
                       {"Label5", "Label6"},
                       {"Label10", "Label11"},
                       {"Label12", "Label13"}},
                      "あいさつトライ " + std::to_string(n));
    }
    // しなさい and はたあげせつめい: every command's words, and their glosses.
    h.show("しなさい");
    for (int n = 1; n <= 22; ++n) {
        h.click("Image" + std::to_string(n));
        expectOneSize(h, {labels(1, 3), labels(4, 6)}, "しなさい " + std::to_string(n));
    }
    h.show("はたあげせつめい");
    for (int n = 1; n <= 14; ++n) {
        h.click("Image" + std::to_string(n));
        expectOneSize(h, {labels(1, 10), labels(11, 20)}, "はたあげせつめい " + std::to_string(n));
    }
    // ますけいさん: each row of number words.
    h.show("ますけいさん");
    expectOneSize(h, {labels(30, 37), labels(38, 43), labels(44, 47), labels(48, 50)}, "ますけいさん");
}

} // namespace
} // namespace zarnavel
