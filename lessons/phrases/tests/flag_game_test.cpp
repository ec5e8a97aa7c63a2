// はたあげ through the test host: every command from every state, the figure's pictures, a wrong click that
// ends the game, the tenth star and its fanfare, the clicks that are ignored, Start in the pause and during
// the fanfare, and leaving.
#include "lessons/phrases/flag_commands.h"
#include "lessons/phrases/flag_game.h"
#include "lessons/phrases/tests/phrase_fixture.h"

#include <array>

namespace zarnavel::testing {
namespace {

constexpr const char* kYes = "\\ongen\\yes.wav";
constexpr const char* kNo = "\\ongen\\no.wav";
constexpr const char* kStar = "\\hako\\hosi.jpg";

// Each test begins on the freshly entered screen. The helpers script the random draw first and
// then cause the event that uses it, so a test knows which command is being asked.
class FlagGameTest : public PhraseTest {
  protected:
    FlagGameTest() { enter("はたあげ"); }

    /// Start, with command `first` drawn.
    void start(int first) {
        // Scripted before the click, because Start draws and plays its first command at once.
        h.scriptIndex(first, 16);
        h.click("Image7");
    }
    void answer(int state) { h.click(FlagGame::answerButton(state)); }
    /// The pause after a right answer, with command `next` drawn at its end.
    void pause(int next) {
        // The draw happens when the 2000 ms run out, so the index has to be waiting before time
        // moves.
        h.scriptIndex(next, 16);
        h.advance(2000);
    }
    // Counts the star pictures on the screen, so it checks what a player would see and not a
    // counter inside the game.
    int stars() const {
        int lit = 0;
        for (int k = 1; k <= FlagGame::kStars; ++k)
            if (h.picture(FlagGame::starSlot(k)) == kStar) ++lit;
        return lit;
    }
    /// The \hata\ recordings started since the log was last cleared.
    Strings commandsHeard() const {
        // Leaves out the yes and no sounds, so a test can compare the spoken commands alone.
        Strings heard;
        for (const std::string& file : h.played())
            if (file.starts_with("\\hata\\")) heard.push_back(file);
        return heard;
    }
    /// Every answer button clicked: nothing heard, the figure unchanged.
    void expectAnswersIgnored() {
        // Counts the sound commands before and after, so even a repeat of the last sound would be
        // noticed. As the buttons stand for four different states, an accepted click would also
        // show in the figure.
        size_t heard = h.commands().size();
        std::string figure = h.picture("Image1");
        for (int state = 1; state <= 4; ++state)
            answer(state);
        EXPECT_EQ(h.commands().size(), heard);
        EXPECT_EQ(h.picture("Image1"), figure);
    }
    /// Nine right answers and the tenth command, each asking for both flags up (Image5).
    void upToTheTenth() {
        // Commands 3 and 12 ask for both flags up from any state, so answer(4) is right each time.
        // The loop leaves the tenth command unanswered, and the caller's next click decides the
        // game.
        start(3);
        answer(4);
        for (int n = 2; n <= FlagGame::kStars; ++n) {
            pause(12);
            if (n < FlagGame::kStars) answer(4);
        }
    }
};

TEST_F(FlagGameTest, EachCommandAsksForItsStateFromEveryState) {
    // The state each command asks for from both down, red up, white up and both up.
    constexpr std::array<std::array<int, 4>, 16> kExpected{{
        {2, 2, 4, 4},
        {3, 4, 3, 4},
        {4, 4, 4, 4},
        {1, 1, 3, 3},
        {1, 2, 1, 2},
        {1, 1, 1, 1},
        {1, 1, 3, 3},
        {1, 2, 1, 2},
        {1, 1, 1, 1},
        {2, 2, 4, 4},
        {3, 4, 3, 4},
        {4, 4, 4, 4},
        {3, 3, 3, 3},
        {3, 3, 3, 3},
        {4, 4, 4, 4},
        {2, 2, 2, 2},
    }};
    // A first command that puts the flags in each state from both down.
    constexpr std::array<int, 4> kInto{6, 1, 2, 3};
    // Goes through 16 commands, 4 starting states and 4 clicks, 256 games in all.
    for (int n = 1; n <= 16; ++n)
        for (int from = 1; from <= 4; ++from)
            for (int clicked = 1; clicked <= 4; ++clicked) {
                SCOPED_TRACE(std::to_string(n) + " from " + std::to_string(from) + ", " +
                             std::to_string(clicked));
                // The first round only brings the flags into the state `from`. For state 3 it asks
                // command 2, which from both down wants the white flag up, and answering 3 earns
                // the one star checked below.
                start(kInto[static_cast<size_t>(from - 1)]);
                answer(from);
                ASSERT_EQ(stars(), 1);
                // Without this the recording of the first command would still be in the log when
                // command n is checked.
                h.clearLog();
                pause(n);
                ASSERT_EQ(commandsHeard(), Strings{flagRecording(n)});
                EXPECT_EQ(h.caption("Label1"), flagCommand(n).line1);
                EXPECT_EQ(h.caption("Label2"), flagCommand(n).line2);
                answer(clicked);
                // Command 5 from state 2 expects 2, so of the four clicks only button 2 earns the
                // second star.
                bool right = clicked == kExpected[static_cast<size_t>(n - 1)][static_cast<size_t>(from - 1)];
                EXPECT_EQ(stars(), right ? 2 : 1);
                EXPECT_EQ(h.caption("Label3"), right ? "" : "Bad!");
                EXPECT_EQ(h.played().back(), right ? kYes : kNo);
            }
    // A long command is split over the two labels.
    start(16);
    EXPECT_EQ(h.caption("Label1"), "Don't down your red flag");
    EXPECT_EQ(h.caption("Label2"), "and don't raise your white flag.");
}

TEST_F(FlagGameTest, TheFigureShowsEachStatesPictureAndTheButtonsStandInStateOrder) {
    EXPECT_EQ(h.picture("Image1"), "design:" + flagStateArt(1)) << "both flags down";
    struct Case {
        int state;
        const char* button;
        const char* picture;
        int left;
    };
    // State, button and picture numbers differ: state 2 is on Image4 and shows picture 3, while
    // state 3 is on Image3 and shows picture 2. The lefts rise by 184 with the state, which gives
    // the order on the screen.
    for (const Case& c : {Case{1, "Image2", "\\hata\\1.jpg", 184}, Case{2, "Image4", "\\hata\\3.jpg", 368},
                          Case{3, "Image3", "\\hata\\2.jpg", 552}, Case{4, "Image5", "\\hata\\4.jpg", 736}}) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(FlagGame::answerButton(c.state), c.button);
        EXPECT_EQ(h.picture(c.button), "design:" + flagStateArt(c.state));
        EXPECT_EQ(h.rect(c.button), (Rect{c.left, 576, 145, 145}));
        start(7); // asks for both down from both down: any click shows its state
        // The clicks on states 2 to 4 lose the game, so this also checks that Start puts the
        // figure back to both flags down.
        EXPECT_EQ(h.picture("Image1"), "\\hata\\1.jpg");
        answer(c.state);
        EXPECT_EQ(h.picture("Image1"), c.picture);
        EXPECT_EQ(h.picture(c.button), "design:" + flagStateArt(c.state)) << "never changes";
    }
}

TEST_F(FlagGameTest, AWrongClickMovesTheFigureAndEndsTheGameKeepingTheStars) {
    start(1);
    answer(2);
    pause(5); // from red up, "Down your white flag." keeps red up
    h.clearLog();
    answer(1);
    EXPECT_EQ(h.picture("Image1"), "\\hata\\1.jpg");
    EXPECT_EQ(h.caption("Label3"), "Bad!");
    EXPECT_EQ(h.control("Label3").foreColor(), kBlue);
    EXPECT_EQ(h.played(), Strings{kNo});
    EXPECT_EQ(stars(), 1);
    // Five times the length of the pause, so a command still pending would have been heard.
    h.advance(10000);
    EXPECT_EQ(h.played(), Strings{kNo}) << "no command follows";
    expectAnswersIgnored();
}

TEST_F(FlagGameTest, TheTenthStarWinsWithAFanfareAndNoFurtherCommand) {
    upToTheTenth();
    h.clearLog();
    answer(4);
    int64_t won = h.now();
    EXPECT_EQ(stars(), 10);
    EXPECT_EQ(h.picture("Image17"), kStar);
    EXPECT_EQ(h.caption("Label3"), "Good!");
    EXPECT_EQ(h.control("Label3").foreColor(), kRed);
    // Longer than both the fanfare and the pause, so a stray eleventh command would turn up in the
    // list of plays.
    h.advance(5000);
    Strings yes;
    for (const headless::HeardCommand& c : h.commands())
        if (c.word == "Play") yes.push_back(std::to_string(c.at - won) + " " + c.file);
    Strings expected;
    // The sound at 0 belongs to the answer itself; the other seven, from 300 to 2100 ms, are the
    // fanfare's ticks.
    for (int at = 0; at <= 2100; at += 300)
        expected.push_back(std::to_string(at) + " " + kYes);
    EXPECT_EQ(yes, expected) << "eight yes sounds, 300 ms apart, and no command";
    EXPECT_FALSE(h.timer("Timer1").enabled());
    EXPECT_FALSE(h.timer("Timer2").enabled());
    expectAnswersIgnored();
}

TEST_F(FlagGameTest, AnswersBeforeStartAndInThePauseAreIgnored) {
    expectAnswersIgnored();
    EXPECT_EQ(stars(), 0);
    start(2);
    EXPECT_EQ(commandsHeard(), Strings{"\\hata\\2.wav"});
    answer(3);
    // One millisecond before the pause ends, the last moment at which clicks must still be
    // ignored.
    h.advance(1999);
    expectAnswersIgnored();
    EXPECT_EQ(h.picture("Image1"), "\\hata\\2.jpg");
    EXPECT_EQ(stars(), 1);
    // The old pause ends 1 ms into this wait and asks command 4; with no answer given, nothing
    // more follows in the rest of it.
    pause(4);
    answer(1); // "Down your red flag." from white up keeps the white flag up: wrong
    EXPECT_EQ(h.caption("Label3"), "Bad!");
}

TEST_F(FlagGameTest, StartInThePauseAsksOneCommandAndAGameLostThenStaysLost) {
    start(1);
    answer(2);
    h.advance(500);
    h.clearLog();
    start(5);
    EXPECT_EQ(h.picture("Image1"), "\\hata\\1.jpg");
    EXPECT_EQ(stars(), 0);
    // The interrupted pause had 1500 ms left, so this wait goes well past the moment its command
    // would have come.
    h.advance(3000);
    EXPECT_EQ(commandsHeard(), Strings{"\\hata\\5.wav"}) << "the pause's command does not follow";
    EXPECT_EQ(h.caption("Label1"), "Down your white flag.");
    // Had the red flag of the old game still counted as up, command 5 would ask for state 2 and
    // this click would lose.
    answer(1);
    EXPECT_EQ(stars(), 1) << "judged from both down";

    h.advance(500);
    h.clearLog();
    // Again Start comes 500 ms into a pause, but now the new game is lost at once, as command 1
    // wants state 2. The end of the old pause must neither ask a command nor take "Bad!" away.
    start(1);
    answer(4);
    ASSERT_EQ(h.caption("Label3"), "Bad!");
    h.advance(3000);
    EXPECT_EQ(commandsHeard(), Strings{"\\hata\\1.wav"});
    EXPECT_EQ(h.caption("Label3"), "Bad!") << "the game lost in the pause stays lost";
    expectAnswersIgnored();
}

TEST_F(FlagGameTest, StartDuringTheFanfareBeginsANewGameWhileTheFanfarePlaysOn) {
    upToTheTenth();
    h.clearLog();
    answer(4);
    int64_t won = h.now();
    // Fanfare ticks at 300, 600 and 900 ms have passed; the next is due at 1200.
    h.advance(1000);
    h.press("Image7");
    EXPECT_EQ(h.picture("Image7"), "\\hako\\starton.jpg");
    // Scripted between press and release, because it is the release that starts the game.
    h.scriptIndex(6, 16);
    h.release("Image7");
    EXPECT_EQ(h.picture("Image7"), "\\hako\\start.jpg");
    EXPECT_EQ(h.caption("Label3"), "");
    EXPECT_EQ(stars(), 0);
    EXPECT_EQ(h.played().back(), "\\hata\\6.wav");
    // Reaches 1200 ms after the win, the moment of the next fanfare tick.
    h.advance(200);
    EXPECT_EQ(h.played().back(), kYes) << "a fanfare tick cuts the command off";
    // Ends at 2200 ms, just past the last tick at 2100, so the fanfare must have stopped by
    // itself.
    h.advance(1000);
    EXPECT_EQ(playedAt(kYes), won + 2100) << "to its seventh tick";
    EXPECT_FALSE(h.timer("Timer2").enabled());
    EXPECT_EQ(h.caption("Label1"), "Down your both flags.") << "the command stays shown";
    // The new game still takes answers after the old fanfare has run out over it.
    answer(1);
    EXPECT_EQ(stars(), 1);
}

TEST_F(FlagGameTest, LeavingMidGameAndComingBackStartsIdle) {
    start(1);
    answer(2);
    leave("はたあげ", "Image6");
    // Taken after leaving, so sounds made by the leaving itself do not count; the pause that was
    // running must not ask its command later.
    size_t heard = h.commands().size();
    h.advance(5000);
    EXPECT_EQ(h.commands().size(), heard);

    enter("はたあげ");
    EXPECT_EQ(h.picture("Image1"), "design:" + flagStateArt(1));
    EXPECT_EQ(captions(1, 3), (Strings{"", "", ""}));
    EXPECT_EQ(stars(), 0);
    EXPECT_FALSE(h.timer("Timer1").enabled());
    expectAnswersIgnored();
    start(9);
    answer(1);
    // One star, not two: the star from the abandoned game has not been carried over.
    EXPECT_EQ(stars(), 1);
}

} // namespace
} // namespace zarnavel::testing
