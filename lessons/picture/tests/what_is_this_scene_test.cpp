// これなに: Bob asks what a star hides; Mail answers while the thing slides down into the frame and then
// takes the star's place.
#include "art/keys.h"
#include "lessons/picture/scene_things.h"
#include "lessons/picture/tests/scene_fixture.h"

namespace zarnavel::testing {
namespace {

// Plays the scene through the harness on its millisecond clock and reads back the captions, faces,
// pictures, sounds and the place of the sliding picture. The fixture enters the lesson in its
// constructor, so each test begins with the scene open. One timeline underlies the tests: the
// question at the click, the answer at 2500 ms, the slide from 2600 ms and the landing at 3700 ms.
// The advances are chosen around those moments, so a change to the scene's timing has to be
// carried into them.
constexpr int kBob = 2, kMail = 1;
constexpr const char* kStar = "\\hako\\hosi.jpg";
constexpr const char* kCovered = "\\hako\\hosioff.jpg";

class WhatIsThisTest : public SceneTest {
  protected:
    WhatIsThisTest() { enter("これなに"); }
    // The question in English and Japanese, then the answer in English and Japanese; the expected
    // lists below depend on this order.
    Strings captions() const {
        return {harness.caption("Label1"), harness.caption("Label2"), harness.caption("Label3"),
                harness.caption("Label4")};
    }
    int answerTop() const { return harness.rect("Image23").top; }
    /// The look after the reset, whatever came before it.
    void expectResetLook() {
        EXPECT_EQ(captions(), Strings(4, ""));
        EXPECT_EQ(facesNow(kBob, kMail), "cc");
        EXPECT_EQ(harness.picture("Image23"), "");
        EXPECT_EQ(harness.rect("Image23"), (Rect{352, -208, 217, 217}));
        EXPECT_EQ(harness.picture("Image22"), "design:" + art::thing("❓", "")) << "the question mark shows";
        EXPECT_EQ(harness.picture("Image24"), "\\hako\\reset.jpg");
        // Covered items and the star are two different pictures: a press puts up kStar, and the
        // reset brings every item back to kCovered, revealed or not.
        for (int k = 1; k <= 18; ++k)
            EXPECT_EQ(harness.picture(item(k)), kCovered) << k;
        EXPECT_FALSE(anyTimerRunning(5));
    }
};

TEST_F(WhatIsThisTest, OneSceneFromTheClick) {
    // Taken before the press, as the zero point for the 2880 ms check below.
    int64_t clicked = harness.now();
    harness.press(item(8));
    EXPECT_EQ(harness.picture(item(8)), kStar);
    harness.release(item(8));
    EXPECT_EQ(captions(), (Strings{"What's this?", "これは、なんですか。", "", ""}));
    EXPECT_EQ(harness.played(), Strings{"\\korenani\\korenani.wav"});
    EXPECT_EQ(harness.picture(item(8)), kStar) << "the star stays until the thing lands";
    EXPECT_EQ(harness.rect("Image23"), (Rect{352, -208, 217, 217})) << "parked 8 pixels higher than designed";

    Strings seenFaces;
    std::vector<int> tops;
    for (int t = 100; t <= 3700; t += 100) {
        harness.advance(100);
        // The faces are compared over 36 samples, 100 to 3600 ms, while the tops need a 37th at
        // 3700 ms to catch the landing.
        if (t <= 3600) seenFaces.push_back(facesNow(kBob, kMail));
        tops.push_back(answerTop());
        if (t == 2500) {
            EXPECT_EQ(captions(), (Strings{"What's this?", "これは、なんですか。", "It's a jam.",
                                           "それは、ジャムです。"}));
            EXPECT_EQ(harness.picture("Image23"), "\\tabemono\\21.jpg");
            EXPECT_EQ(harness.played().back(), "\\korenani\\itisa.wav");
        }
        if (t == 3600) {
            EXPECT_EQ(harness.picture(item(8)), kStar);
        }
    }
    EXPECT_EQ(seenFaces, sceneFaces());
    // One top for each 100 ms sample: 25 at -208 up to 2500 ms, 11 from -188 to 12 for 2600 to
    // 3600 ms, then 16 at 3700 ms. The whole way is 11 * 20 + 4 = 224 pixels.
    std::vector<int> expectedTops(25, -208);
    for (int top = -188; top <= 12; top += 20)
        expectedTops.push_back(top);
    expectedTops.push_back(16);
    EXPECT_EQ(tops, expectedTops) << "eleven steps of 20 pixels, then 4 onto the frame";

    EXPECT_EQ(harness.picture(item(8)), "\\tabemono\\21.jpg");
    EXPECT_EQ(harness.picture("Image23"), "\\tabemono\\21.jpg");
    EXPECT_EQ(harness.played(),
              (Strings{"\\korenani\\korenani.wav", "\\korenani\\itisa.wav", "\\tabemono\\21.wav"}));
    // The word starts between two samples, at 2500 + 380 ms, so its logged time is checked instead
    // of a state seen in the loop.
    EXPECT_EQ(playedAt("\\tabemono\\21.wav") - clicked, 2880) << "the word 380 ms after the opener";
    EXPECT_FALSE(anyTimerRunning(5));
    EXPECT_EQ(captions()[2], "It's a jam.") << "the captions stay";
}

TEST_F(WhatIsThisTest, EveryItemAnswersWithItsOwnSentencePictureAndWord) {
    struct Pin {
        int k;
        const char* picture;
        const char* english;
        const char* japanese;
    };
    // These literal rows pin the table itself; the loop after them takes its expected values from
    // the table and would follow a wrong entry.
    for (Pin pin : {Pin{1, "\\abcmono\\3.jpg", "It's a car.", "それは、くるまです。"},
                    Pin{7, "\\tabemono\\13.jpg", "It's a peach.", "それは、ももです。"},
                    Pin{12, "\\doubutu\\10.jpg", "It's a horse.", "それは、うまです。"},
                    Pin{18, "\\mono\\24.jpg", "It's a pencil.", "それは、えんぴつです。"}}) {
        EXPECT_EQ(sceneThingPicture(pin.k), pin.picture);
        EXPECT_EQ(sceneThing(pin.k).english, pin.english);
        EXPECT_EQ(sceneThing(pin.k).japanese, pin.japanese);
    }
    for (int k = 1; k <= 18; ++k) {
        SCOPED_TRACE(k);
        // Without this the exact sound list at the end of the round would also hold the sounds of
        // the rounds before.
        harness.clearLog();
        harness.click(item(k));
        harness.advance(2500);
        EXPECT_EQ(harness.caption("Label3"), sceneThing(k).english);
        EXPECT_EQ(harness.caption("Label4"), sceneThing(k).japanese);
        // 2500 + 1200 = 3700 ms, the moment of landing.
        harness.advance(1200);
        std::string picture = sceneThingPicture(k);
        // The recording's path is made below by cutting four characters and adding .wav, as
        // \\tabemono\\21.jpg becomes \\tabemono\\21.wav, which only works if the ending is .jpg.
        EXPECT_EQ(picture.substr(picture.size() - 4), ".jpg");
        EXPECT_EQ(harness.picture(item(k)), picture);
        EXPECT_EQ(harness.picture("Image23"), picture);
        EXPECT_EQ(harness.played(), (Strings{"\\korenani\\korenani.wav", "\\korenani\\itisa.wav",
                                             picture.substr(0, picture.size() - 4) + ".wav"}));
    }
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(harness.picture(item(k)), sceneThingPicture(k)) << "reveals add up";
}

TEST_F(WhatIsThisTest, ASecondItemDropsTheFirstWhoseStarStays) {
    harness.click(item(1));
    harness.advance(2700); // the first answer given, its picture on its way down
    harness.click(item(3));
    EXPECT_EQ(captions(), (Strings{"What's this?", "これは、なんですか。", "", ""}));
    EXPECT_EQ(harness.picture("Image23"), "");
    EXPECT_EQ(answerTop(), -208);
    // Cleared after the second click, so its opener is out of the log. The first item's word was
    // due 180 ms later and would appear in the list below if it were still pending.
    harness.clearLog();
    harness.advance(3700);
    EXPECT_EQ(harness.picture(item(1)), kStar) << "no landing for the dropped item";
    EXPECT_EQ(harness.picture(item(3)), "\\abcmono\\12.jpg");
    EXPECT_EQ(harness.played(), (Strings{"\\korenani\\itisa.wav", "\\abcmono\\12.wav"}));
}

TEST_F(WhatIsThisTest, ARevealedItemShowsTheStarAgainUntilItLandsAgain) {
    harness.click(item(5));
    harness.advance(3700);
    ASSERT_EQ(harness.picture(item(5)), "\\tabemono\\4.jpg");
    harness.click(item(5));
    EXPECT_EQ(harness.picture(item(5)), kStar);
    harness.advance(3600);
    EXPECT_EQ(harness.picture(item(5)), kStar);
    harness.advance(100);
    EXPECT_EQ(harness.picture(item(5)), "\\tabemono\\4.jpg");
}

TEST_F(WhatIsThisTest, TheResetDuringASceneStopsItButNotItsSound) {
    // One item fully revealed and another in mid-slide, so the reset has both kinds of state to
    // undo.
    harness.click(item(2));
    harness.advance(3700);
    harness.click(item(10));
    harness.advance(2700);
    // From here the log holds only what the reset causes, so an empty command list means that the
    // reset sent the player nothing.
    harness.clearLog();
    harness.press("Image24");
    EXPECT_EQ(harness.picture("Image24"), "\\hako\\reseton.jpg");
    harness.release("Image24");
    expectResetLook();
    EXPECT_TRUE(harness.words("これなに").empty()) << "the opener plays on";
    // Only 1000 ms of the scene were left, so a step, landing or word still pending would have
    // come by the end of this wait.
    harness.advance(3000);
    expectResetLook();
    EXPECT_TRUE(harness.played().empty()) << "no word follows";
}

TEST_F(WhatIsThisTest, TheResetBeforeAnyClickGivesTheSameLook) {
    harness.click("Image24");
    expectResetLook();
}

TEST_F(WhatIsThisTest, APressReleasedOutsideOrWithTheRightButtonShowsTheStarAndAsksNothing) {
    harness.press(item(4));
    // The press alone puts the star up, with either button; letting go off the item neither takes
    // it down nor starts the question.
    harness.releaseAt(500, 250);
    harness.press(item(6), -1, RightButton);
    harness.release(item(6), -1, RightButton);
    EXPECT_EQ(harness.picture(item(4)), kStar);
    EXPECT_EQ(harness.picture(item(6)), kStar);
    EXPECT_EQ(harness.caption("Label1"), "");
    // Longer than a whole scene of 3700 ms, so one that had started would have left its sounds in
    // the log.
    harness.advance(4000);
    EXPECT_TRUE(harness.played().empty());
}

} // namespace
} // namespace zarnavel::testing
