// The word row: keys fill the slots in order, the reset empties them, and the way back to the menu.
#include "lessons/romaji/tests/romaji_fixture.h"

#include "art/keys.h"

namespace zarnavel::testing {
namespace {

// 24 different keys from all four blocks, the seven renumbered ones among them.
const std::vector<int> kWord{1,  12, 17, 46, 47,  68, 88, 91, 103, 107, 109, 105,
                             45, 79, 80, 99, 102, 36, 38, 28, 18,  60,  74,  90};

TEST_F(RomajiTest, TwentyFourKeysFillTheSlotsInOrderAndTheNextOnlySpeak) {
    for (size_t i = 0; i < kWord.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        harness.clearLog();
        clickKey(kWord[i]);
        EXPECT_EQ(harness.played(), (Strings{syllableRecording(kWord[i])})) << "slot " << k;
        EXPECT_EQ(slot(k), syllablePicture(kWord[i])) << "slot " << k;
        if (k < 24) {
            EXPECT_EQ(slot(k + 1), "") << "slot " << k + 1;
        }
    }
    // Slots lie 56 pixels apart and are 57 wide, so neighbours share an edge. The second row holds
    // ten: from slot 15 at 368, 368 + 9 * 56 = 872 is slot 24, Image127.
    EXPECT_EQ(harness.rect(RomajiBoard::slotName(14)), (Rect{848, 32, 57, 57}));
    EXPECT_EQ(harness.rect(RomajiBoard::slotName(15)), (Rect{368, 88, 57, 57})) << "the second row";
    EXPECT_EQ(RomajiBoard::slotName(15), "Image118");
    EXPECT_EQ(harness.rect("Image127"), (Rect{872, 88, 57, 57}));

    // Neither 2 nor 3 is in kWord, so one of them landing in a slot would show in the last loop.
    for (int extra : {2, 3, 2}) {
        harness.clearLog();
        clickKey(extra);
        EXPECT_EQ(harness.words(), (Strings{"Close", "Open", "Play"}));
        EXPECT_EQ(harness.played(), (Strings{syllableRecording(extra)}));
        // The press asks for the star and the release for the syllable. A slot filled as well
        // would add a third request.
        EXPECT_EQ(harness.picturesAsked(), (Strings{kStar, syllablePicture(extra)})) << "only the key's own";
    }
    for (size_t i = 0; i < kWord.size(); ++i)
        EXPECT_EQ(slot(static_cast<int>(i) + 1), syllablePicture(kWord[i]));
}

TEST_F(RomajiTest, TheSameKeyTwiceFillsTwoSlotsAndReadsBackTwice) {
    clickKeys({33, 33});
    EXPECT_EQ(slot(1), "\\romaji\\33.jpg");
    EXPECT_EQ(slot(2), "\\romaji\\33.jpg");
    EXPECT_EQ(slot(3), "");
    harness.clearLog();
    harness.click(kMouth);
    harness.advance(900);
    EXPECT_EQ(opened(), (Strings{"\\romaji\\33.wav", "\\romaji\\33.wav", kEmptySlotFile}));
}

TEST_F(RomajiTest, AfterAResetTheNextKeyFillsTheFirstSlotAgain) {
    // Ids 6 to 10 in turn, six clicks more than the row holds, so the reset has to bring the count
    // back from a row that is already full.
    for (int i = 0; i < 30; ++i)
        clickKey(6 + i % 5);
    harness.clearLog();
    harness.press(kReset);
    EXPECT_EQ(harness.picture(kReset), "\\hako\\reseton.jpg");
    harness.release(kReset);
    EXPECT_EQ(harness.picture(kReset), "\\hako\\reset.jpg");
    EXPECT_TRUE(harness.words().empty()) << "the last syllable plays on";
    for (int k = 1; k <= 24; ++k)
        EXPECT_EQ(slot(k), "") << k;
    EXPECT_EQ(mouth(), kOpenMouth);

    // 31 is not among the ids 6 to 10 of the old row, so an old picture or recording could not
    // pass for it.
    clickKey(31);
    EXPECT_EQ(slot(1), "\\romaji\\31.jpg");
    EXPECT_EQ(slot(2), "");
    harness.clearLog();
    harness.click(kMouth);
    harness.advance(600);
    EXPECT_EQ(opened(), (Strings{"\\romaji\\31.wav", kEmptySlotFile})) << "nothing of the row before";
}

// enter() has cleared the log of the board's own entry sound, so an empty log here means that the
// reset sent no Close to cut that sound off.
TEST_F(RomajiTest, ResetOnAnEmptyRowLeavesTheEntrySoundPlaying) {
    harness.click(kReset);
    EXPECT_TRUE(harness.words().empty());
    EXPECT_EQ(harness.commands(kBoard).size(), 0u);
    // The reset asks for the mouth's file even with nothing to empty; until then the mouth shows
    // its design drawing.
    EXPECT_EQ(mouth(), kOpenMouth) << "the file of the drawing it showed";
    for (int k = 1; k <= 24; ++k)
        EXPECT_EQ(slot(k), "");
    harness.advance(2000);
    EXPECT_TRUE(harness.words().empty());
}

TEST_F(RomajiTest, EntryPlaysTheJingleAndTheDesignedTimerNeverTicks) {
    // The fixture has already entered the board and cleared the log, so leaving and entering again
    // is what puts an entry into the log.
    harness.click(kBack);
    harness.clearLog();
    harness.show(kBoard);
    EXPECT_EQ(harness.words(kBoard), (Strings{"Close", "Open", "Play"}));
    EXPECT_EQ(harness.commands(kBoard).at(1).file, "\\ongen\\top.wav");
    EXPECT_EQ(harness.commands(kBoard).at(1).deviceType, "WaveAudio");
    EXPECT_EQ(harness.timer("Timer1").interval(), 300);
    EXPECT_FALSE(harness.timer("Timer1").enabled());
    harness.clearLog();
    // 5000 ms would hold sixteen ticks if the timer ran.
    harness.advance(5000);
    EXPECT_TRUE(harness.words().empty());
    EXPECT_TRUE(harness.picturesAsked().empty());
    EXPECT_EQ(mouth(), "design:" + art::mouth(art::Mouth::Open));
}

TEST_F(RomajiTest, BackSendsNothingAndAVisitMidReadBackComesBackEmpty) {
    clickKeys({1, 2, 3});
    harness.click(kMouth);
    // Tick 1 has passed and tick 2 is due at 600, so the board closes with a tick pending; the
    // 2000 ms further down run past it.
    harness.advance(400);
    harness.clearLog();
    harness.press(kBack);
    EXPECT_EQ(harness.picture(kBack), "\\hako\\tojiruon.jpg");
    harness.release(kBack);
    EXPECT_EQ(harness.front(), kMenu);
    EXPECT_FALSE(harness.isOpen(kBoard));
    EXPECT_TRUE(harness.words(kBoard).empty()) << "no Close: the syllable ends with the player";
    EXPECT_EQ(harness.words(kMenu), (Strings{"Close", "Open", "play"}));

    harness.advance(2000);
    EXPECT_TRUE(harness.words(kBoard).empty()) << "a closed board's timer never fires";
    harness.show(kBoard);
    harness.clearLog();
    for (int k = 1; k <= 24; ++k)
        EXPECT_EQ(slot(k), "") << k;
    EXPECT_EQ(mouth(), "design:" + art::mouth(art::Mouth::Open));
    EXPECT_EQ(harness.picture(keyOf(1).name), "design:" + syllableFace(1)) << "keys show their faces again";
    harness.advance(2000);
    EXPECT_TRUE(harness.words().empty());

    clickKey(4);
    EXPECT_EQ(slot(1), "\\romaji\\4.jpg") << "the count began again";
    harness.click(kMouth);
    harness.advance(600);
    // The log was last cleared before the key click, so the first 4.wav is the key speaking and
    // the second is tick 1 reading slot 1.
    EXPECT_EQ(opened(), (Strings{"\\romaji\\4.wav", "\\romaji\\4.wav", kEmptySlotFile}));
}

TEST_F(RomajiTest, PressesReleasedOutsideKeepTheirPressedPicturesAndDoNothing) {
    clickKey(1);
    harness.clearLog();
    // An ordinary key, the blank key, the mouth and the reset, each released away from itself so
    // that none of the presses counts as a click.
    for (const std::string& name :
         {keyOf(2).name, keyOf(106).name, std::string(kMouth), std::string(kReset)}) {
        harness.press(name);
        harness.releaseAt(1, 767);
    }
    // Pressed on one key and released on another: key 3 keeps its star and nothing is spoken.
    harness.press(keyOf(3).name, -1, RightButton);
    harness.release(keyOf(4).name, -1, RightButton);
    harness.advance(2000);
    EXPECT_TRUE(harness.words().empty());
    EXPECT_EQ(harness.picture(keyOf(2).name), kStar);
    EXPECT_EQ(harness.picture(keyOf(106).name), kStar);
    EXPECT_EQ(harness.picture(keyOf(3).name), kStar) << "any button shows the star";
    EXPECT_EQ(mouth(), "\\hako\\kuchion.jpg") << "no read-back started";
    EXPECT_EQ(harness.picture(kReset), "\\hako\\reseton.jpg");
    EXPECT_EQ(slot(1), "\\romaji\\1.jpg") << "nothing reset";
    EXPECT_EQ(slot(2), "");

    // The reset puts right the mouth that was left pressed, but key 2 keeps its star until it is
    // clicked itself.
    harness.click(kReset);
    EXPECT_EQ(mouth(), kOpenMouth) << "the reset sets the mouth";
    EXPECT_EQ(harness.picture(keyOf(2).name), kStar) << "a reset leaves the keys alone";
    clickKey(2);
    EXPECT_EQ(harness.picture(keyOf(2).name), "\\romaji\\2.jpg");
    EXPECT_EQ(slot(1), "\\romaji\\2.jpg");
}

} // namespace
} // namespace zarnavel::testing
