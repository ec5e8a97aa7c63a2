// かいわ2's own steps in Bob's pet scene: Candy's run in the illustration, the candies, and the bark during
// which Bob's mouth stays still.
#include "lessons/dialogue/tests/conversation_fixture.h"

#include <algorithm>

namespace zarnavel::testing {
namespace {

// Plays the first scene of かいわ2 in simulated time and checks what its lines do beyond speech: the
// dog's frames in Image7, the candies in Image9 to Image11, and Bob's mouth in Image5. The
// constructor enters the screen, playTo() brings a test to the start of a line, and later moments
// are reckoned from the time it returns. Several tests click a scene button in the middle of an
// effect, to see that nothing of it carries over into the scene that follows.
class PetScene : public ConversationFixture, public ::testing::Test {
  protected:
    PetScene() { enter("かいわ2"); }
    static std::string dog(int frame) { return "\\kaiwa2\\dog" + std::to_string(frame) + ".jpg"; }
    // Keeps the order and the repeats of the requests, so it also shows a frame that was set
    // twice, which the picture on the screen cannot.
    Strings dogPicturesAsked() const {
        Strings dogs;
        std::ranges::copy_if(h.picturesAsked(), std::back_inserter(dogs),
                             [](const std::string& p) { return p.starts_with("\\kaiwa2\\dog"); });
        return dogs;
    }
    std::vector<bool> candies() const {
        return {h.visible("Image9"), h.visible("Image10"), h.visible("Image11")};
    }
};

TEST_F(PetScene, CandyRunsEvery400msFromLine10AndStopsByHerselfOnFrame15) {
    const int64_t at3 = playTo(3);
    EXPECT_EQ(h.picture("Image7"), dog(1));
    const int64_t at10 = at3 + lineTime(10) - lineTime(3);
    h.advanceTo(at10);
    h.clearLog();
    EXPECT_TRUE(h.timer("Timer5").enabled());
    EXPECT_EQ(h.timer("Timer5").interval(), 400);
    EXPECT_EQ(h.picture("Image7"), dog(1)) << "the run's first frame is its start";
    for (int frame = 2; frame <= 14; ++frame) {
        h.advanceTo(at10 + 400 * (frame - 1) - 1);
        EXPECT_EQ(h.picture("Image7"), dog(frame - 1));
        h.advanceTo(at10 + 400 * (frame - 1));
        EXPECT_EQ(h.picture("Image7"), dog(frame));
    }
    EXPECT_EQ(h.played(), (Strings{"\\kaiwa2\\11.wav"})) << "line 11 at 3.0 s leaves the dog running";
    h.advanceTo(at10 + 5500); // line 12, "Stop!"
    EXPECT_EQ(h.picture("Image7"), dog(15));
    EXPECT_TRUE(h.timer("Timer5").enabled());
    h.advanceTo(at10 + 5600); // the run's own last frame, the same picture
    EXPECT_EQ(h.picture("Image7"), dog(15));
    EXPECT_FALSE(h.timer("Timer5").enabled());
    h.advanceTo(at10 + 7499);
    EXPECT_EQ(h.picture("Image7"), dog(15));
    h.advanceTo(at10 + 7500); // line 13, "Sit down!"
    EXPECT_EQ(h.picture("Image7"), dog(16));
    EXPECT_EQ(h.picture("Image6"), "\\kaiwa2\\hana2.jpg");
    Strings expected;
    for (int frame = 2; frame <= 15; ++frame)
        expected.push_back(dog(frame));
    // Inserting before the last element makes the list end 14, 15, 15; the next step adds 16.
    expected.insert(expected.end() - 1, dog(15)); // line 12 shows frame 15 just before the run does
    expected.push_back(dog(16));
    EXPECT_EQ(dogPicturesAsked(), expected);
}

TEST_F(PetScene, ASceneClickWhileCandyRunsStopsHerAndTheNewSceneShowsNoDog) {
    const int64_t at10 = playTo(10);
    h.advanceTo(at10 + 2000);
    h.clearLog();
    h.click("Image3");
    EXPECT_FALSE(h.timer("Timer5").enabled());
    EXPECT_EQ(h.picture("Image7"), "");
    // The run had reached frame 6 at 2000 ms and had 3600 ms to go, so 8 s would bring out any
    // tick left over.
    h.advance(8000);
    EXPECT_TRUE(dogPicturesAsked().empty());
    EXPECT_EQ(h.picture("Image7"), "");

    h.click("Image2"); // scene 1 again: no dog until its line 3
    const int64_t start = h.now();
    h.advanceTo(start + lineTime(3) - 1);
    EXPECT_EQ(h.picture("Image7"), "");
    h.advanceTo(start + lineTime(3));
    EXPECT_EQ(h.picture("Image7"), dog(1));
    h.advanceTo(start + lineTime(10) + 400);
    EXPECT_EQ(h.picture("Image7"), dog(2)) << "the run starts again from its first frame";
}

TEST_F(PetScene, TheCandiesComeOnLine17AndGoOneByOne) {
    const int64_t start = playTo(1) - 1500;
    struct Seen {
        int line;
        std::vector<bool> candies;
    };
    for (const Seen& s :
         {Seen{16, {false, false, false}}, Seen{17, {true, true, true}}, Seen{18, {true, true, true}},
          Seen{19, {false, true, true}}, Seen{20, {false, true, true}}, Seen{21, {false, false, false}},
          Seen{27, {false, false, false}}}) {
        h.advanceTo(start + lineTime(s.line));
        EXPECT_EQ(candies(), s.candies) << s.line;
    }
    // A candy is taken away by hiding it; its picture stays in place, ready for a replay.
    EXPECT_EQ(h.picture("Image9"), "design:" + screen->props[0].picture);
}

TEST_F(PetScene, ASceneClickAmongTheCandiesHidesThemAtOnceAndAReplayShowsThemFromLine17) {
    // On each of these lines at least two candies are still in view when the other scene is
    // clicked.
    for (int line : {17, 18, 19, 20}) {
        SCOPED_TRACE(line);
        playTo(line);
        h.advance(500);
        h.click("Image4");
        EXPECT_EQ(candies(), (std::vector<bool>{false, false, false}));
        h.click("Image2");
        const int64_t start = h.now();
        h.advanceTo(start + lineTime(16));
        EXPECT_EQ(candies(), (std::vector<bool>{false, false, false}));
        h.advanceTo(start + lineTime(17));
        EXPECT_EQ(candies(), (std::vector<bool>{true, true, true}));
    }
}

TEST_F(PetScene, BobsMouthStaysStillWhileCandyBarksAndMovesAgainOnLine20) {
    const int64_t at19 = playTo(19);
    EXPECT_EQ(h.played().back(), "\\kaiwa2\\19.wav");
    EXPECT_EQ(h.caption("Label1"), "Baw!");
    EXPECT_EQ(h.picture("Image7"), dog(17));
    EXPECT_TRUE(h.timer("Timer1").enabled()) << "the line starts the mouth as any other";
    h.advanceTo(at19 + 200);
    // An ordinary line keeps the timer on for 200 ms times its frames; the bark gives it up after
    // one tick.
    EXPECT_FALSE(h.timer("Timer1").enabled()) << "and its first tick stops it";
    EXPECT_EQ(h.picture("Image5"), "\\kaiwa2\\21.jpg");
    h.advanceTo(at19 + 1999);
    EXPECT_EQ(h.picture("Image5"), "\\kaiwa2\\21.jpg");
    h.advanceTo(at19 + 2000); // line 20, "Thank you."
    h.advanceTo(at19 + 2200);
    EXPECT_EQ(h.picture("Image5"), "\\kaiwa2\\22.jpg") << "the counter stayed at 0: frame 1 opens";
    h.advanceTo(at19 + 2400);
    EXPECT_EQ(h.picture("Image5"), "\\kaiwa2\\21.jpg");
    h.advanceTo(at19 + 2800);
    EXPECT_FALSE(h.timer("Timer1").enabled());
}

TEST_F(PetScene, ASceneClickDuringTheBarkLetsBobsMouthMoveInTheNextScene) {
    const int64_t at19 = playTo(19);
    // The click comes before the bark's first tick at 200 ms, so that tick never gets to end the
    // stillness. Bob's next line must open his mouth all the same.
    h.advanceTo(at19 + 100);
    h.click("Image2");
    const int64_t start = h.now();
    h.advanceTo(start + lineTime(2) + 200); // Bob: "Hi,Hana."
    EXPECT_EQ(h.picture("Image5"), "\\kaiwa2\\22.jpg");
}

} // namespace
} // namespace zarnavel::testing
