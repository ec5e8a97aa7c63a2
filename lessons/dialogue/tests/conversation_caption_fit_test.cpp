// The lines as drawn: every caption whole in its label, the few that run over at 48 points drawn a little
// smaller, and the runs of spaces of the two-line labels breaking each line where they stand.
#include "art/caption_layout.h"
#include "host/label_style.h"
#include "lessons/dialogue/tests/conversation_fixture.h"

#include <map>
#include <set>

namespace zarnavel::testing {
namespace {

class ConversationCaptionFit : public ConversationFixture, public ::testing::Test {
  protected:
    double drawnPoints(const std::string& name) {
        const Control& c = h.control(name);
        return art::fittedPoints(labelStyle(c), c.rect().width, c.rect().height);
    }
    /// The caption's lines at the size it is drawn, without the spaces that hang at their ends.
    Strings drawnLines(const std::string& name) {
        const Control& c = h.control(name);
        art::LabelStyle style = labelStyle(c);
        art::detail::CaptionLayout layout =
            art::detail::layOutCaption(style, drawnPoints(name) * 4 / 3, c.rect().width, c.rect().height);
        std::string text = pango_layout_get_text(layout.layout);
        Strings lines;
        for (size_t start = 0; start <= text.size();) {
            size_t end = std::min(text.find('\n', start), text.size());
            std::string piece = text.substr(start, end - start);
            piece.erase(0, piece.find_first_not_of(' '));
            piece.erase(piece.find_last_not_of(' ') + 1);
            lines.push_back(piece);
            start = end + 1;
        }
        return lines;
    }
    /// Plays every line of the screen with the dictionary open, calling `seen` on each.
    template <class F> void everyLine(const ConversationContent& c, F seen) {
        enter(c.id);
        h.click("Image8");
        for (const ConversationScene& s : c.scenes) {
            h.click(s.button);
            const int64_t start = h.now();
            for (int n = s.first; n <= s.last; ++n) {
                h.advanceTo(start + lineTime(n));
                seen(n);
            }
        }
    }
};

TEST_F(ConversationCaptionFit, EveryLineIsWholeAndOnlyTheLongestAreDrawnSmaller) {
    const std::map<std::string_view, std::set<int>> smaller{
        {"かいわ", {37, 41}}, {"かいわ2", {45, 55, 60, 67}}, {"かいわ3", {12, 25, 26, 28, 32, 41}}};
    for (const ConversationContent& c : conversations()) {
        std::set<int> squeezed;
        everyLine(c, [&](int n) {
            SCOPED_TRACE(std::string(c.id) + " " + std::to_string(n));
            EXPECT_TRUE(h.captionFits("Label2")) << "every Japanese line at its size";
            if (h.captionFits("Label1")) return;
            squeezed.insert(n);
            art::LabelStyle style = labelStyle(h.control("Label1"));
            style.points = drawnPoints("Label1");
            EXPECT_TRUE(art::labelFits(style, h.rect("Label1").width, h.rect("Label1").height));
            EXPECT_GE(style.points, 44) << "about as large as its neighbours";
        });
        EXPECT_EQ(squeezed, smaller.at(c.id)) << c.id;
    }
}

TEST_F(ConversationCaptionFit, TheSpacesOfATwoLineCaptionPlaceItsBreak) {
    struct Case {
        const char* screen;
        int line;
        Strings lines;
    };
    const std::vector<Case> cases{
        {"かいわ2", 60, {"She swims on Tuesday and Friday", "at swimming school."}},
        {"かいわ3", 12, {"Why do you swim?", "February is winter."}},
        {"かいわ3", 25, {"He is Hana's sister's friend and", "he is a jounior high school student."}},
        {"かいわ3", 26, {"What do you do", "after you study math?"}},
        {"かいわ3", 27, {"We play video games", "and eat some foods."}},
        {"かいわ3", 28, {"That's too bad.", "Do you play soccer or baseball?"}},
        {"かいわ3", 32, {"Mail...,do you know...", "what date is it today?"}},
        {"かいわ3", 41, {"It is easy.", "Let's make cake together."}},
        {"かいわ3", 48, {"I go to your house", "with Lisa and Bob and Daniel."}},
        {"かいわ", 4, {"Fine,thank you. And you?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(c.line));
        enter(c.screen);
        playTo(c.line);
        EXPECT_EQ(drawnLines("Label1"), c.lines);
    }
}

} // namespace
} // namespace zarnavel::testing
