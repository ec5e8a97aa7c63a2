// The lines as drawn: every caption whole in its label, the few that run over at 48 points drawn a little
// smaller, and the runs of spaces of the two-line labels breaking each line where they stand, at whatever
// size it is drawn.
#include "art/tests/pixels.h"
#include "host/label_style.h"
#include "lessons/dialogue/tests/conversation_fixture.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace zarnavel::testing {
namespace {

// The text without the spaces at either end.
std::string trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    return first == std::string_view::npos ? "" : std::string(text.substr(first, last - first + 1));
}

class ConversationCaptionFit : public ConversationFixture, public ::testing::Test {
  protected:
    art::DrawnCaption drawn(const std::string& name) {
        const Control& c = h.control(name);
        return art::drawnCaption(labelStyle(c), c.rect().width, c.rect().height);
    }
    /// The caption's lines as drawn, without the spaces at their ends.
    Strings drawnLines(const std::string& name) {
        Strings lines = drawn(name).lines;
        for (std::string& line : lines)
            line = trimmed(line);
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
            art::DrawnCaption shown = drawn("Label1");
            EXPECT_TRUE(shown.whole);
            EXPECT_GE(shown.points, 43) << "about as large as its neighbours";
        });
        EXPECT_EQ(squeezed, smaller.at(c.id)) << c.id;
    }
}

// The stored text cut at its runs of two or more spaces, with the spaces at either end left out.
Strings partsBetweenRuns(std::string_view english) {
    Strings parts;
    for (size_t at = 0; at < english.size();) {
        size_t run = english.find("  ", at);
        std::string part = trimmed(english.substr(at, run == std::string_view::npos ? run : run - at));
        if (!part.empty()) parts.push_back(part);
        at = run == std::string_view::npos ? english.size() : english.find_first_not_of(' ', run);
    }
    return parts;
}

TEST_F(ConversationCaptionFit, EveryLineBreaksWhereItsStoredSpacesSayAtTheSizeItIsDrawn) {
    // The lines without a run of spaces that still need two lines: their words run out of room.
    const std::map<std::pair<std::string_view, int>, Strings> wrapped{
        {{"かいわ2", 23}, {"But my young sister has a", "hamster."}},
        {{"かいわ2", 55}, {"I like eating hamburgers every", "day."}},
        {{"かいわ2", 67}, {"And he runs in the park on", "Sundays."}},
        {{"かいわ3", 8}, {"There are many mountains and", "sea."}},
        {{"かいわ3", 14}, {"But in Australia,February is", "summer."}},
        {{"かいわ3", 49}, {"We put eleven candles on that", "cake."}},
    };
    int runs = 0;
    for (const ConversationContent& c : conversations()) {
        everyLine(c, [&](int n) {
            SCOPED_TRACE(std::string(c.id) + " " + std::to_string(n));
            std::string_view english = line(n).english;
            auto wraps = wrapped.find({c.id, n});
            Strings expected = wraps != wrapped.end() ? wraps->second : partsBetweenRuns(english);
            runs += expected.size() > 1 && wraps == wrapped.end();
            EXPECT_EQ(drawnLines("Label1"), expected);
            EXPECT_TRUE(drawn("Label1").whole);
            // The pixels show as many lines; a broken caption's first holds the words before the break.
            const Control& label = h.control("Label1");
            art::Bitmap pixels = art::renderLabel(labelStyle(label), label.rect().width, label.rect().height);
            std::vector<art::testing::Extent> ink = art::testing::inkLines(pixels);
            ASSERT_EQ(ink.size(), expected.size());
            if (expected.size() > 1) {
                EXPECT_EQ(art::testing::inkWords(pixels, ink[0], 14),
                          std::count(expected[0].begin(), expected[0].end(), ' ') + 1);
            }
        });
    }
    EXPECT_EQ(runs, 10) << "the two-line lines broken by their runs of spaces";
}

} // namespace
} // namespace zarnavel::testing
