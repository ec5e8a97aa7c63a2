// こたえる through the test host: the 27 replies, the mouth by beats, and what a press or a visit leaves.
#include "art/keys.h"
#include "host/headless/harness.h"
#include "lessons/phrases/phrases_register.h"
#include "lessons/phrases/short_replies.h"
#include "lessons/phrases/tests/phrase_fixture.h"

#include <gtest/gtest.h>

namespace zarnavel {
namespace {

using Strings = std::vector<std::string>;

using testing::MenuStandIn;

// Only loaded files compare equal to these two; the design face has a "design:" prefix, which is
// why mouth() has a third letter.
constexpr const char* kOpen = "\\hako\\kuchi.jpg";
constexpr const char* kClosed = "\\hako\\kuchitoji.jpg";

class ReplyBoardTest : public ::testing::Test {
  protected:
    ReplyBoardTest() {
        h.add(registerPhraseLessons);
        h.add<MenuStandIn>();
        h.show("こたえる");
        h.clearLog();
    }
    /// The mouth at each of the next `ticks` 100 ms steps: 'o' open, 'c' closed, 'd' the design face.
    std::string mouth(int ticks) {
        std::string seen;
        // Each step advances first and reads afterwards, so the first letter is the mouth 100 ms
        // after the call. The clock stays advanced: 3 ticks move it 300 ms.
        for (int i = 0; i < ticks; ++i) {
            h.advance(100);
            std::string p = h.picture("Image2");
            seen += p == kOpen ? 'o' : p == kClosed ? 'c' : 'd';
        }
        return seen;
    }
    // Image1 is the back button and Image2 the mouth, so reply 1 sits on Image3 and reply 27 on
    // Image29.
    static std::string button(int n) { return "Image" + std::to_string(n + 2); }

    headless::Harness h;
};

TEST_F(ReplyBoardTest, EveryReplyPlaysItsFileWritesItsEnglishAndKeepsItsColumnFace) {
    const Strings faces{"aka", "ao", "ki", "midori", "momo", "mizu", "kimidori", "cha", "murasaki"};
    for (int n = 1; n <= kShortReplyCount; ++n) {
        SCOPED_TRACE(n);
        const ShortReply& reply = shortReply(n);
        // Nine columns repeat over three rows: reply 10 gives 9 % 9 = 0, "aka" again, and reply 27
        // gives 26 % 9 = 8, "murasaki".
        std::string face = "\\hako\\" + faces[static_cast<size_t>((n - 1) % 9)] + ".jpg";
        EXPECT_EQ(h.picture(button(n)), "design:" + replyColourFaceKey(replyColumn(n)));
        std::string label = "Label" + std::to_string(n);
        EXPECT_EQ(h.caption(label), reply.japanese);
        EXPECT_EQ(h.rect(label).left, reply.labelLeft);
        EXPECT_EQ(h.rect(label).height, n == 8 || n == 21 ? 81 : 65);
        h.clearLog();
        h.click(button(n));
        EXPECT_EQ(h.picture(button(n)), face);
        EXPECT_EQ(h.played(), Strings{"\\kotaeru\\" + std::to_string(n) + ".wav"});
        EXPECT_EQ(h.caption("Label28"), reply.english);
        // Four beats take 1000 ms, so a reply of up to that length has stopped talking before the
        // next click.
        h.advance(1000);
    }
    // Row 1 stands eight pixels left of rows 2 and 3; the labels never change.
    EXPECT_EQ(h.rect(button(1)), (Rect{40, 280, 49, 49}));
    EXPECT_EQ(h.rect(button(10)), (Rect{48, 432, 49, 49}));
    EXPECT_EQ(h.rect(button(27)), (Rect{944, 592, 49, 49}));
    EXPECT_EQ(h.caption("Label21"), "わたしも、そうおもう。");
    EXPECT_EQ(shortReply(21).english, "I think so,too.");
    EXPECT_EQ(shortReply(26).said(), "No, thank you.");
    EXPECT_EQ(shortReply(10).english, "O.K.");
}

TEST_F(ReplyBoardTest, TheMouthOpensOnceABeatAndRestsClosedWhenTheLastBeatEnds) {
    struct Case {
        int reply, beats;
        std::string mouth; // one letter per 100 ms after the click
    };
    // A beat is 100 ms open and 100 ms closed, so reply 7 with two beats gives "ococ" and rests at
    // 400 ms. Reply 25 differs in its fourth beat: open at 700, 800 and 900 ms and closed at 1000,
    // not 800.
    for (const Case& c : std::vector<Case>{{1, 1, "occcccccccc"},
                                           {7, 2, "ococccccccc"},
                                           {6, 3, "ocococcccccc"},
                                           {25, 4, "ocococooocccc"}}) {
        SCOPED_TRACE(c.reply);
        ASSERT_EQ(shortReply(c.reply).beats, c.beats);
        h.click(button(c.reply));
        EXPECT_EQ(mouth(static_cast<int>(c.mouth.size())), c.mouth);
        EXPECT_FALSE(h.timer("Timer1").enabled()) << "stopped at " << (c.beats == 4 ? 1000 : 200 * c.beats);
    }
}

TEST_F(ReplyBoardTest, TheMouthStopsAtTheExactBeat) {
    h.click(button(6)); // three beats: rest at 600 ms
    // One millisecond short of the third beat's end the timer must still run, and the next one
    // ends it; the 100 ms samples of mouth() can't tell this closely.
    h.advance(599);
    EXPECT_TRUE(h.timer("Timer1").enabled());
    h.advance(1);
    EXPECT_FALSE(h.timer("Timer1").enabled());
    EXPECT_EQ(h.picture("Image2"), kClosed);
}

TEST_F(ReplyBoardTest, ASecondReplyWhileTalkingCutsTheFirstAndRestartsTheMouthWithinATick) {
    struct Case {
        int first, second;
        std::string after; // from the second click, 50 ms into the running countdown
    };
    // A longer reply after a shorter one and the other way round, and the same reply again.
    for (const Case& c : std::vector<Case>{{1, 25, "ocococooocc"}, {25, 1, "occc"}, {7, 7, "ococcc"}}) {
        SCOPED_TRACE(c.first * 100 + c.second);
        h.click(button(c.first));
        // The timer has ticked at 100 ms and is due again at 200, so the second click falls 50 ms
        // before a tick. The click leaves that countdown running, and the new reply's first frame
        // comes after 50 ms, not 100.
        h.advance(150);
        h.clearLog();
        h.click(button(c.second));
        EXPECT_EQ(h.words(), (Strings{"Close", "Open", "Play"})) << "the first recording is cut off";
        EXPECT_EQ(h.caption("Label28"), shortReply(c.second).english);
        h.advance(50); // the countdown that was running: frame 1 of the new reply
        // The first letter is read here because of the 50 ms offset; mouth() then samples the rest
        // 100 ms apart, one fewer than the string's length.
        std::string seen(1, h.picture("Image2") == kOpen ? 'o' : 'c');
        seen += mouth(static_cast<int>(c.after.size()) - 1);
        EXPECT_EQ(seen, c.after);
        EXPECT_FALSE(h.timer("Timer1").enabled());
        h.advance(500);
    }
}

TEST_F(ReplyBoardTest, APressReleasedOutsideLeavesTheStarAndDoesNothingElse) {
    h.press(button(4));
    h.releaseAt(600, 250);
    EXPECT_EQ(h.picture(button(4)), "\\hako\\hosi.jpg");
    EXPECT_TRUE(h.played().empty());
    EXPECT_EQ(h.caption("Label28"), "");
    EXPECT_FALSE(h.timer("Timer1").enabled());

    h.press(button(5), -1, RightButton);
    EXPECT_EQ(h.picture(button(5)), "\\hako\\hosi.jpg") << "any button shows the star";
    h.click(button(9));
    EXPECT_EQ(h.picture(button(4)), "\\hako\\hosi.jpg") << "until its own click";
    h.click(button(4));
    EXPECT_EQ(h.picture(button(4)), "\\hako\\midori.jpg");
}

TEST_F(ReplyBoardTest, TheFirstReplyCutsTheEntrySoundAndBackLeavesWithClose) {
    // A separate harness keeps its log from the start; the fixture's was cleared after showing the
    // lesson, so the entry sound's words are gone from it.
    headless::Harness fresh;
    fresh.add(registerPhraseLessons);
    fresh.add<MenuStandIn>();
    fresh.show("こたえる");
    EXPECT_EQ(fresh.words("こたえる"), (Strings{"Close", "Open", "Play"}));
    fresh.click("Image3");
    EXPECT_EQ(fresh.words("こたえる"), (Strings{"Close", "Open", "Play", "Close", "Open", "Play"}));

    fresh.press("Image1");
    EXPECT_EQ(fresh.picture("Image1"), "\\hako\\tojiruon.jpg");
    fresh.releaseAt(500, 20);
    EXPECT_EQ(fresh.front(), "こたえる") << "released outside: still here, pressed";
    EXPECT_EQ(fresh.picture("Image1"), "\\hako\\tojiruon.jpg");
    fresh.clearLog();
    fresh.click("Image1");
    EXPECT_EQ(fresh.front(), "えいご");
    EXPECT_EQ(fresh.words("こたえる"), Strings{"close"});
}

TEST_F(ReplyBoardTest, AVisitClosedWhileTalkingComesBackInTheDesignedLook) {
    // Two changes to undo: reply 25 is still talking and button 3 is held down with its star when
    // the screen is left.
    h.click(button(25));
    h.press(button(3));
    h.advance(150);
    h.click("Image1");
    // Twice the length of reply 25's mouth run, so a timer that went on after leaving would have
    // acted by now.
    h.advance(2000);
    h.show("こたえる");
    EXPECT_EQ(h.picture("Image2"), "design:" + art::mouth(art::Mouth::Closed));
    EXPECT_EQ(h.caption("Label28"), "");
    EXPECT_EQ(h.picture(button(25)), "design:" + replyColourFaceKey(7));
    EXPECT_EQ(h.picture(button(3)), "design:" + replyColourFaceKey(3)) << "the star gone";
    EXPECT_FALSE(h.timer("Timer1").enabled());
    h.click(button(1));
    // Reply 25 was cut off partway through; a counter or beat count left from it could not give
    // one beat's open, closed, closed.
    EXPECT_EQ(mouth(3), "occ") << "the load step set the beats and the counter";
}

} // namespace
} // namespace zarnavel
