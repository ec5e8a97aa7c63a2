// The DictionaryToggle in both its forms, on a small screen of its own: a line button that shows an English
// line and, while the dictionary is open, its Japanese line.
#include "art/keys.h"
#include "host/headless/harness.h"
#include "lessons/sentences/dictionary_toggle.h"

#include <gtest/gtest.h>

namespace zarnavel {
namespace {

// Tries the dictionary toggle on a small screen where Image1 brings the next line and Image2
// leaves. The screen writes the English line on each click, and the Japanese one only while the
// toggle is open. The parameterised fixture runs every test once for each closing form, and
// clears() picks the expectation where the two differ.
class LineScreen : public Screen {
  public:
    explicit LineScreen(DictionaryClosing closing)
        : Screen("じしょ"), dictionary(*this, "Image5", closing, "Label2") {
        onClick("Image1", [this] {
            ++line;
            label("Label1").setCaption("line " + std::to_string(line));
            // A closed toggle leaves Label2 untouched instead of emptying it. That is why, in the
            // keeping form, "ぎょう 1" still stands after the second line has come.
            if (dictionary.open()) label("Label2").setCaption("ぎょう " + std::to_string(line));
        });
        onClick("Image2", [this] { leaveTo("そと"); });
    }
    ScreenDesign design() const override {
        return {.controls = {Image("Image1", 0, 0, 50, 50).hand(), Image("Image2", 100, 0, 50, 50).hand(),
                             DictionaryToggle::row("Image5", 64, 384, 49), Label("Label1", 0, 100, 400, 40),
                             Label("Label2", 0, 150, 400, 40)}};
    }
    // Closes the toggle on each entry, which the test of repeated visits depends on.
    void load() override { dictionary.closeAtEntry(); }

    int line = 0;
    DictionaryToggle dictionary;
};

// An empty destination, so that Image2 has a screen to leave to and the first one can be entered
// again.
class Outside : public Screen {
  public:
    Outside() : Screen("そと") {}
    ScreenDesign design() const override { return {}; }
};

class DictionaryToggleTest : public ::testing::TestWithParam<DictionaryClosing> {
  protected:
    DictionaryToggleTest() : screen(h.add<LineScreen>(GetParam())) {
        h.add<Outside>();
        h.show("じしょ");
    }
    bool clears() const { return GetParam() == DictionaryClosing::ClearsLine; }

    // Must stay declared before screen: members are built in this order, and screen is bound to
    // what h.add returns.
    headless::Harness h;
    LineScreen& screen;
};

INSTANTIATE_TEST_SUITE_P(Forms, DictionaryToggleTest,
                         ::testing::Values(DictionaryClosing::ClearsLine, DictionaryClosing::KeepsLine),
                         [](const auto& info) {
                             return info.param == DictionaryClosing::ClearsLine ? "Clearing" : "Keeping";
                         });

TEST_P(DictionaryToggleTest, OpeningBringsJapaneseFromTheNextLineOn) {
    EXPECT_EQ(h.picture("Image5"), "design:" + art::dictionary(false));
    EXPECT_TRUE(h.control("Image5").handCursor());
    h.click("Image1");
    EXPECT_EQ(h.caption("Label2"), "") << "closed: no Japanese line";

    h.click("Image5");
    EXPECT_EQ(h.picture("Image5"), DictionaryToggle::kOpenPicture);
    EXPECT_EQ(h.caption("Label2"), "") << "the line already shown gets no Japanese now";
    h.click("Image1");
    EXPECT_EQ(h.caption("Label2"), "ぎょう 2");
}

TEST_P(DictionaryToggleTest, ClosingClearsOrKeepsTheJapaneseLineByItsForm) {
    h.click("Image5");
    h.click("Image1");
    h.click("Image5");
    EXPECT_EQ(h.picture("Image5"), DictionaryToggle::kClosedPicture);
    EXPECT_EQ(h.caption("Label2"), clears() ? "" : "ぎょう 1");
    EXPECT_EQ(h.caption("Label1"), "line 1") << "the English line stays";
    h.click("Image1");
    EXPECT_EQ(h.caption("Label2"), clears() ? "" : "ぎょう 1") << "closed lines bring no Japanese";
    // The toggle is closed here, so two clicks open it and close it again.
    h.click("Image5");
    h.click("Image5");
    EXPECT_FALSE(screen.dictionary.open());
}

TEST_P(DictionaryToggleTest, APressShowsNoPressedLookAndActsOnlyOnClick) {
    h.press("Image5");
    EXPECT_EQ(h.picture("Image5"), "design:" + art::dictionary(false));
    // The release lands away from the button, so the press does not become a click.
    h.releaseAt(500, 500);
    EXPECT_FALSE(screen.dictionary.open());
    EXPECT_TRUE(h.picturesAsked().empty());
    h.press("Image5", -1, RightButton);
    h.release("Image5", -1, RightButton);
    EXPECT_FALSE(screen.dictionary.open()) << "only a click of the left button toggles";
    h.click("Image5");
    EXPECT_TRUE(screen.dictionary.open());
}

TEST_P(DictionaryToggleTest, EveryVisitStartsClosed) {
    h.click("Image5");
    ASSERT_TRUE(screen.dictionary.open());
    h.click("Image2");
    h.show("じしょ");
    EXPECT_FALSE(screen.dictionary.open());
    // After a new entry the button shows its design picture again, whereas closing it by a click
    // shows kClosedPicture.
    EXPECT_EQ(h.picture("Image5"), "design:" + art::dictionary(false));
    h.click("Image1");
    EXPECT_EQ(h.caption("Label2"), "");
}

} // namespace
} // namespace zarnavel
