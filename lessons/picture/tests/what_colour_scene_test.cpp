// なにいろ: Bob asks a thing's colour; Mail answers while its swatch blinks over its button and stays.
#include "art/render.h"
#include "art/tests/pixels.h"
#include "lessons/picture/scene_things.h"
#include "lessons/picture/tests/scene_fixture.h"
#include "lessons/picture/what_colour_scene.h"

namespace zarnavel::testing {
namespace {

// Cast numbers as castPicture takes them; faces and facesNow expect the asker first.
constexpr int kBob = 2, kMail = 1;
constexpr const char* kStar = "\\hako\\hosi.jpg";

std::string swatch(int k) {
    return WhatColourScene::swatch(k);
}

// The constructor shows the scene, so each test starts from the designed look with an empty log.
class WhatColourTest : public SceneTest {
  protected:
    WhatColourTest() { enter("なにいろ"); }
    Strings captions() const {
        // In label order: English question, Japanese question, English answer, Japanese answer.
        return {harness.caption("Label1"), harness.caption("Label2"), harness.caption("Label3"),
                harness.caption("Label4")};
    }
    /// Clicks item k and lets its whole question run.
    void ask(int k) {
        harness.click(item(k));
        // 4000 ms covers the answer at 2500, the colour word at 2880 and the last showing of the
        // swatch at 3850.
        harness.advance(4000);
    }
};

TEST_F(WhatColourTest, OneQuestionFromTheClick) {
    int64_t clicked = harness.now();
    harness.click(item(6));
    EXPECT_EQ(captions(), (Strings{"What color is this?", "これは、なにいろですか。", "", ""}));
    EXPECT_EQ(harness.picture("Image22"), "\\tabemono\\5.jpg") << "the thing shows at once";
    EXPECT_EQ(harness.played(), Strings{"\\korenani\\naniiro.wav"});
    EXPECT_EQ(harness.picture(item(6)), kStar);

    Strings throughTheAnswer = sceneFaces();
    // sceneFaces runs to 3600 ms; 25 samples end at 2500 ms, one before the answerer first opens,
    // and sampling them leaves the clock at the answer for the checks below.
    throughTheAnswer.resize(25);
    EXPECT_EQ(faces(2500, kBob, kMail), throughTheAnswer);
    EXPECT_EQ(captions(), (Strings{"What color is this?", "これは、なにいろですか。", "It's red.",
                                   "それは、あかです。"}));
    EXPECT_EQ(harness.played().back(), "\\korenani\\itis.wav");

    // From the answer, every 50 ms: the swatch shows at 150, 750 and 1350 ms, hides at 450 and 1050 ms.
    std::string blink;
    // Each mark is one 50 ms step: two hidden to 100 ms, six shown from 150 to 400, six hidden
    // from 450 to 700, and so on for 30 marks.
    for (const std::string& shown : sample(1500, 50, [&] { return harness.visible(swatch(6)) ? "#" : "."; }))
        blink += shown;
    EXPECT_EQ(blink, "..######......######......####");
    // 2500 ms to the answer and 380 ms for its opener, the withinMs the catalogue gives that
    // recording.
    EXPECT_EQ(playedAt("\\iro\\red.wav") - clicked, 2880);
    EXPECT_EQ(harness.played(),
              (Strings{"\\korenani\\naniiro.wav", "\\korenani\\itis.wav", "\\iro\\red.wav"}));
    harness.advance(1000);
    EXPECT_FALSE(anyTimerRunning(5));
    EXPECT_TRUE(harness.visible(swatch(6))) << "shown for good";
    EXPECT_EQ(facesNow(kBob, kMail), "cc");
    EXPECT_EQ(harness.picture(item(6)), kStar) << "the star stays under its swatch";
    EXPECT_EQ(harness.picture("Image22"), "\\tabemono\\5.jpg");
}

TEST_F(WhatColourTest, EveryItemHasItsColourAnswerAndWord) {
    struct Pin {
        int k;
        Color swatch;
        const char* english;
        const char* word;
    };
    // These rows pin the colour table by literal values, since the loop below compares the screen
    // with that same table. Red is in the lowest byte: 0x000000FF goes with red, 0x00000080 with
    // brown.
    for (Pin pin : {Pin{1, 0x0000C000, "It's green.", "\\iro\\green.wav"},
                    Pin{2, 0x00000080, "It's brown.", "\\iro\\brown.wav"},
                    Pin{4, 0x00000000, "It's black.", "\\iro\\black.wav"},
                    Pin{7, 0x00FFC0FF, "It's pink.", "\\iro\\pink.wav"},
                    Pin{10, 0x00FFFFFF, "It's white.", "\\iro\\white.wav"},
                    Pin{17, 0x000000FF, "It's red.", "\\iro\\red.wav"}}) {
        EXPECT_EQ(sceneColour(pin.k).swatch, pin.swatch);
        EXPECT_EQ(sceneColour(pin.k).english, pin.english);
        EXPECT_EQ(sceneColourWord(pin.k), pin.word);
    }
    for (int k = 1; k <= 18; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(harness.rect(swatch(k)), harness.rect(item(k)));
        EXPECT_EQ(harness.control(swatch(k)).backColor(), sceneColour(k).swatch);
        // The swatches of the items asked before are still showing at this point; the one for k
        // must wait for its own answer.
        EXPECT_FALSE(harness.visible(swatch(k)));
        harness.clearLog();
        ask(k);
        EXPECT_EQ(harness.caption("Label3"), sceneColour(k).english);
        EXPECT_EQ(harness.caption("Label4"), sceneColour(k).japanese);
        EXPECT_EQ(harness.played(),
                  (Strings{"\\korenani\\naniiro.wav", "\\korenani\\itis.wav", sceneColourWord(k)}));
        EXPECT_EQ(harness.picture("Image22"), sceneThingPicture(k));
        EXPECT_TRUE(harness.visible(swatch(k)));
    }
    harness.click("Image24");
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(harness.picture(item(k)), sceneThingPicture(k)) << "the reset's picture of " << k;
}

TEST_F(WhatColourTest, AHiddenBlinkFrameCanBeClickedAShownSwatchCannot) {
    harness.click(item(3));
    // 200 ms after the answer lies in the first showing, from 150 to 450 ms.
    harness.advance(2500 + 200);
    ASSERT_TRUE(harness.visible(swatch(3)));
    EXPECT_FALSE(harness.reachable(item(3)));
    Rect r = harness.rect(item(3));
    harness.clearLog();
    // Clicks a place instead of a named control, because the swatch covers the item there.
    harness.clickAt(r.left + 60, r.top + 60);
    EXPECT_TRUE(harness.played().empty()) << "a shown swatch has no handlers";
    EXPECT_EQ(harness.caption("Label3"), "It's yellow.");

    harness.advance(300); // 500 ms after the answer: hidden
    ASSERT_FALSE(harness.visible(swatch(3)));
    harness.clearLog();
    harness.click(item(3));
    // The click starts the whole question over: the answer lines are blanked and the next answer
    // is again 2500 ms away.
    EXPECT_EQ(captions(), (Strings{"What color is this?", "これは、なにいろですか。", "", ""}));
    EXPECT_EQ(harness.played(), Strings{"\\korenani\\naniiro.wav"});
    harness.advance(2500 + 150);
    EXPECT_TRUE(harness.visible(swatch(3))) << "the new answer blinks anew";
}

TEST_F(WhatColourTest, ASecondItemBeforeTheAnswerDropsTheFirst) {
    harness.click(item(1));
    // 2000 ms is short of the answer at 2500, so item 1 has its star but neither answer nor
    // swatch.
    harness.advance(2000);
    harness.click(item(2));
    EXPECT_EQ(harness.picture("Image22"), "\\abcmono\\4.jpg");
    // Runs well past the time item 1 would have answered; the answer found below is timed from the
    // second click.
    harness.advance(4000);
    EXPECT_FALSE(harness.visible(swatch(1)));
    EXPECT_EQ(harness.picture(item(1)), kStar) << "its star stays until the reset";
    EXPECT_TRUE(harness.visible(swatch(2)));
    EXPECT_EQ(harness.caption("Label3"), "It's brown.");
}

TEST_F(WhatColourTest, TheResetBringsTheThingsBackAndEmptiesTheFrame) {
    // Leaves two swatches shown for good and a third between two showings, so the reset has to
    // clear both states.
    ask(10);
    ask(11);
    harness.click(item(15));
    harness.advance(2500 + 500); // mid blink, hidden
    harness.clearLog();
    harness.press("Image24");
    EXPECT_EQ(harness.picture("Image24"), "\\hako\\reseton.jpg");
    harness.release("Image24");
    // The interrupted blink was due to show again 250 ms later, at 750 ms after the answer;
    // waiting 3000 ms shows that the reset ended it.
    harness.advance(3000);
    EXPECT_EQ(captions(), Strings(4, ""));
    EXPECT_EQ(harness.picture("Image22"), "") << "an empty frame, no question mark";
    EXPECT_EQ(harness.picture("Image24"), "\\hako\\reset.jpg");
    EXPECT_EQ(facesNow(kBob, kMail), "cc");
    for (int k = 1; k <= 18; ++k) {
        EXPECT_FALSE(harness.visible(swatch(k))) << k;
        EXPECT_EQ(harness.picture(item(k)), sceneThingPicture(k)) << k;
    }
    EXPECT_FALSE(anyTimerRunning(5));
    EXPECT_TRUE(harness.played().empty()) << "no colour word after the reset";
    EXPECT_TRUE(harness.words("なにいろ").empty()) << "and the reset stopped no sound";
}

// The thing shows the colour the answer names: a child looking at a red car drawn for "It's green." learns
// the wrong word. Each picture is drawn at its button's size and at the large frame's.
TEST(WhatColourPictures, EveryThingIsDrawnInTheColourItsAnswerNames) {
    for (int k = 1; k <= 18; ++k) {
        std::string_view name = sceneColour(k).name;
        // value() throws when the colour name has no entry, which fails the test instead of
        // passing over the thing.
        art::testing::Named colour = art::testing::colourNamed(name).value();
        for (int side : {97, 233}) {
            art::Bitmap picture = art::render(sceneThingArt(k), side, side);
            EXPECT_TRUE(art::testing::readsAs(picture, colour))
                << sceneThing(k).word << " at " << side << " is " << name << ": "
                << art::testing::colourShare(picture, colour);
            art::testing::Extent ink = art::testing::inkExtent(picture);
            // Measures the longer side only, so a long thin thing can pass; with whole-number
            // halves the ink must span more than 48 of 97 pixels and more than 116 of 233.
            EXPECT_GT(std::max(ink.right - ink.left, ink.bottom - ink.top), side / 2)
                << sceneThing(k).word << " fills its picture";
        }
    }
}

// The things answered red are red to a child beside one another: a carrot that is orange beside the
// tomato teaches "red" for orange. Each red thing's body leans from pure red toward orange by less than
// 10 degrees of hue (the tomato by 2, an orange carrot by 14), on its button and in the large frame.
TEST(WhatColourPictures, TheRedThingsDoNotLeanToOrange) {
    // Counts the things tested, so that the loop cannot pass by finding none named red.
    int reds = 0;
    for (int k = 1; k <= 18; ++k) {
        if (sceneColour(k).name != "red") continue;
        ++reds;
        for (int side : {137, 233}) {
            double hue = art::testing::warmHue(art::render(sceneThingArt(k), side, side)).value();
            EXPECT_LT(hue, 10) << sceneThing(k).word << " at " << side;
        }
    }
    EXPECT_GE(reds, 3) << "the tomato, the jam and the carrot at least";
}

} // namespace
} // namespace zarnavel::testing
