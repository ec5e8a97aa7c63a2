// じかん: Hana asks, Daniel answers, the large clock spins onto the clicked time.
#include "art/clock_keys.h"
#include "lessons/picture/clock_times.h"
#include "lessons/picture/tests/scene_fixture.h"
#include "lessons/picture/what_time_scene.h"

namespace zarnavel::testing {
namespace {

// Clicks clocks through the harness and follows the scene on its millisecond clock: the question
// at once, the answer at 2500 ms, six spin frames from 2600 ms and the clicked clock at 3200 ms.
// Captions, faces, sounds and the large picture are read back at those moments. Other tests break
// into a running scene with a new click, which has to start everything from zero, or press without
// clicking. The fixture opens the lesson before each test.
constexpr int kHana = 5, kDaniel = 4;

class WhatTimeTest : public SceneTest {
  protected:
    WhatTimeTest() { enter("じかん"); }
    Strings captions() const {
        return {harness.caption("Label1"), harness.caption("Label2"), harness.caption("Label3"),
                harness.caption("Label4"), harness.caption("Label5")};
    }
};

TEST_F(WhatTimeTest, OneSceneFromTheClickAskAnswerSpinAndRest) {
    harness.click(item(8));
    EXPECT_EQ(captions(), (Strings{"What time is it?", "なんじですか。", "", "", ""}));
    EXPECT_EQ(harness.played(), Strings{"\\jikan\\what.wav"});
    EXPECT_EQ(harness.picture("Image22"), "\\jikan\\time.jpg");
    EXPECT_EQ(facesNow(kHana, kDaniel), "cc");

    Strings frames;
    Strings seenFaces;
    for (int t = 100; t <= 3600; t += 100) {
        harness.advance(100);
        seenFaces.push_back(facesNow(kHana, kDaniel));
        frames.push_back(harness.picture("Image22"));
        if (t == 2400) {
            EXPECT_EQ(harness.caption("Label3"), "") << "no answer before 2500 ms";
        }
        if (t == 2500) {
            EXPECT_EQ(captions(), (Strings{"What time is it?", "なんじですか。", "It's seven oh five.",
                                           "７じ５ふんです。", ""}));
            EXPECT_EQ(harness.played(), (Strings{"\\jikan\\what.wav", "\\jikan\\8.wav"}));
        }
    }
    EXPECT_EQ(seenFaces, sceneFaces());
    // 25 samples of the face without hands for 100 to 2500 ms, then time1 to time6 for 2600 to
    // 3100 ms. The resize below fills the list up to 36 with five samples of the finished clock,
    // 3200 to 3600 ms.
    Strings expected(25, "\\jikan\\time.jpg");
    for (int n = 1; n <= 6; ++n)
        expected.push_back("\\jikan\\time" + std::to_string(n) + ".jpg");
    expected.resize(36, "\\jikan\\8.jpg");
    EXPECT_EQ(frames, expected) << "six spin frames from 2600 ms, the clock itself at 3200 ms";

    EXPECT_FALSE(anyTimerRunning(4));
    EXPECT_EQ(harness.played().size(), 2u);
    EXPECT_EQ(harness.caption("Label3"), "It's seven oh five.") << "the answer stays";
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(harness.picture(item(k)), "design:" + clockTimePicture(k)) << "buttons never change";
}

TEST_F(WhatTimeTest, EveryClockGivesItsOwnAnswerAndOnlyTheFullHoursTheNote) {
    struct Pin {
        int k;
        const char* english;
        const char* japanese;
    };
    // Checked against literals because the loop below takes its expected texts from clockTime()
    // and could not notice a wrong row.
    for (Pin pin :
         {Pin{1, "It's three thirty.", "３じ３０ぷんです。"}, Pin{12, "It's four o'clock.", "４じです。"},
          Pin{18, "It's eleven fifty-five.", "１１じ５５ふんです。"}}) {
        EXPECT_EQ(clockTime(pin.k).english, pin.english);
        EXPECT_EQ(clockTime(pin.k).japanese, pin.japanese);
    }
    // Each clock after a full hour's, so a note left behind would show.
    for (int k = 1; k <= 18; ++k) {
        SCOPED_TRACE(k);
        harness.click(item(4));
        harness.advance(2500);
        ASSERT_EQ(harness.caption("Label5"), kOclockNote);
        harness.click(item(k));
        // Cleared after the click, so the question's sound is out of the log and the answer's
        // recording must be the single entry.
        harness.clearLog();
        harness.advance(2500);
        // The full hours are written out by item number instead of being read from the table, so
        // the note is checked independently of it.
        bool fullHour = k == 4 || k == 7 || k == 12 || k == 16;
        EXPECT_EQ(harness.caption("Label3"), clockTime(k).english);
        EXPECT_EQ(harness.caption("Label4"), clockTime(k).japanese);
        EXPECT_EQ(harness.caption("Label5"), fullHour ? kOclockNote : "");
        EXPECT_EQ(harness.played(), Strings{"\\jikan\\" + std::to_string(k) + ".wav"});
        // 2500 + 700 = 3200 ms, when the spin gives way to the clock's own picture.
        harness.advance(700);
        EXPECT_EQ(harness.picture("Image22"), "\\jikan\\" + std::to_string(k) + ".jpg");
    }
}

TEST_F(WhatTimeTest, ASecondClickStartsOverAndOnlyTheLastClockIsAnswered) {
    harness.click(item(1));
    harness.advance(1000);
    harness.click(item(2));
    EXPECT_EQ(harness.picture("Image22"), "\\jikan\\time.jpg");
    // The first clock's answer was due 1500 ms after this second click. Waiting 2499 ms goes past
    // that and stops 1 ms before the second clock's own answer.
    harness.advance(2499);
    EXPECT_EQ(harness.caption("Label3"), "") << "the first clock's answer never comes";
    EXPECT_EQ(harness.played(), (Strings{"\\jikan\\what.wav", "\\jikan\\what.wav"}));
    harness.advance(1);
    EXPECT_EQ(harness.caption("Label3"), "It's seven fifteen.");

    // The same clock again, mid-spin: the face without hands at once, and the whole scene again.
    harness.advance(300);
    // 2500 + 300 = 2800 ms; with the first frame at 2600 ms and one every 100 ms, the third is
    // showing.
    ASSERT_EQ(harness.picture("Image22"), "\\jikan\\time3.jpg");
    harness.click(item(2));
    EXPECT_EQ(harness.picture("Image22"), "\\jikan\\time.jpg");
    EXPECT_EQ(harness.caption("Label3"), "");
    // Sampling the faces also moves the clock on by 3600 ms, which is why the finished clock can
    // be checked right afterwards.
    EXPECT_EQ(faces(3600, kHana, kDaniel), sceneFaces()) << "the counter starts again from 0";
    EXPECT_EQ(harness.picture("Image22"), "\\jikan\\2.jpg");
}

TEST_F(WhatTimeTest, TheClocksHaveNoPressedLook) {
    // The right button presses without clicking, so a changed picture here could only be a pressed
    // look.
    harness.press(item(3), -1, RightButton);
    EXPECT_EQ(harness.picture(item(3)), "design:" + clockTimePicture(3));
    harness.release(item(3), -1, RightButton);
    EXPECT_EQ(harness.caption("Label1"), "") << "only the left button clicks";
}

} // namespace
} // namespace zarnavel::testing
