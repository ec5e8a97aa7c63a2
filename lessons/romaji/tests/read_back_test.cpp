// The read-back: one slot every 300 ms with the mouth opening and closing, to the first empty slot or
// through all 24; and what a mouth click, a key and a reset do while it runs.
#include "lessons/romaji/tests/romaji_fixture.h"

namespace zarnavel::testing {
namespace {

/// The syllable of slot k in these tests: ids from the middle of the keyboard.
int idOfSlot(int k) {
    // Slots 1 to 24 give ids 41 to 64, all different and none the blank key's 106, so a recording
    // tells which slot was read.
    return 40 + k;
}

/// "o" for the open mouth, "c" for the closed one, after each tick.
std::string mouthLetter(const std::string& picture) {
    if (picture == kOpenMouth) return "o";
    if (picture == kClosedMouth) return "c";
    return "?" + picture;
}

/// Open on odd ticks and closed on even ones, for `n` ticks.
std::string alternating(int n) {
    // alternating(3) is "oco". An odd count ends open, so adding "o" to alternating(23) makes two
    // open ticks in a row where plain alternation would close the mouth.
    std::string s;
    for (int p = 1; p <= n; ++p)
        s += p % 2 == 1 ? "o" : "c";
    return s;
}

// One row length and the read-back it must give. There are length + 1 ticks while an empty slot is
// left to stop at, but 24 for a full row.
struct Timeline {
    int length;        ///< syllables in the row
    int ticks;         ///< ticks of the read-back
    std::string mouth; ///< the mouth after each tick
    bool endsOnEmpty;  ///< whether the last tick asks for the empty slot's file
};

TEST_F(RomajiTest, ReadBackTimelinesByRowLength) {
    // With three syllables, ticks 1 to 3 give "oco", then tick 4 finds slot 4 empty and opens the
    // mouth, hence "ocoo". Rows of 23 and 24 differ only in the last file asked for.
    const std::vector<Timeline> timelines{
        {0, 1, "o", true},
        {1, 2, "oo", true},
        {3, 4, "ocoo", true},
        {23, 24, alternating(23) + "o", true},
        {24, 24, alternating(23) + "o", false},
    };
    for (const Timeline& t : timelines) {
        SCOPED_TRACE("a row of " + std::to_string(t.length));
        // The cases share one board, so the row of the case before has to go first.
        harness.click(kReset);
        for (int k = 1; k <= t.length; ++k)
            clickKey(idOfSlot(k));
        harness.clearLog();
        // The clock runs on from case to case, so tick times are counted from here.
        const int64_t start = harness.now();
        harness.click(kMouth);
        EXPECT_EQ(mouth(), kOpenMouth);
        EXPECT_TRUE(harness.words().empty()) << "the click itself is silent";

        std::string mouths;
        Strings expected;
        for (int p = 1; p <= t.ticks; ++p) {
            // Looking 1 ms before each tick and right at it pins its time: for p = 1 the log holds
            // no words at 299 ms and three, Close, Open and Play, at 300 ms.
            harness.advanceTo(start + 300 * p - 1);
            EXPECT_EQ(harness.words().size(), 3u * (p - 1)) << "before tick " << p;
            harness.advanceTo(start + 300 * p);
            EXPECT_EQ(harness.words().size(), 3u * p) << "tick " << p;
            mouths += mouthLetter(mouth());
            expected.push_back(p <= t.length ? syllableRecording(idOfSlot(p)) : kEmptySlotFile);
        }
        EXPECT_EQ(mouths, t.mouth);
        EXPECT_EQ(opened(), expected);
        EXPECT_EQ(opened().back() == kEmptySlotFile, t.endsOnEmpty);
        EXPECT_FALSE(harness.timer("Timer1").enabled());

        harness.advance(3000);
        EXPECT_EQ(harness.words().size(), 3u * t.ticks) << "no tick after the end";
    }
}

TEST_F(RomajiTest, TheLastTickOfAFullRowClosesThenOpensTheMouthAndLetsTheSyllablePlay) {
    for (int k = 1; k <= 24; ++k)
        clickKey(idOfSlot(k));
    harness.click(kMouth);
    harness.advance(300 * 23);
    harness.clearLog();
    harness.advance(300);
    // Tick 24 is even and closes the mouth, then the end of the row opens it. Reading the mouth
    // afterwards would show only the open one, so the requests are compared.
    EXPECT_EQ(harness.picturesAsked(), (Strings{kClosedMouth, kOpenMouth}));
    EXPECT_EQ(harness.played(), (Strings{syllableRecording(idOfSlot(24))}));
    harness.advance(3000);
    EXPECT_EQ(harness.words(), (Strings{"Close", "Open", "Play"})) << "nothing cuts it off";

    harness.clearLog();
    harness.click(kMouth);
    harness.advance(300);
    EXPECT_EQ(opened(), (Strings{syllableRecording(idOfSlot(1))})) << "a new read-back starts at slot 1";
}

TEST_F(RomajiTest, AMouthClickDuringAReadBackNeitherRestartsNorHastensIt) {
    clickKeys({idOfSlot(1), idOfSlot(2), idOfSlot(3)});
    harness.clearLog();
    harness.click(kMouth);
    // 450 ms lies between tick 1 at 300 and tick 2 at 600. A restart by the second click would
    // move the next tick to 750.
    harness.advance(450);
    harness.press(kMouth);
    EXPECT_EQ(mouth(), "\\hako\\kuchion.jpg");
    harness.release(kMouth);
    EXPECT_EQ(mouth(), kOpenMouth);
    harness.advanceTo(599);
    EXPECT_EQ(opened().size(), 1u);
    harness.advanceTo(600);
    EXPECT_EQ(opened().size(), 2u) << "tick 2 keeps the first click's pace";
    EXPECT_EQ(mouth(), kClosedMouth);
    harness.advanceTo(3000);
    EXPECT_EQ(opened(), (Strings{syllableRecording(idOfSlot(1)), syllableRecording(idOfSlot(2)),
                                 syllableRecording(idOfSlot(3)), kEmptySlotFile}));
}

TEST_F(RomajiTest, AKeyDuringAReadBackCutsInAndIsReadWhenItsSlotComes) {
    clickKeys({idOfSlot(1), idOfSlot(2)});
    harness.clearLog();
    harness.click(kMouth);
    // Only tick 1 has passed, so the key fills slot 3 well before tick 3 reads it at 900 ms.
    harness.advance(400);
    clickKey(109);
    EXPECT_EQ(slot(3), "\\romaji\\109.jpg");
    EXPECT_EQ(harness.picture(keyOf(109).name), "\\romaji\\109.jpg");
    EXPECT_EQ(harness.words(), (Strings{"Close", "Open", "Play", "Close", "Open", "Play"}))
        << "its Close cuts off the syllable being read";
    EXPECT_EQ(mouth(), kOpenMouth) << "a key leaves the mouth alone";
    harness.advanceTo(599);
    EXPECT_EQ(opened().size(), 2u);
    harness.advanceTo(2000);
    // The first 109.wav is the key speaking at 400 ms, the second is tick 3 reading slot 3.
    EXPECT_EQ(opened(), (Strings{syllableRecording(idOfSlot(1)), "\\romaji\\109.wav",
                                 syllableRecording(idOfSlot(2)), "\\romaji\\109.wav", kEmptySlotFile}));
}

TEST_F(RomajiTest, AResetDuringAReadBackStopsTheTicksAndLeavesTheSyllableSounding) {
    clickKeys({idOfSlot(1), idOfSlot(2), idOfSlot(3)});
    harness.click(kMouth);
    // This stops on an even tick, with the mouth closed, so the open mouth after the reset can
    // only be the reset's doing.
    harness.advance(600);
    EXPECT_EQ(mouth(), kClosedMouth);
    harness.clearLog();
    harness.click(kReset);
    EXPECT_TRUE(harness.words().empty());
    EXPECT_EQ(mouth(), kOpenMouth);
    for (int k = 1; k <= 24; ++k)
        EXPECT_EQ(slot(k), "") << k;
    EXPECT_FALSE(harness.timer("Timer1").enabled());
    harness.advance(3000);
    EXPECT_TRUE(harness.words().empty());

    clickKey(5);
    harness.clearLog();
    harness.click(kMouth);
    harness.advance(300);
    EXPECT_EQ(opened(), (Strings{"\\romaji\\5.wav"})) << "the next read-back starts at slot 1";
    EXPECT_EQ(mouth(), kOpenMouth);
}

TEST_F(RomajiTest, TheBlankKeyIsAPauseThatDoesNotEndTheReadBack) {
    clickKeys({1, kBlankSyllable, 2});
    EXPECT_EQ(slot(2), "\\romaji\\106.jpg");
    EXPECT_EQ(harness.picture(keyOf(kBlankSyllable).name), "\\romaji\\106.jpg");
    harness.clearLog();
    harness.click(kMouth);
    // Tick 2 reads the blank key's slot, and the timer has to outlive it for ticks 3 and 4 to
    // come.
    harness.advance(600);
    EXPECT_EQ(mouth(), kClosedMouth);
    EXPECT_TRUE(harness.timer("Timer1").enabled());
    harness.advance(600);
    // opened() takes the Open commands the board sent, so it includes the empty slot's file, which
    // the fixture marks as not playable; harness.opened() below leaves it out.
    EXPECT_EQ(opened(), (Strings{"\\romaji\\1.wav", "\\romaji\\106.wav", "\\romaji\\2.wav", kEmptySlotFile}));
    const Strings syllables{"\\romaji\\1.wav", "\\romaji\\106.wav", "\\romaji\\2.wav"};
    EXPECT_EQ(harness.played(), syllables) << "the pause plays as a syllable does";
    EXPECT_EQ(harness.opened(), syllables) << "the host is never asked for the empty slot's file";
}

} // namespace
} // namespace zarnavel::testing
