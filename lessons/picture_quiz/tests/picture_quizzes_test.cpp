// The seven picture quizzes, each through what every one of them does: opened by its menu button and back,
// its first and last items asked and judged, the prompt or the beep, the pacing and a fresh next visit.
#include "lessons/picture_quiz/tests/picture_quiz_fixture.h"

#include "art/keys.h"

namespace zarnavel::testing {
namespace {

// Each test below runs once for every entry of kMembers. What differs between the quizzes is read
// from the entry; the tests themselves branch only on answerTime.
class MemberTest : public PictureQuizTest, public ::testing::WithParamInterface<Member> {
  protected:
    // googletest sets the parameter before it constructs the fixture, so this initializer can
    // already read it.
    const Member& m = GetParam();

    /// Asks `item`, clicks `tile` and plays the feedback out; the side that counted it, then Reset.
    std::string judged(int item, const std::string& tile) {
        start(m, item);
        h.click(tile);
        // Read before any time passes, while the feedback timer that tells right from wrong is
        // still enabled.
        std::string side = running();
        h.advance(1800);
        EXPECT_EQ(h.caption(side == "Timer2" ? "Label4" : "Label5"), "1") << "counted once";
        EXPECT_EQ(h.caption(side == "Timer2" ? "Label5" : "Label4"), "0");
        h.advance(400);
        // Reset has to bring both counts back to 0: a test calls this four times in one visit and
        // each call expects a count of exactly 1.
        h.press("Image31");
        h.release("Image31");
        return side;
    }
    /// The prompts heard since the log was cleared: the folder's recordings and the beep.
    std::vector<Heard> prompts() const {
        // Other sounds, such as the entry's top.wav, are dropped, so the tests can count prompts
        // alone.
        std::vector<Heard> out;
        for (const Heard& x : heard(h))
            if (x.file.starts_with(m.folder) || x.file == "\\ongen\\piko.wav") out.push_back(x);
        return out;
    }
    std::string recording(int k) const { return m.folder + std::to_string(k) + ".wav"; }
};

TEST_P(MemberTest, ItsMenuButtonOpensItAndItsBackButtonReturnsThere) {
    h.show(m.menu);
    h.clearLog();
    h.click(m.menuButton);
    ASSERT_EQ(h.front(), m.id);
    EXPECT_EQ(h.played(), (Strings{"\\ongen\\top.wav"}));
    start(m, 2);
    // Cleared after Start, so that the log holds only what leaving the quiz does.
    h.clearLog();
    h.click("Image28");
    EXPECT_EQ(h.front(), m.menu);
    EXPECT_FALSE(h.isOpen(m.id));
    EXPECT_EQ(h.words(m.id), (Strings{"close"})) << "the prompt is cut off on the way out";
}

TEST_P(MemberTest, TheFirstAndLastItemsAreRightOnTheirOwnTilesAndANeighbourIsWrong) {
    enter(m);
    EXPECT_EQ(judged(1, "Image1"), "Timer2");
    EXPECT_EQ(judged(m.items, m.lastTile), "Timer2");
    EXPECT_EQ(judged(1, "Image2"), "Timer3");
    // The last tile need not follow its neighbour by number: in Replies item 27 is on Image33,
    // while item 26 is on Image26.
    EXPECT_EQ(judged(m.items, tileOf(m, m.items - 1)), "Timer3");
}

TEST_P(MemberTest, AQuestionSpeaksItsRecordingAndShowsItsCaptionAndWithTheVoiceOffBeeps) {
    enter(m);
    start(m, 1);
    // Heard carries the time as well as the file, so the prompt must also sound at the very moment
    // of the Start click.
    EXPECT_EQ(prompts(), (std::vector<Heard>{{recording(1), h.now()}}));
    EXPECT_EQ(h.caption("Label1"), m.firstCaption);
    h.click("Image32");
    EXPECT_EQ(h.picture("Image32"), "\\hako\\mukuchi.jpg");
    EXPECT_EQ(h.caption("Label1"), m.firstCaption) << "the switch waits for the next question";
    h.clearLog();
    start(m, m.items);
    EXPECT_EQ(prompts(), (std::vector<Heard>{{"\\ongen\\piko.wav", h.now()}}));
    EXPECT_EQ(h.caption("Label1"), m.lastCaption) << "the caption shows all the same";
}

TEST_P(MemberTest, ATimedQuizCountsATimeOutAtOnceAndAsksAgainAnAnswerTimeAfterTheFirstFrame) {
    enter(m);
    start(m, 1);
    int64_t asked = h.now();
    h.clearLog();
    if (m.answerTime == 0) {
        h.advance(60000);
        EXPECT_TRUE(heard(h).empty()) << "the clock quiz waits for its click";
        EXPECT_EQ(h.caption("Label5"), "0");
        h.click("Image1");
        int64_t answered = h.now();
        h.advance(2200);
        EXPECT_EQ(prompts().size(), 1u);
        // Without an answer clock the next question follows the feedback, 2200 ms after the click.
        EXPECT_EQ(prompts().front().at, answered + 2200);
        return;
    }
    // Scripted before the clock runs out, because the time-out counts and asks its next question
    // in the same moment. With 5000 ms, the first 4999 must pass in silence and the last one
    // brings both.
    h.scriptIndex(2, m.items);
    h.advance(m.answerTime - 1);
    EXPECT_TRUE(prompts().empty());
    EXPECT_EQ(h.caption("Label5"), "0");
    h.advance(1);
    EXPECT_EQ(h.caption("Label5"), "1") << "a time-out counts at once";
    EXPECT_EQ(prompts(), (std::vector<Heard>{{recording(2), asked + m.answerTime}}));
    EXPECT_EQ(h.played(), (Strings{recording(2)})) << "no feedback sound of its own";

    h.click("Image2");
    int64_t answered = h.now();
    h.clearLog();
    // After an answer the answer time runs from the feedback's first frame, 100 ms after the
    // click: the next prompt comes at 5100 ms, or at 7100 ms in Replies.
    h.advance(m.answerTime + 100);
    EXPECT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts().front().at, answered + m.answerTime + 100);
}

TEST_P(MemberTest, ANewVisitStartsIdleWithTheVoiceOn) {
    enter(m);
    // Leaves with the voice off, in the middle of a wrong answer's feedback, so the switch, a
    // caption and a timer are all away from their idle state when the next visit begins.
    h.click("Image32");
    start(m, 1);
    h.click("Image2");
    h.advance(1000);
    h.click("Image28");
    h.click(m.menuButton);
    ASSERT_EQ(h.front(), m.id);
    EXPECT_EQ(h.caption("Label1"), "");
    EXPECT_EQ(h.caption("Label4"), "0");
    EXPECT_EQ(h.caption("Label5"), "0");
    EXPECT_EQ(h.caption("Label6"), "");
    EXPECT_EQ(h.picture("Image32"), "design:" + art::mouth(art::Mouth::Open));
    EXPECT_EQ(running(), "");
    h.clearLog();
    h.click("Image1");
    h.advance(10000);
    EXPECT_TRUE(heard(h).empty()) << "nothing asked, nothing judged before Start";
    start(m, 3);
    EXPECT_EQ(h.played(), (Strings{recording(3)}));
}

// googletest allows only ASCII letters, digits and underscores in a test name, so the entry's
// English name is used and not its Japanese id.
INSTANTIATE_TEST_SUITE_P(Seven, MemberTest, ::testing::ValuesIn(kMembers),
                         [](const ::testing::TestParamInfo<Member>& info) { return info.param.name; });

} // namespace
} // namespace zarnavel::testing
