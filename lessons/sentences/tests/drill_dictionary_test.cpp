// The drills' dictionary, role hints and Japanese answers: the toggle in every state of a game, hints shown
// and cleared, and the general-verb drill answering in Japanese by the verb of the item.
#include "lessons/sentences/tests/drill_fixture.h"

#include <map>
#include <tuple>

namespace zarnavel::testing {
namespace {

/// Everything visible of every control but the toggle and the Japanese line, and the running timers.
using Look = std::map<std::string, std::tuple<std::string, std::string, bool, Color>>;

// Takes the snapshot that the next test compares before and after its clicks. Image5 and Label2
// are left out because the toggle may change them. A change in the picture, caption, visibility or
// text colour of any other control makes the maps differ. Timers go into the same map with only
// their enabled flag filled in, so a timer started or stopped shows up too.
Look lookBesidesTheDictionary(DrillFixture& f) {
    Look all;
    for (const auto& c : f.h.runtime().front()->window()->controls())
        if (c->name() != "Image5" && c->name() != "Label2")
            all[c->name()] = {f.h.picture(c->name()), c->caption(), c->visible(), c->foreColor()};
    for (const char* t : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5", "Timer6"})
        all[t] = {"", "", f.h.timer(t).enabled(), 0};
    return all;
}

TEST(DrillDictionary, TheToggleActsInEveryStateAndTouchesOnlyItsFaceAndTheJapaneseLine) {
    for (const GameState& s : gameStates()) {
        SCOPED_TRACE(s.name);
        // A new drill for each state keeps one state's clicks from affecting how the next is
        // reached.
        DrillFixture f;
        s.reach(f);
        // Some states may already show a Japanese line, so opening is compared with the text found
        // here and not with an empty one.
        std::string japanese = f.h.caption("Label2");
        Look before = lookBesidesTheDictionary(f);
        // Drops the sounds played on the way to the state, so the last check covers the two toggle
        // clicks alone.
        f.clearLog();
        f.h.click("Image5");
        EXPECT_EQ(f.h.picture("Image5"), DictionaryToggle::kOpenPicture);
        EXPECT_EQ(f.h.caption("Label2"), japanese) << "opening shows nothing at once";
        EXPECT_EQ(lookBesidesTheDictionary(f), before);
        f.h.click("Image5");
        EXPECT_EQ(f.h.picture("Image5"), DictionaryToggle::kClosedPicture);
        EXPECT_EQ(f.h.caption("Label2"), "");
        EXPECT_EQ(lookBesidesTheDictionary(f), before);
        EXPECT_TRUE(f.played().empty());
    }
}

TEST(DrillDictionary, OpenedItBringsJapaneseFromTheNextLineAndClosedItEmptiesTheLineAtOnce) {
    DrillFixture f;
    f.start(26);
    f.h.click("Image5");
    EXPECT_EQ(f.h.caption("Label2"), "") << "the question shown has no Japanese yet";
    f.choose(9); // "No,she is not."
    EXPECT_EQ(f.h.caption("Label2"), "いいえ、ちがいます。");
    f.h.advance(4100);
    EXPECT_EQ(f.h.caption("Label1"), "She is a girl.");
    EXPECT_EQ(f.h.caption("Label2"), "かのじょは、おんなのこです。");
    // The following item is set during the correction because its question comes by itself when
    // the wait ends.
    f.next(13);
    f.h.advance(1000);
    f.h.click("Image5"); // in the middle of the correction
    EXPECT_EQ(f.h.caption("Label2"), "");
    // Together with the 1000 above this makes 3900 after the statement was seen, or 8000 after the
    // answer. The question arrives on time, so the toggle click did not restart the wait.
    f.h.advance(2900);
    EXPECT_EQ(f.h.caption("Label1"), "Are they six mice?");
    EXPECT_EQ(f.h.caption("Label2"), "") << "closed: the next lines come without Japanese";
    f.choose(5);
    EXPECT_EQ(f.h.caption("Label2"), "");
}

TEST(DrillRoleHints, AHintShowsWithItsQuestionAndGoesAtTheAnswerAtStartAndAtReset) {
    DrillFixture f;
    const std::string bob = "あなたが、ボブになったつもりで　こたえましょう。";
    f.start(1);
    EXPECT_EQ(f.h.caption("Label4"), bob);
    f.choose(1);
    EXPECT_EQ(f.h.caption("Label4"), "");
    f.next(15);
    // No true statement comes in between here, so the next question is already there at 4000.
    // After the right No answer below, the statement is still showing at 4100.
    f.h.advance(4000);
    EXPECT_EQ(f.h.caption("Label4"), "あなたが、メールになったつもりで　こたえましょう。");
    f.next(3);
    f.choose(6); // "No,I am not.", right
    f.h.advance(4100);
    EXPECT_EQ(f.h.caption("Label1"), "I am from Canada.");
    EXPECT_EQ(f.h.caption("Label4"), "") << "the true statement brings no hint";
    f.h.advance(3900);
    EXPECT_EQ(f.h.caption("Label1"), "Is this an apple?");
    EXPECT_EQ(f.h.caption("Label4"), "");

    f.start(2);
    ASSERT_NE(f.h.caption("Label4"), "");
    f.start(3); // the role item is left unanswered
    EXPECT_EQ(f.h.caption("Label4"), "") << "no stale hint beside the next question";
    f.start(16);
    ASSERT_NE(f.h.caption("Label4"), "");
    f.h.click("Image3");
    EXPECT_EQ(f.h.caption("Label4"), "");
}

// The check inside the loop compares the screen with the item's own data, so it would still pass
// if a hint vanished from that data. The fixed lists of item numbers catch that case.
TEST(DrillRoleHints, EachDrillHintsItsOwnRoleItemsOnly) {
    for (auto [id, roleItems] :
         {std::pair{"yesnoトライ", std::vector<int>{1, 2, 15, 16}},
          {"yesnoいっぱんトライ", std::vector<int>{1, 2, 4, 5, 6, 10, 12, 13, 14, 15, 17, 18, 26}}}) {
        SCOPED_TRACE(id);
        DrillFixture f(id);
        std::vector<int> hinted;
        for (int n = 1; n <= YesNoAnswerDrill::kItems; ++n) {
            f.start(n);
            if (!f.h.caption("Label4").empty()) hinted.push_back(n);
            EXPECT_EQ(f.h.caption("Label4"), f.item(n).roleHint) << n;
        }
        EXPECT_EQ(hinted, roleItems);
    }
    DrillFixture f("yesnoいっぱんトライ");
    f.start(4);
    EXPECT_EQ(f.h.caption("Label4"), "あなたが、はなになったつもりで　こたえましょう。");
    f.start(10);
    EXPECT_EQ(f.h.caption("Label4"), "あなたが、はなになったつもりで　こたえましょう。");
}

// Codes 5 and 6 lie on either side of the change from Yes to No, so a limit that is off by one
// gives a wrong line. The item stays the same throughout, which leaves the code as the only
// difference.
TEST(DrillJapaneseAnswers, TheBeVerbDrillAnswersByYesOrNoAlone) {
    for (auto [code, japanese] : {std::pair{1, "はい、そうです。"},
                                  {5, "はい、そうです。"},
                                  {6, "いいえ、ちがいます。"},
                                  {10, "いいえ、ちがいます。"}}) {
        DrillFixture f;
        f.h.click("Image5");
        f.start(27);
        f.choose(code);
        EXPECT_EQ(f.h.caption("Label2"), japanese) << code;
    }
}

// The Japanese line follows the item's verb and the Yes or No of the chosen answer, not whether
// the choice is right. Item 8 shows this: code 3 gives "はい、はなします。" and counts as right, code 8
// gives "いいえ、はなしません。" and counts as wrong.
TEST(DrillJapaneseAnswers, TheGeneralVerbDrillAnswersByTheVerbOfTheItem) {
    // Empty statements mean that no correction is expected, as after a Yes answer or a wrong one.
    struct Case {
        int item, code;
        const char* japanese;
        bool right;
        const char* statement; // after a right No answer, with its Japanese line
        const char* statementJapanese;
    };
    for (const Case& c : {
             Case{8, 8, "いいえ、はなしません。", false, "", ""},
             Case{8, 3, "はい、はなします。", true, "", ""},
             Case{2, 5, "いいえ、すきではありません。", false, "", ""},
             Case{16, 6, "いいえ、すきではありません。", true, "They like cats.",
                  "かれらは、ねこがすきです。"},
             Case{26, 5, "いいえ、いきません。", true, "I go to the park.", "わたしは、こうえんへいきます。"},
             Case{4, 2, "はい、すきです。", true, "", ""},
             Case{10, 3, "はい、うんてんします。", true, "", ""},
             Case{14, 1, "はい、べんきょうします。", true, "", ""},
             Case{28, 7, "いいえ、ききません。", false, "", ""},
             Case{15, 4, "はい、もっています。", false, "", ""},
         }) {
        SCOPED_TRACE(c.item);
        DrillFixture f("yesnoいっぱんトライ");
        f.h.click("Image5");
        f.start(c.item);
        // Item 3 is set as the question to follow, which gives the last branch a known text to
        // compare.
        f.next(3);
        f.choose(c.code);
        EXPECT_EQ(f.h.caption("Label2"), c.japanese);
        f.h.advance(2000);
        // The counts read right first, then wrong, and are already updated at 2000, before the
        // correction or the next question is checked.
        EXPECT_EQ(f.counts(), (c.right ? Strings{"1", "0"} : Strings{"0", "1"}));
        f.h.advance(2100);
        // Tests the first character, which is the terminating zero when no correction is expected.
        if (*c.statement) {
            EXPECT_EQ(f.h.caption("Label1"), c.statement);
            EXPECT_EQ(f.h.caption("Label2"), c.statementJapanese);
            // Only the last sound is compared, because the log also holds what was played before
            // the correction.
            EXPECT_EQ(f.played().back(), f.file("n", c.item, ".wav"));
        } else {
            EXPECT_EQ(f.h.caption("Label1"), "Do they go to junior high school?") << "no correction";
            EXPECT_EQ(f.h.caption("Label2"), "かれらは、ちゅうがっこうへいきますか。");
        }
    }
}

} // namespace
} // namespace zarnavel::testing
