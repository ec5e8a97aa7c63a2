// あいさつ through the test host: a scene tick by tick, the four times of day, the pair drawn, a click in the
// middle of a scene or of the slide-out, the end, and leaving.
#include "lessons/phrases/greeting_scene.h"
#include "lessons/phrases/greetings.h"
#include "lessons/phrases/tests/phrase_fixture.h"
#include "lessons/picture/character_cast.h"

#include <set>
#include <sstream>

namespace zarnavel::testing {
namespace {

// Each test begins with the lesson just entered and drives it by scripted draws, clicks and the
// host's clock. The helpers count time in ticks of 100 ms from the click, so tick 14 in an
// expectation means 1400 ms.
class GreetingSceneTest : public PhraseTest {
  protected:
    // Entering already sets Timer2 and Timer3 running, and both have stopped 1500 ms later. Tests
    // that call play at once therefore click while those slides still run.
    GreetingSceneTest() { enter("あいさつ"); }

    /// A click on time button n (1 morning to 4 night) with the pair drawn as given.
    void play(int time, int first, int second) {
        // The draws must be queued before the click, because the click uses them up, the first
        // character's and then the second's. Pass two different numbers: an equal second is
        // rejected and drawn again, which would need a further scripted draw.
        h.scriptIndex(first, kCastSize);
        h.scriptIndex(second, kCastSize);
        // Clearing here makes played() and words() report this scene only, with whatever the click
        // itself sends.
        h.clearLog();
        h.click(GreetingScene::timeButton(time));
    }
    /// A face as the child sees it: 'o' open, 'c' closed, '-' empty, '?' anything else.
    std::string face(const std::string& name, int n) const {
        // Open and closed are told apart by comparing with the pictures of character n, so the
        // wrong character in the right pose shows as '?' and its path, which then appears in the
        // failure text.
        std::string p = h.picture(name);
        if (p.empty()) return "-";
        if (p == castPicture(n, art::Mood::Open)) return "o";
        if (p == castPicture(n, art::Mood::Closed)) return "c";
        return "?" + p;
    }
    /// Everything that can change, one entry per caption and face.
    Strings look(int first, int second) const {
        // The order matters to timeline: entries 0 to 11 are Label1 to Label12, entry 12 is Image7
        // and entry 13 is Image8.
        Strings seen = captions(1, 12);
        seen.push_back(face("Image7", first));
        seen.push_back(face("Image8", second));
        return seen;
    }
    /// Every tick that changed something: "14: ♪6 Label1=おはよう、ボブ。 Label2=Good morning,".
    Strings timeline(int ticks, int first, int second) {
        // Works by difference: it takes a look before the first tick, then advances one tick at a
        // time and records what differs from the look before. Quiet ticks leave no entry, so a
        // change at an unexpected tick still breaks the comparison as an extra line.
        Strings events;
        Strings before = look(first, second);
        // Recordings played before the call are skipped; only those added from here on are
        // reported.
        size_t heard = h.played().size();
        for (int tick = 1; tick <= ticks; ++tick) {
            h.advance(100);
            std::ostringstream event;
            Strings played = h.played();
            // The prefix has 9 characters and ".wav" has 4, hence 13 in all: "\aisatsu\12.wav" has
            // 15, so 2 are kept from position 9, giving "12". A path under another folder would be
            // cut wrongly.
            for (size_t i = heard; i < played.size(); ++i)
                event << " ♪" << played[i].substr(9, played[i].size() - 13); // "\aisatsu\6.wav" -> 6
            heard = played.size();
            Strings now = look(first, second);
            // Sounds are written before this loop, so within a tick the order is recordings, then
            // labels by number, then faces. The expected strings must keep that order.
            for (size_t i = 0; i < now.size(); ++i)
                if (now[i] != before[i])
                    event << " "
                          << (i < 12    ? "Label" + std::to_string(i + 1)
                              : i == 12 ? "Image7"
                                        : "Image8")
                          << "=" << now[i];
            before = now;
            // An entry begins with its tick and a colon, and each event brings its own leading
            // space, so "15:" and " Image7=o" join to "15: Image7=o".
            if (!event.str().empty()) events.push_back(std::to_string(tick) + ":" + event.str());
        }
        return events;
    }
};

// Pins the whole timing of a scene in one list. A caption can grow while its recording runs on: at
// ticks 80 and 107 Label7 and Label8 get longer and the Japanese line changes, with no new ♪. Each
// name is a separate recording, and its caption appears with it.
TEST_F(GreetingSceneTest, AMorningSceneOfMailAndBobTickByTick) {
    play(1, 1, 2);
    EXPECT_EQ(h.picture("Image9"), "\\aisatsu\\asa.jpg");
    EXPECT_EQ(look(1, 2), (Strings{"", "", "", "", "", "", "", "", "", "", "", "", "c", "c"}));
    Strings expected{
        "14: ♪6 Label1=おはよう、ボブ。 Label2=Good morning,",
        "15: Image7=o",
        "17: Image7=c",
        "19: Image7=o",
        "21: Image7=c",
        "22: ♪2 Label3=Bob. Image7=o",
        "25: Image7=c",
        "35: ♪7 Label1=おはよう、メール。 Label4=Good morning,",
        "36: Image8=o",
        "38: Image8=c",
        "40: Image8=o",
        "42: Image8=c",
        "44: ♪1 Label5=Mail. Image8=o",
        "47: Image8=c",
        "57: ♪8 Label1=げんきですか。 Label6=How are you?",
        "58: Image7=o",
        "60: Image7=c",
        "62: Image7=o",
        "64: Image7=c",
        "70: ♪9 Label1=げんきです、ありがとう。 Label7=Fine,thank you.",
        "71: Image8=o",
        "73: Image8=c",
        "76: Image8=o",
        "78: Image8=c",
        "80: Label1=あなたは。 Label7=Fine,thank you. And you? Image8=o",
        "83: Image8=c",
        "95: ♪10 Label1=わたしも、げんきです。 Label8=I'm fine,too.",
        "96: Image7=o",
        "98: Image7=c",
        "100: Image7=o",
        "103: Image7=c",
        "107: Label1=ありがとう。 Label8=I'm fine,too. Thank you. Image7=o",
        "110: Image7=c",
        "130: ♪11 Label1=さようなら、ボブ。 Label9=Goodbye,",
        "131: Image7=o",
        "136: Image7=c",
        "138: ♪2 Label10=Bob. Image7=o",
        "141: Image7=c",
        "148: ♪12 Label1=さようなら、メール。 Label11=Goodbye,",
        "149: Image8=o",
        "153: Image8=c",
        "156: ♪1 Label12=Mail. Image8=o",
        "159: Image8=c",
        "176: Label1= Image7=- Image8=-",
    };
    // The last change is at tick 176; the four ticks after it show that nothing follows the
    // disappearance of the pair.
    EXPECT_EQ(timeline(180, 1, 2), expected);
    for (const char* t : {"Timer1", "Timer2", "Timer3"})
        EXPECT_FALSE(h.timer(t).enabled()) << t;
}

// The slides are checked by position alone, so the pair drawn here has no influence on the
// numbers.
TEST_F(GreetingSceneTest, BothSlideInTenStepsOf28AndBackOutAfterTheDialogue) {
    play(2, 4, 3);
    // Element i holds both left edges after i + 1 further ticks, so in[1] is tick 2 and out[0] is
    // the first tick after the jump below.
    auto lefts = [&](int ticks) {
        std::vector<std::pair<int, int>> seen;
        for (int i = 0; i < ticks; ++i) {
            h.advance(100);
            seen.emplace_back(h.rect("Image7").left, h.rect("Image8").left);
        }
        return seen;
    };
    std::vector<std::pair<int, int>> in = lefts(13);
    EXPECT_EQ(in[1], std::make_pair(8, 792)) << "tick 2 starts the slide, which moves a tick later";
    // Step k is seen at tick k + 2, which is index k + 1. Step 1 gives 36 and 764, step 10 gives
    // 288 and 512.
    for (int step = 1; step <= 10; ++step)
        EXPECT_EQ(in[static_cast<size_t>(step + 1)], std::make_pair(8 + 28 * step, 792 - 28 * step));
    // With a width of 209 the left character ends at 497, and 512 - 497 leaves the 15 pixels. Tick
    // 13 repeats the position of tick 12, so no eleventh step is taken.
    EXPECT_EQ(in[12], std::make_pair(288, 512)) << "15 pixels apart, and there they stay";
    EXPECT_FALSE(h.timer("Timer2").enabled());
    // Goes from tick 13 to tick 166, the last one at which the pair still stands; the first step
    // outward shows at tick 167.
    h.advanceTo(h.now() + (166 - 13) * 100);
    std::vector<std::pair<int, int>> out = lefts(10);
    // The same steps in reverse: the tenth, at tick 176, brings them back to 8 and 792, the tick
    // at which the pictures are emptied.
    for (int step = 1; step <= 10; ++step)
        EXPECT_EQ(out[static_cast<size_t>(step - 1)], std::make_pair(288 - 28 * step, 512 + 28 * step));
    EXPECT_EQ(h.rect("Image7").top, 200);
}

// Evening and night share their words and recordings and differ in button and background, so those
// two cases also guard against mixing up the plates.
TEST_F(GreetingSceneTest, EachTimeOfDayGreetsAndTakesLeaveInItsOwnWordsOnItsOwnBackground) {
    struct Case {
        int time;
        const char* button;
        const char* background;
        const char* greeting;
        const char* farewell;
        Strings sounds;       // the first's greeting, the second's, the first's farewell, the second's
        const char* japanese; // what the first says to Hana
    };
    for (const Case& c : {
             Case{1,
                  "Image3",
                  "\\aisatsu\\asa.jpg",
                  "Good morning,",
                  "Goodbye,",
                  {"6", "7", "11", "12"},
                  "おはよう、はな。"},
             Case{2,
                  "Image6",
                  "\\aisatsu\\hiru.jpg",
                  "Good afternoon,",
                  "Goodbye,",
                  {"15", "16", "11", "12"},
                  "こんにちは、はな。"},
             Case{3,
                  "Image5",
                  "\\aisatsu\\yuugata.jpg",
                  "Good evening,",
                  "Good night,",
                  {"17", "18", "13", "14"},
                  "こんばんは、はな。"},
             Case{4,
                  "Image4",
                  "\\aisatsu\\yoru.jpg",
                  "Good evening,",
                  "Good night,",
                  {"17", "18", "13", "14"},
                  "こんばんは、はな。"},
         }) {
        SCOPED_TRACE(c.button);
        // Button names don't follow the time numbers: times 1 to 4 are Image3, Image6, Image5 and
        // Image4. The plate pictures are numbered by time, so Image6 shows 2on.jpg and 2off.jpg.
        EXPECT_EQ(GreetingScene::timeButton(c.time), c.button);
        h.scriptIndex(3, kCastSize);
        h.scriptIndex(5, kCastSize);
        h.clearLog();
        // Press and release are done separately here, to see the pressed plate in between; the
        // scene's clock starts with the release.
        h.press(c.button);
        EXPECT_EQ(h.picture(c.button), "\\aisatsu\\" + std::to_string(c.time) + "on.jpg");
        h.release(c.button); // Hana greeted by Lisa
        EXPECT_EQ(h.picture(c.button), "\\aisatsu\\" + std::to_string(c.time) + "off.jpg");
        ASSERT_EQ(h.picture("Image9"), c.background);
        // The Japanese line has to be read during the scene, since it is emptied at the end, while
        // the English captions stay.
        h.advance(1400);
        EXPECT_EQ(h.caption("Label1"), c.japanese);
        // That makes 19000 ms since the release, past the end at 17600.
        h.advance(16600 + 1000);
        EXPECT_EQ(captions(2, 12), (Strings{c.greeting, "Hana.", c.greeting, "Lisa.", "How are you?",
                                            "Fine,thank you. And you?", "I'm fine,too. Thank you.",
                                            c.farewell, "Hana.", c.farewell, "Lisa."}))
            << "eleven captions, the names with a full stop";
        EXPECT_EQ(h.caption("Label1"), "") << "the Japanese line goes with the characters";
        EXPECT_EQ(h.picture("Image7"), "");
        EXPECT_EQ(h.picture("Image9"), c.background) << "the background stays";
        Strings heard; // but the names and the exchange, which every time of day shares
        // Taking out the two names, 3 and 5, and the exchange, 8 to 10, leaves four recordings.
        // They are compared in order, so a greeting swapped with its answer would fail.
        for (const std::string& file : h.played())
            if (!std::set<std::string>{"3", "5", "8", "9", "10"}.contains(file.substr(9, file.size() - 13)))
                heard.push_back(file.substr(9, file.size() - 13));
        EXPECT_EQ(heard, c.sounds);
    }
}

// Four draws are queued: 4 for the first, then 4 and 4 are rejected for the second and 2 is taken.
// Two repeats in a row show that the drawing goes on until the numbers differ.
TEST_F(GreetingSceneTest, TheSecondIsDrawnAgainWhileItEqualsTheFirst) {
    h.scriptIndex(4, kCastSize);
    h.scriptIndex(4, kCastSize);
    h.scriptIndex(4, kCastSize);
    h.scriptIndex(2, kCastSize);
    h.click("Image3");
    EXPECT_EQ(h.picture("Image7"), castPicture(4, art::Mood::Closed));
    EXPECT_EQ(h.picture("Image8"), castPicture(2, art::Mood::Closed));
    // Tick 22 is when the first character speaks the name of the second, so the recording proves
    // which number was kept.
    h.advance(2200);
    EXPECT_EQ(h.played().back(), "\\aisatsu\\2.wav") << "Daniel greets Bob by name";

    // Either may come first, and the next click draws a new pair.
    play(1, 2, 4);
    EXPECT_EQ(h.picture("Image7"), castPicture(2, art::Mood::Closed));
    EXPECT_EQ(h.picture("Image8"), castPicture(4, art::Mood::Closed));
}

TEST_F(GreetingSceneTest, AClickMidSceneOrMidSlideOutStartsAfreshWithANewPair) {
    // At 6000 ms the left character stands at 288; at 17000 ms it is four steps into the
    // slide-out, at 176. The two moments have different timers at work, and the click must stop
    // either.
    for (int at : {6000, 17000}) { // during the dialogue; during the slide-out
        SCOPED_TRACE(at);
        play(1, 1, 2);
        h.advance(at);
        // These two make sure that there is something to clear and a position to restore, so the
        // checks after the second click can't pass by accident.
        ASSERT_NE(h.caption("Label2"), "");
        ASSERT_NE(h.rect("Image7").left, 8);
        h.clearLog();
        play(4, 5, 3);
        Strings words = h.words("あいさつ");
        EXPECT_EQ(words, Strings{"Close"}) << "the recording stops at once";
        EXPECT_EQ(captions(1, 12), Strings(12, ""));
        EXPECT_EQ(h.rect("Image7"), (Rect{8, 200, 209, 209}));
        EXPECT_EQ(h.rect("Image8"), (Rect{792, 200, 209, 209}));
        EXPECT_EQ(look(5, 3).back(), "c");
        EXPECT_EQ(h.picture("Image9"), "\\aisatsu\\yoru.jpg");
        EXPECT_FALSE(h.timer("Timer3").enabled());
        // One millisecond short and then the last one: a tick left over from the interrupted scene
        // would bring the recording early.
        h.advance(1399);
        EXPECT_TRUE(h.played().empty());
        h.advance(1);
        EXPECT_EQ(h.played(), Strings{"\\aisatsu\\17.wav"}) << "the first recording 1.4 s after the click";
        EXPECT_EQ(h.caption("Label1"), "こんばんは、リサ。");
        // Lets the second scene run out, so that the next round starts from an idle screen.
        h.advance(20000);
    }
}

// Only a click completed on the button starts a scene. The pressed picture stays, because another
// button's click leaves this plate alone.
TEST_F(GreetingSceneTest, APressReleasedOutsideShowsThePressedPlateAndStartsNothing) {
    h.press("Image6");
    h.releaseAt(600, 300);
    EXPECT_EQ(h.picture("Image6"), "\\aisatsu\\2on.jpg");
    EXPECT_EQ(h.picture("Image9"), "");
    EXPECT_FALSE(h.timer("Timer1").enabled());
    play(1, 1, 3);
    EXPECT_EQ(h.picture("Image6"), "\\aisatsu\\2on.jpg") << "until its own click";
}

// Both slide timers run from entering the lesson, with the pictures still empty. A click in that
// time has to stop them and put both characters back at 8 and 792, or the leftover steps would
// shift the new scene.
TEST_F(GreetingSceneTest, TheSlidesFromTheLoadStepStopSoonAndAClickDuringThemLeavesNoTrace) {
    EXPECT_TRUE(h.timer("Timer2").enabled());
    EXPECT_TRUE(h.timer("Timer3").enabled());
    h.advance(1500);
    EXPECT_FALSE(h.timer("Timer2").enabled());
    EXPECT_FALSE(h.timer("Timer3").enabled());
    EXPECT_EQ(h.picture("Image7"), "") << "nothing of it is seen";

    h.click("Image1");
    enter("あいさつ");
    // The load slides are under way by now but not finished, which is the case to be tested.
    h.advance(300);
    play(3, 2, 1);
    EXPECT_EQ(h.rect("Image7").left, 8);
    EXPECT_EQ(h.rect("Image8").left, 792);
    EXPECT_FALSE(h.timer("Timer2").enabled());
    // Tick 12 is the tenth step of the slide-in, so exactly 288 and 512 show that no step was
    // added or lost.
    h.advance(1200);
    EXPECT_EQ(h.rect("Image7").left, 288) << "a normal slide-in";
    EXPECT_EQ(h.rect("Image8").left, 512);
}

TEST_F(GreetingSceneTest, BackMidSceneStopsAndTheNextVisitOpensIdle) {
    play(2, 3, 5);
    // Tick 71 is just after recording 9 began, with more recordings due from tick 95 on, so a
    // timer that survived leaving would be heard in the following 20 seconds.
    h.advance(7100);
    leave("あいさつ", "Image1");
    // Counted after leaving, so commands sent by the departure itself belong to the baseline.
    size_t heard = h.commands("あいさつ").size();
    h.advance(20000);
    EXPECT_EQ(h.commands("あいさつ").size(), heard) << "no step runs after the click";

    enter("あいさつ");
    EXPECT_EQ(h.words("あいさつ"), Strings{}) << "entered with a cleared log";
    EXPECT_EQ(captions(1, 12), Strings(12, ""));
    for (const char* picture : {"Image7", "Image8", "Image9"})
        EXPECT_EQ(h.picture(picture), "") << picture;
    EXPECT_FALSE(h.timer("Timer1").enabled());
    EXPECT_EQ(h.picture("Image6"), "design:" + timePlateArt(2, false)) << "the plates start from the design";
}

} // namespace
} // namespace zarnavel::testing
