// What the child's clicks do to a conversation: a scene button at any moment, a press released elsewhere,
// the dictionary, and the back button from every state, with the screen as designed on the next visit.
#include "art/keys.h"
#include "lessons/dialogue/tests/conversation_fixture.h"

namespace zarnavel::testing {
namespace {

// Drives the conversation screens with simulated presses and releases on a clock the tests advance
// themselves, then compares pictures, captions, recordings and timers with what should be left.
// Most tests enter a screen, play to a chosen line with playTo and step in a known number of
// milliseconds later. Clearing the log just before an action makes the played and words lists
// cover only what follows it. The last test goes in through the menus instead of enter, so it sets
// the fixture's screen pointer itself before using the scene and line helpers.
class SceneControl : public ConversationFixture, public ::testing::Test {};

TEST_F(SceneControl, ASceneClickMidLineCutsItOffAndStartsTheNewSceneAfter1500ms) {
    enter("かいわ");
    const int64_t at6 = playTo(6); // Mail: "Oh,your bag is nice.", the bag shown
    h.advanceTo(at6 + 300);
    // Proves that Mail's mouth is in mid-movement here. Without it, the later check that the old
    // mouth no longer ticks could pass on a mouth that was already still.
    ASSERT_EQ(h.picture("Image6"), "\\kaiwa\\12.jpg");
    h.clearLog();
    h.press("Image4");
    // The press changes only the button's picture; the scene starts on the release, so the cut-off
    // and the new faces are checked after that.
    EXPECT_EQ(h.picture("Image4"), "\\kaiwa\\famon.jpg");
    h.release("Image4");
    EXPECT_EQ(h.words(), (Strings{"Close"})) << "the recording is cut off";
    EXPECT_EQ(h.picture("Image4"), "\\kaiwa\\fam.jpg");
    EXPECT_EQ(scene(), (Strings{"\\kaiwa\\41.jpg", "\\kaiwa\\21.jpg", "", "", ""}));
    EXPECT_EQ(running(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(h.timer("Timer3").interval(), 1500);
    h.advance(1499);
    EXPECT_TRUE(h.played().empty());
    EXPECT_EQ(h.picture("Image6"), "\\kaiwa\\21.jpg") << "no tick of the old mouth";
    h.advance(1);
    EXPECT_EQ(h.played(), (Strings{"\\kaiwa\\30.wav"}));
    EXPECT_EQ(h.caption("Label1"), "Hi,Bob.");
}

TEST_F(SceneControl, TheSceneThatIsPlayingStartsAgainFromItsFirstLine) {
    enter("かいわ3");
    playTo(5);
    h.clearLog();
    h.click("Image2");
    h.advance(1500);
    EXPECT_EQ(h.played(), (Strings{"\\kaiwa3\\1.wav"}));
    EXPECT_EQ(h.picture("Image7"), "") << "line 3's map comes again only on line 3";
}

TEST_F(SceneControl, ASceneClickWhileTheClearingIsPendingIsNotClearedByIt) {
    enter("かいわ");
    const int64_t at15 = playTo(15);
    h.advanceTo(at15 + 2000);
    EXPECT_TRUE(h.timer("Timer4").enabled());
    h.click("Image3");
    EXPECT_FALSE(h.timer("Timer4").enabled());
    h.advanceTo(at15 + 2000 + 1500);
    EXPECT_EQ(h.caption("Label1"), "Hello. My name is Daniel.");
    h.advanceTo(at15 + 4000); // when the old scene would have been cleared
    EXPECT_EQ(scene(), (Strings{"\\kaiwa\\51.jpg", "\\kaiwa\\31.jpg", "", "Hello. My name is Daniel.", ""}));
}

TEST_F(SceneControl, APressReleasedOutsideKeepsThePressedPictureAndDoesNothingElse) {
    enter("かいわ2");
    h.press("Image3");
    h.releaseAt(1, 767);
    EXPECT_EQ(h.picture("Image3"), "\\kaiwa2\\sukion.jpg");
    h.press("Image4", -1, RightButton);
    h.releaseAt(1, 767, RightButton);
    EXPECT_EQ(h.picture("Image4"), "\\kaiwa2\\yukion.jpg") << "any mouse button";
    // Far longer than the 1500 ms before a first line, so a scene started by either stray press
    // would have been heard by now.
    h.advance(10000);
    EXPECT_TRUE(h.played().empty());
    EXPECT_EQ(scene(), (Strings{"", "", "", "", ""}));
    EXPECT_EQ(running(), (std::vector<bool>{false, false, false, false}));

    h.click("Image2");
    EXPECT_EQ(h.picture("Image3"), "\\kaiwa2\\sukion.jpg") << "until its own click";
    const int64_t start = h.now();
    h.advance(1500 + 2500);
    h.press("Image3");
    h.releaseAt(1, 767);
    h.advanceTo(start + 1500 + 2500 + 2500);
    EXPECT_EQ(h.played().back(), "\\kaiwa2\\3.wav") << "the scene plays on";
    h.click("Image3");
    EXPECT_EQ(h.picture("Image3"), "\\kaiwa2\\suki.jpg");
}

TEST_F(SceneControl, TheDictionaryShowsJapaneseFromTheNextLineAndClearsAtOnce) {
    enter("かいわ");
    EXPECT_EQ(h.picture("Image8"), "design:" + art::dictionary(false));
    const int64_t at1 = playTo(1);
    h.advanceTo(at1 + 100);
    h.press("Image8");
    EXPECT_EQ(h.picture("Image8"), "design:" + art::dictionary(false)) << "no pressed look";
    h.release("Image8");
    EXPECT_EQ(h.picture("Image8"), "\\hako\\dicopn.jpg");
    EXPECT_EQ(h.caption("Label2"), "") << "not the line already shown";
    h.advanceTo(at1 + 2500);
    EXPECT_EQ(h.caption("Label2"), "こんにちは、メール。");
    h.click("Image8");
    EXPECT_EQ(h.picture("Image8"), "\\hako\\dic.jpg");
    EXPECT_EQ(h.caption("Label2"), "") << "closing empties it at once";
    EXPECT_EQ(h.caption("Label1"), "Hello,Mail.");
    h.advanceTo(at1 + 5000);
    EXPECT_EQ(h.caption("Label2"), "");
    h.click("Image8");
    h.click("Image3");
    h.advance(1500);
    EXPECT_EQ(h.caption("Label2"), "こんにちは。　わたしのなまえは、ダニエルです。") << "open across scenes";
    EXPECT_EQ(h.played().back(), "\\kaiwa\\16.wav") << "the toggle leaves the dialogue alone";

    // Control names repeat between screens: Image1 leaves the conversation, and the next Image8 is
    // the menu's button, not the dictionary.
    h.click("Image1");
    h.click("Image8"); // ビーどうし's button back to かいわ
    ASSERT_EQ(h.front(), "かいわ");
    EXPECT_EQ(h.picture("Image8"), "design:" + art::dictionary(false));
    h.click("Image2");
    h.advance(1500);
    EXPECT_EQ(h.caption("Label1"), "Hello,Hana.");
    EXPECT_EQ(h.caption("Label2"), "") << "closed on a new visit";
}

TEST_F(SceneControl, BackFromEveryStateLeavesForTheMenuAndTheScreenComesBackAsDesigned) {
    struct Route {
        const char* menu;
        const char* button;
        const char* screen;
    };
    // Idle, waiting for the first line, mid-line, after the last line, and on かいわ2 with the dog
    // running, the candies out and the left mouth muted.
    struct State {
        const char* name;
        int line; // 0: idle; -1: waiting; -2: the last line of scene 1; else played to this line, 300 ms on
    };
    for (const Route& r :
         {Route{"ビーどうし", "Image8", "かいわ"}, Route{"いっぱんどうし", "Image7", "かいわ2"},
          Route{"なにどこ", "Image6", "かいわ3"}}) {
        std::vector<State> states{{"idle", 0}, {"waiting", -1}, {"speaking", 2}, {"ending", -2}};
        if (std::string_view(r.screen) == "かいわ2")
            states.insert(states.end(), {{"dog running", 11}, {"candies out", 17}, {"muted", 19}});
        // Each state starts afresh from the menu, so nothing left by the state before can help or
        // spoil it. かいわ2 goes through seven states, the other two screens through four.
        for (const State& state : states) {
            SCOPED_TRACE(std::string(r.screen) + ", " + state.name);
            h.show(r.menu);
            h.clearLog();
            h.click(r.button);
            ASSERT_EQ(h.front(), r.screen);
            // The helpers below read the script through this pointer, so it must be set before
            // playTo or screen->scenes is used.
            screen = &conversationNamed(r.screen);
            EXPECT_EQ(h.played(), (Strings{"\\ongen\\top.wav"}));
            if (state.line == -1) h.click("Image2");
            if (state.line > 0 || state.line == -2) {
                // The ending state takes its line from the scene table, because the number of the
                // last line depends on the screen.
                playTo(state.line > 0 ? state.line : screen->scenes[0].last);
                h.advance(300);
                // The clearing timer runs only once a scene's last line has been spoken. This
                // confirms that the ending state was really reached before the back button is
                // tried.
                EXPECT_EQ(h.timer("Timer4").enabled(), state.line == -2);
            }
            h.clearLog();
            h.press("Image1");
            EXPECT_EQ(h.picture("Image1"), "\\hako\\tojiruon.jpg");
            h.release("Image1");
            EXPECT_EQ(h.front(), r.menu);
            EXPECT_FALSE(h.isOpen(r.screen));
            EXPECT_EQ(h.words(r.screen), (Strings{"close"}));
            // Longer than any whole scene, the longest of which clears 90000 ms after its click,
            // so a timer that outlived the screen would have shown itself.
            h.advance(100000);
            EXPECT_EQ(h.played(), (Strings{"\\ongen\\title.wav"})) << "no timer of the closed screen fires";

            h.click(r.button);
            ASSERT_EQ(h.front(), r.screen);
            EXPECT_EQ(scene(), (Strings{"", "", "", "", ""}));
            EXPECT_EQ(running(), (std::vector<bool>{false, false, false, false}));
            // Spoken lines change this interval, so a new visit must find it at 1500 again or its
            // first line would come at the wrong time.
            EXPECT_EQ(h.timer("Timer3").interval(), 1500);
            for (const ConversationScene& s : screen->scenes)
                EXPECT_EQ(h.picture(s.button), "design:" + sceneFace(s));
            EXPECT_EQ(h.picture("Image8"), "design:" + art::dictionary(false));
            if (screen->run) {
                EXPECT_FALSE(h.timer("Timer5").enabled());
                for (const char* candy : {"Image9", "Image10", "Image11"})
                    EXPECT_FALSE(h.visible(candy)) << candy;
            }
            // The next scene plays as the first one ever did.
            h.clearLog();
            h.click("Image2");
            // 200 ms into the first line, which starts at 1500: late enough for the speaker's
            // mouth to be open, while only one recording has been played.
            h.advance(1700);
            EXPECT_EQ(h.played(), (Strings{recording(1)}));
            EXPECT_EQ(
                h.picture(line(1).speaker == kLeft ? "Image5" : "Image6"),
                face(line(1).speaker == kLeft ? screen->scenes[0].left : screen->scenes[0].right, true));
            h.click("Image1");
        }
    }
}

} // namespace
} // namespace zarnavel::testing
