// The classroom commands quiz's own feedback: the clicked command's picture in the box and a red "○" or
// blue "×" blinking over it, and what Start, Stop and Reset do to it.
#include "lessons/picture_quiz/tests/picture_quiz_fixture.h"

#include "art/render.h"
#include "art/tests/pixels.h"
#include "lessons/phrases/classroom_commands.h"

#include <sstream>

namespace zarnavel::testing {
namespace {

const Member& kCommands = kMembers[5];

/// What the feedback shows after one frame.
struct Frame {
    std::string box;
    bool right = false, wrong = false; ///< the marks
    std::string rightCount, wrongCount;
    friend bool operator==(const Frame&, const Frame&) = default;
    // A failed comparison prints frames this way: command 3 clicked rightly reads "\sinasai\3.jpg
    // ○ 0:0" when its mark first shows.
    friend std::ostream& operator<<(std::ostream& out, const Frame& f) {
        return out << f.box << (f.right ? " ○" : "") << (f.wrong ? " ×" : "") << " " << f.rightCount << ":"
                   << f.wrongCount;
    }
};

class CommandsQuizTest : public PictureQuizTest {
  protected:
    CommandsQuizTest() { enter(kCommands); }
    void start(int item) { PictureQuizTest::start(kCommands, item); }
    Frame frame() const {
        return {h.picture("Image27"), h.visible("label7"), h.visible("Label8"), h.caption("Label4"),
                h.caption("Label5")};
    }
    /// The frames of the next `ticks` ticks of 100 ms.
    std::vector<Frame> frames(int ticks) {
        // Entry i is read after i + 1 ticks, so entry 5 is the state 600 ms on.
        std::vector<Frame> out;
        for (int i = 0; i < ticks; ++i) {
            h.advance(100);
            out.push_back(frame());
        }
        return out;
    }
    static std::string picture(int n) { return "\\sinasai\\" + std::to_string(n) + ".jpg"; }
};

TEST_F(CommandsQuizTest, TheBoxRestsOnAFaceAndTheMarksWaitHiddenOverIt) {
    EXPECT_EQ(h.picture("Image27"), "design:" + commandWaitingFace());
    EXPECT_FALSE(h.visible("label7"));
    EXPECT_FALSE(h.visible("Label8"));
    EXPECT_EQ(h.caption("label7"), "○");
    EXPECT_EQ(h.caption("Label8"), "×");
    EXPECT_EQ(h.rect("Label8"), (Rect{352, -16, 265, 337}));
    start(1);
    h.click("Image1");
    h.advance(600);
    EXPECT_TRUE(h.visible("label7"));
    EXPECT_TRUE(h.inFrontOf("label7", "Image27")) << "in front of the box";
}

TEST_F(CommandsQuizTest, TheTileOfTouchYourNoseShowsTheFingerOnTheNose) {
    // Inside the red ring round the nose lies the finger, in a skin apart from the face's yellow: a yellow
    // hand on the yellow face is lost at the tile's size.
    constexpr int kNose = 18;
    ASSERT_EQ(classroomCommand(kNose).english, "Touch your nose.");
    const std::string tile = tileOf(kCommands, kNose);
    const Rect place = h.rect(tile);
    // The art key is what follows "design:". It is rendered at the tile's true size, since that is
    // where the finger must be told from the face.
    const art::Bitmap b =
        art::render(h.picture(tile).substr(std::string("design:").size()), place.width, place.height);
    std::string_view picture = classroomCommand(kNose).picture;
    // The drawing's description is searched for its ring, and the three numbers after that word
    // are the centre and radius in a square of 100 units.
    std::istringstream ring{std::string(picture.substr(picture.find("ring ") + 5))};
    double x = 0, y = 0, radius = 0;
    ASSERT_TRUE(ring >> x >> y >> radius);
    // Pixels per unit: a tile of 105 by 97 gives 0.97, so the square is 97 wide and starts 4
    // pixels in from the left and 0 from the top.
    const double unit = std::min(place.width, place.height) / 100.0; // the picture's square, centred
    const double left = (place.width - 100 * unit) / 2, top = (place.height - 100 * unit) / 2;
    int inside = 0, finger = 0;
    for (int py = 0; py < b.height; ++py)
        for (int px = 0; px < b.width; ++px) {
            // Adding 0.5 takes the middle of the pixel. Half the radius is used so that the red
            // line of the ring itself stays out of the sample.
            if (std::hypot(px + 0.5 - left - x * unit, py + 0.5 - top - y * unit) > radius * unit / 2)
                continue;
            ++inside;
            art::testing::Pixel p = art::testing::at(b, px, py);
            // The bounds on blue shut out yellow below and white above, and the one on green shuts
            // out red.
            finger +=
                p.r > 140 && p.g > 90 && p.b >= 70 && p.b <= 170; // neither the yellow, the red nor white
        }
    // Without enough pixels sampled the majority below would mean nothing.
    EXPECT_GT(inside, 20);
    EXPECT_GT(finger * 2, inside);
}

TEST_F(CommandsQuizTest, AnAnswerShowsTheClickedCommandAndBlinksItsMarkFrameByFrame) {
    struct Case {
        const char* tile;
        int clicked;
        bool right;
        const char* sound;
    };
    for (const Case& c :
         {Case{"Image3", 3, true, "\\ongen\\yes.wav"}, Case{"Image5", 5, false, "\\ongen\\no.wav"}}) {
        SCOPED_TRACE(c.tile);
        start(3);
        h.click(c.tile);
        int64_t answered = h.now();
        h.clearLog();
        std::vector<Frame> expected;
        for (int f = 0; f < 20; ++f) {
            // Frame f comes (f + 1) * 100 ms after the click: the mark shows at 600 ms, is gone at
            // 700 and stays from 800 to 1800, and the count changes at 1800.
            bool mark = f == 5 || (f >= 7 && f <= 17);
            std::string count = f >= 17 ? "1" : "0";
            expected.push_back(c.right ? Frame{picture(c.clicked), mark, false, count, "0"}
                                       : Frame{picture(c.clicked), false, mark, "0", count});
        }
        EXPECT_EQ(frames(20), expected);
        EXPECT_EQ(heard(h), (std::vector<Heard>{{c.sound, answered + 600}}));
        EXPECT_EQ(h.picturesAsked(), (Strings{picture(c.clicked)})) << "the box is never put back";
        EXPECT_EQ(running(), "");

        h.clearLog();
        h.scriptIndex(4, 22);
        // 2000 ms have passed already, so this reaches 5100: the first frame at 100 ms plus an
        // answer time of 5000.
        h.advance(3100);
        EXPECT_EQ(heard(h), (std::vector<Heard>{{"\\sinasai\\4.wav", answered + 5100}}));
        EXPECT_EQ(h.picture("Image27"), picture(c.clicked));
        // Start keeps the counts in this quiz, so Reset clears them for the second case.
        h.press("Image31");
        h.release("Image31");
    }
}

TEST_F(CommandsQuizTest, TheTwentiethWrongByTimeOutShowsTwentyAtOnceAndBlinksTheCrossOverTheFace) {
    start(1);
    h.advance(19 * 5000);
    ASSERT_EQ(h.caption("Label5"), "19");
    h.clearLog();
    h.advance(5000);
    EXPECT_EQ(h.caption("Label5"), "20");
    EXPECT_EQ(h.caption("Label6"), "");
    EXPECT_TRUE(h.played().empty()) << "no question after the last time-out";
    h.advance(100);
    EXPECT_EQ(h.caption("Label6"), "Bad!");
    EXPECT_EQ(h.control("Label6").foreColor(), kBlue);
    // One frame has gone already, so shown[4] is frame 5, at 600 ms, shown[5] the gap and shown[6]
    // the start of the long showing.
    std::vector<Frame> shown = frames(19);
    EXPECT_TRUE(shown[4].wrong) << "the cross at 600 ms";
    EXPECT_FALSE(shown[5].wrong);
    EXPECT_TRUE(shown[6].wrong);
    for (const Frame& f : shown)
        EXPECT_EQ(f.box, "design:" + commandWaitingFace()) << "no picture without a clicked tile";
    EXPECT_TRUE(h.picturesAsked().empty());
    EXPECT_EQ(h.played(), Strings(21, "\\ongen\\no.wav")) << "every frame, and its own at 600 ms";
    h.advance(10000);
    EXPECT_EQ(h.played().size(), 21u);
}

TEST_F(CommandsQuizTest, StartStopAndResetHideAShowingMark) {
    for (const char* button : {"Image29", "Image30", "Image31"}) {
        SCOPED_TRACE(button);
        h.click("Image28");
        enter(kCommands); // a fresh run, from frame 0
        start(1);
        h.click("Image1");
        // 900 ms is past the frame at 800 that turns the mark on for the last time, so once hidden
        // it has no later frame to bring it back.
        h.advance(900);
        ASSERT_TRUE(h.visible("label7"));
        h.press(button);
        h.release(button);
        EXPECT_FALSE(h.visible("label7"));
        h.advance(2000);
        EXPECT_FALSE(h.visible("label7")) << "its blinks are over";
    }
}

TEST_F(CommandsQuizTest, AStopBeforeTheMarkLetsTheFeedbackRunOnAndTheGameGoOn) {
    start(1);
    h.click("Image1");
    int64_t answered = h.now();
    h.advance(300);
    h.click("Image30");
    h.clearLog();
    h.advance(300);
    EXPECT_TRUE(h.visible("label7"));
    EXPECT_EQ(h.played(), (Strings{"\\ongen\\yes.wav"}));
    h.scriptIndex(2, 22);
    // The Stop came at 300 ms and the next frame at 400; 400 + 5000 gives the 5400 expected below.
    h.advance(4800);
    EXPECT_EQ(heard(h).back(), (Heard{"\\sinasai\\2.wav", answered + 5400}))
        << "the frame after the Stop started the answer clock again";
}

TEST_F(CommandsQuizTest, ARunResumedAfterAStartCutShowsNoPictureSoundOrMarkItHasPassed) {
    start(1);
    h.click("Image1");
    // 850 ms covers frames 0 to 7, so the run is cut with frame 8 next.
    h.advance(850);
    start(2);
    ASSERT_FALSE(h.visible("label7"));
    h.click("Image2");
    h.clearLog();
    // The box keeps command 1's picture, as the frame that sets it has passed. Frames 8 to 16 show
    // the old count; from 17 it jumps to 2, since the answer that was cut short had been counted
    // though not shown.
    std::vector<Frame> expected(9, Frame{picture(1), false, false, "0", "0"});
    for (int f = 0; f < 3; ++f)
        expected.push_back({picture(1), false, false, "2", "0"});
    EXPECT_EQ(frames(12), expected) << "frames 8 to 19: the count at 17, nothing else";
    EXPECT_TRUE(heard(h).empty());
    EXPECT_EQ(running(), "");
}

TEST_F(CommandsQuizTest, ARunResumedPastItsCountStillEndsOnTheTrueCount) {
    start(1);
    h.click("Image1");
    // Frames 0 to 17 have run, which leaves 18 and 19 for the next answer: just the 200 ms
    // advanced below.
    h.advance(1850);
    start(2);
    h.click("Image3");
    h.advance(200);
    EXPECT_EQ(running(), "");
    EXPECT_EQ(h.caption("Label5"), "1") << "frame 17 was passed, the end shows the wrong answer all the same";
    EXPECT_EQ(h.caption("Label4"), "1");
}

} // namespace
} // namespace zarnavel::testing
