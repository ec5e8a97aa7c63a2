// The label fit on the word boards: every caption they set is drawn whole, at its designed size where it
// fits and only a little smaller where it does not.
#include "art/label.h"
#include "lessons/picture/tests/board_fixture.h"

#include <algorithm>
#include <map>

namespace zarnavel::testing {
namespace {

/// What a label shows, as the fit measures it.
art::LabelStyle styleOf(const Control& label) {
    art::LabelStyle style;
    style.caption = label.caption();
    style.points = label.font().points;
    style.bold = label.font().bold;
    style.align = art::LabelStyle::Align::Center;
    return style;
}

struct Shown {
    std::string board, label, caption;
    double points;   // as designed
    double fitted;   // as drawn
    bool fits;       // whole at the designed size
    bool fitsFitted; // whole at the size drawn
};

class CaptionFitTest : public BoardTest {
  protected:
    void note(const std::string& board, const std::string& name) {
        const Control& label = harness.control(name);
        if (label.caption().empty()) return;
        art::LabelStyle style = styleOf(label);
        const int w = label.rect().width, h = label.rect().height;
        double fitted = art::fittedPoints(style, w, h);
        Shown s{board, name, label.caption(), style.points, fitted, harness.captionFits(name), false};
        style.points = fitted;
        s.fitsFitted = art::labelFits(style, w, h);
        shown.emplace(board + " " + name + " " + s.caption, s);
    }

    /// Every caption a board sets: its word labels, and both captions after every tile and phrase button.
    void walk(const std::string& board, const std::vector<std::string>& buttons) {
        enter(board);
        std::vector<std::string> tiles;
        for (const auto& control : harness.runtime().front()->window()->controls()) {
            if (control->kind() == Kind::Label) note(board, control->name());
            if (control->kind() == Kind::Image && control->handCursor() && control->name() != "Image28" &&
                !std::ranges::count(buttons, control->name()))
                tiles.push_back(control->name());
        }
        for (const std::string& tile : tiles) {
            harness.click(tile);
            note(board, "Label1");
            note(board, "Label2");
            for (const std::string& button : buttons) {
                if (!harness.visible(button)) continue;
                harness.click(button);
                note(board, "Label1");
                note(board, "Label2");
            }
        }
    }

    std::map<std::string, Shown> shown;
};

TEST_F(CaptionFitTest, EveryCaptionIsDrawnWholeAndOnlyThoseThatDoNotFitAreSmaller) {
    walk("もの", {});
    walk("たべもの", {});
    walk("どうぶつ", {});
    walk("ようび", {"Image25"});
    walk("どうする", {"Image25", "Image17"});
    walk("なにが", {"Image25"});
    walk("こと", {});
    walk("そのた", {});
    EXPECT_GT(shown.size(), 400u);
    for (const auto& [what, s] : shown) {
        EXPECT_TRUE(s.fitsFitted) << what << " at " << s.fitted << " points";
        if (s.fits)
            EXPECT_EQ(s.fitted, s.points) << what;
        else
            EXPECT_LT(s.fitted, s.points) << what;
        EXPECT_GE(s.fitted, s.points * 0.75) << what << " shrinks out of reading size";
    }

    // The captions that the course's own font could not show whole.
    for (const char* clipped : {"どうする Label1 swim at swimming school", "こと Label25 スイミングスクール",
                                "こと Label28 テレビゲーム", "そのた Label17 たんじょうびおめでとう。",
                                "そのた Label23 かのじょのかのじょに"}) {
        ASSERT_TRUE(shown.contains(clipped)) << clipped;
        EXPECT_FALSE(shown.at(clipped).fits) << clipped;
    }
    for (const char* whole : {"ようび Label1 March", "ようび Label2 はるに", "もの Label1 computer",
                              "どうぶつ Label2 けいさつかん", "なにが Label2 あなたのおねえさん",
                              "そのた Label24 （さいごにつくとき）"}) {
        ASSERT_TRUE(shown.contains(whole)) << whole;
        EXPECT_TRUE(shown.at(whole).fits) << whole;
    }
}

} // namespace
} // namespace zarnavel::testing
