// The start-up screen through the test host: its load step, the intro, start, quit and the goodbye.
#include "art/keys.h"
#include "host/headless/harness.h"
#include "shell/opening_register.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarnavel {
namespace {

using headless::Harness;
using Strings = std::vector<std::string>;
using Call = headless::FakeDisplayModes::Call;

constexpr const char* kOpening = "オープニング";

/// Stands in for the title: shown over the start-up screen, closed by its close button alone.
class StandInTitle : public Screen {
  public:
    StandInTitle() : Screen("タイトル") {
        // Closes without naming a next screen, so the start-up screen underneath simply becomes
        // the front one again.
        onClick("Image12", [this] { closeScreen(); });
    }
    ScreenDesign design() const override {
        return {.controls = {Image("Image12", 944, 8, 65, 65).pic(art::closeFace()).hand()}};
    }
    void load() override { ++loads; }
    int loads = 0;
};

class OpeningTest : public ::testing::Test {
  protected:
    // Registers the screen without showing it, so a test can still add a title or change the
    // display's modes before start() runs the load step.
    OpeningTest() { h.add(registerOpening); }

    void start() { h.show(kOpening); }
    // Tests that do not call this run with no title registered, a case the start button has to
    // cope with.
    StandInTitle& addTitle() { return h.add<StandInTitle>(); }

    // Looks the control up on the start-up screen by name, because the title may be the screen in
    // front.
    Rect rectOn(const std::string& name) const { return h.controlOn(kOpening, name).rect(); }
    std::pair<int, int> logoLefts() const { return {rectOn("Image1").left, rectOn("Image2").left}; }
    // The window is reached without checks, here and in timer(), so start() must have run before.
    SoundPlayer& player() { return h.runtime().find(kOpening)->window()->player(); }
    const ScreenTimer& timer(const std::string& name) {
        return *h.runtime().find(kOpening)->window()->findTimer(name);
    }
    /// The goodbye slots that show a picture, by name.
    Strings slotsShowing() const {
        Strings out;
        for (int n = 15; n <= 21; ++n) {
            std::string name = "Image" + std::to_string(n);
            if (h.controlOn(kOpening, name).picture().source != Picture::Source::None) out.push_back(name);
        }
        return out;
    }

    Harness h;
};

/// The display-mode calls as "SetDisplay(1024, 768, 32, 60) = 1".
Strings displayCalls(Harness& h) {
    // Writes each mode as it was passed in, which is why GetDisplay reads (0, 0, 0, 0) even when
    // it succeeds. A result of 1 is success and 0 is failure.
    Strings out;
    for (const Call& c : h.displayModes().calls())
        out.push_back(c.name + "(" + std::to_string(c.passed.width) + ", " + std::to_string(c.passed.height) +
                      ", " + std::to_string(c.passed.bitsPerPixel) + ", " +
                      std::to_string(c.passed.refreshRate) + ") = " + std::to_string(c.result));
    return out;
}

// The load step.

TEST_F(OpeningTest, TheLoadStepOpensTheIntroMusicWithoutPlayingAndSwitchesTheDisplay) {
    start();
    ASSERT_EQ(h.words(kOpening), (Strings{"open"}));
    EXPECT_EQ(h.commands(kOpening)[0].file, "\\ongen\\opn.wav");
    // The music is opened but stays silent; the play command is left to the first intro tick.
    EXPECT_EQ(h.commands(kOpening)[0].after, PlayerState::Open);
    EXPECT_TRUE(h.played().empty());
    EXPECT_EQ(player().DeviceType, "WaveAudio");
    EXPECT_FALSE(player().Notify);
    EXPECT_FALSE(player().Shareable);

    // The old mode is read before the switch. The other way round, the end of the program would
    // restore 1024 by 768 instead of the mode found at the start.
    EXPECT_EQ(displayCalls(h), (Strings{"GetDisplay(0, 0, 0, 0) = 1", "SetDisplay(1024, 768, 32, 60) = 1"}));
    EXPECT_EQ(h.displayModes().current, (DisplayMode{1024, 768, 32, 60}));

    // Timer1 drives the intro. Timer2, the goodbye, and Timer3, the slide of the logos, wait for
    // the quit click.
    EXPECT_TRUE(timer("Timer1").running());
    EXPECT_FALSE(timer("Timer2").enabled());
    EXPECT_FALSE(timer("Timer3").enabled());
    EXPECT_FALSE(h.visible("Label1"));
    EXPECT_FALSE(h.visible("Label2"));
    EXPECT_EQ(h.front(), kOpening);
}

TEST_F(OpeningTest, TheDesignParksTheLogosAndShowsItsOwnPictures) {
    start();
    // Only a strip of Image1 reaches into the window, its right edge at -576 + 625 = 49; Image2
    // waits at the other side, its left edge at 992.
    EXPECT_EQ(h.rect("Image1"), (Rect{-576, 48, 625, 249}));
    EXPECT_EQ(h.rect("Image2"), (Rect{992, 304, 665, 257}));
    EXPECT_EQ(h.picture("Image1"), "design:" + art::logo(1));
    EXPECT_EQ(h.picture("Image2"), "design:" + art::logo(2));
    EXPECT_TRUE(h.reachable("Image13"));
    EXPECT_TRUE(h.reachable("Image14"));
    EXPECT_TRUE(h.runtime().handCursorAt(232, 672));
    EXPECT_FALSE(h.runtime().handCursorAt(500, 670)) << "the name plate has no handler";
    EXPECT_TRUE(slotsShowing().empty());
    for (const std::string label : {"Label1", "Label2"}) {
        EXPECT_FALSE(h.caption(label).empty());
        EXPECT_EQ(h.control(label).foreColor(), kBlue);
        EXPECT_FALSE(h.control(label).opaque());
    }
}

// The intro.

struct LogoPlace {
    // Milliseconds since the start in the intro's table, but since the quit click in the slide's.
    int64_t at;
    int left1, left2;
};

TEST_F(OpeningTest, TheIntroFliesTheLogosInTickByTickAndStopsAtTick47) {
    start();
    // Ticks come each 100 ms. Image1 moves 50 right on ticks 10 to 29: -576 + 20 * 50 = 424.
    // Image2 moves 70 left on ticks 25 to 40: 992 - 16 * 70 = -128. Both then wait until tick 47,
    // at 4700 ms, puts them at 208 and 176 and turns the timer off.
    const std::vector<LogoPlace> places{
        {100, -576, 992},  {900, -576, 992},  {1000, -526, 992}, {1100, -476, 992}, {2400, 174, 992},
        {2500, 224, 922},  {2600, 274, 852},  {2800, 374, 712},  {2900, 424, 642},  {3000, 424, 572},
        {4000, 424, -128}, {4100, 424, -128}, {4600, 424, -128}, {4700, 208, 176},  {6000, 208, 176},
    };
    for (const LogoPlace& p : places) {
        h.advanceTo(p.at);
        EXPECT_EQ(logoLefts(), std::make_pair(p.left1, p.left2)) << "at " << p.at << " ms";
        EXPECT_EQ(rectOn("Image1").top, 48);
        EXPECT_EQ(rectOn("Image2").top, 304);
    }
    EXPECT_FALSE(timer("Timer1").enabled());
}

TEST_F(OpeningTest, TheFirstIntroTickPlaysTheOpenedMusic) {
    start();
    // One millisecond short of the first tick, so the music must still be only open.
    h.advance(99);
    EXPECT_EQ(h.words(kOpening), (Strings{"open"}));
    h.advance(1);
    auto heard = h.commands(kOpening);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].word, "play");
    EXPECT_EQ(heard[1].at, 100);
    EXPECT_EQ(h.played(), (Strings{"\\ongen\\opn.wav"}));
    h.advance(5000);
    EXPECT_EQ(h.words(kOpening).size(), 2u) << "no other intro tick sends a command";
}

// The goodbye.

struct SlotStep {
    int64_t after; // ms after the quit click
    const char* showing;
    Rect rect;
};

TEST_F(OpeningTest, TheGoodbyeGrowsThePictureShowsTheCreditsAndEndsAfterFourSeconds) {
    start();
    // Past tick 47 at 4700 ms, so the intro is over and the logos are at rest when quit is
    // clicked.
    h.advanceTo(5000);
    h.clearLog();
    const int64_t quit = h.now();
    h.click("Image14");

    EXPECT_EQ(h.words(kOpening), (Strings{"close", "open", "play"}));
    EXPECT_EQ(h.played(), (Strings{"\\ongen\\ending.wav"}));
    EXPECT_EQ(h.picture("Image14"), "\\hako\\yame.jpg");
    EXPECT_FALSE(player().Notify);
    EXPECT_FALSE(player().Shareable);
    EXPECT_EQ(player().DeviceType, "WaveAudio");
    EXPECT_TRUE(timer("Timer2").running());
    EXPECT_TRUE(timer("Timer3").running());

    h.advanceTo(quit + 790);
    EXPECT_TRUE(slotsShowing().empty());
    // Goodbye ticks come each 80 ms. Tick 10, at 800 ms, fills Image15, and each following tick
    // fills the next slot up to Image21 on tick 16, at 1280 ms. That one stays until the end.
    const std::vector<SlotStep> slots{
        {800, "Image15", {464, 400, 73, 33}},    {880, "Image16", {432, 360, 145, 49}},
        {960, "Image17", {376, 296, 249, 73}},   {1040, "Image18", {312, 208, 401, 113}},
        {1120, "Image19", {224, 112, 561, 129}}, {1200, "Image20", {144, 160, 705, 217}},
        {1280, "Image21", {72, 176, 825, 305}},  {3990, "Image21", {72, 176, 825, 305}},
    };
    for (const SlotStep& s : slots) {
        h.advanceTo(quit + s.after);
        // Exactly one slot may show at a time: each step empties the slot before it, which makes a
        // single picture seem to grow.
        EXPECT_EQ(slotsShowing(), (Strings{s.showing})) << s.after << " ms after the click";
        EXPECT_EQ(h.picture(s.showing), "\\hako\\bye.jpg");
        EXPECT_EQ(h.rect(s.showing), s.rect);
    }
    // The click asks for the pressed and the plain quit picture, then bye.jpg is asked for once
    // for each of the seven slots.
    EXPECT_EQ(h.picturesAsked(), (Strings{"\\hako\\yameon.jpg", "\\hako\\yame.jpg", "\\hako\\bye.jpg",
                                          "\\hako\\bye.jpg", "\\hako\\bye.jpg", "\\hako\\bye.jpg",
                                          "\\hako\\bye.jpg", "\\hako\\bye.jpg", "\\hako\\bye.jpg"}));

    EXPECT_TRUE(timer("Timer3").running()) << "the slide never stops itself";
    // Up to here there are only the read and the switch from the load step; the restoring call
    // waits for the end of the program.
    EXPECT_EQ(h.displayModes().calls().size(), 2u);
    h.advanceTo(quit + 3999);
    EXPECT_FALSE(h.ended());
    h.advanceTo(quit + 4000);
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(displayCalls(h).back(), "SetDisplay(1280, 1024, 32, 60) = 1");
    EXPECT_EQ(h.displayModes().current, (DisplayMode{1280, 1024, 32, 60}));
    EXPECT_EQ(h.audio().events().back().what, "close") << "the goodbye music stops with the program";
    // The slide's 40th tick falls due with the 50th goodbye tick, which comes first and ends the program.
    EXPECT_EQ(logoLefts(), std::make_pair(208 + 3900, 176 - 3900));
}

TEST_F(OpeningTest, TheCreditsAppearAtGoodbyeTick14AndStay) {
    start();
    h.advanceTo(5000);
    h.click("Image14");
    // Tick 14 falls at 14 * 80 = 1120 ms, so this stops just before it. The later advances add up
    // to 1119 + 1 + 2879 = 3999, one millisecond before the program ends.
    h.advance(1119);
    EXPECT_FALSE(h.visible("Label1"));
    EXPECT_FALSE(h.visible("Label2"));
    h.advance(1);
    EXPECT_TRUE(h.visible("Label1"));
    EXPECT_TRUE(h.visible("Label2"));
    h.advance(2879);
    EXPECT_FALSE(h.ended());
    EXPECT_TRUE(h.visible("Label1"));
    EXPECT_TRUE(h.visible("Label2"));
}

TEST_F(OpeningTest, TheSlideMovesBothLogosApartFromTheirRestPlaces) {
    start();
    h.advanceTo(5000);
    h.click("Image14");
    // Each 100 ms Image1 goes 100 pixels right and Image2 100 left, starting from 208 and 176. At
    // 400 ms that gives 608 and -224, so the logos cross over and part.
    const std::vector<LogoPlace> places{
        {99, 208, 176}, {100, 308, 76}, {200, 408, -24}, {400, 608, -224}, {900, 1108, -724},
    };
    for (const LogoPlace& p : places) {
        h.advanceTo(5000 + p.at);
        EXPECT_EQ(logoLefts(), std::make_pair(p.left1, p.left2)) << p.at << " ms after the click";
    }
}

TEST_F(OpeningTest, QuitDuringTheIntroStopsItAndPutsTheLogosAtRestFirst) {
    start();
    h.advanceTo(2000); // intro tick 20
    // Ticks 10 to 20 are eleven steps of 50: -576 + 550 = -26. Image2 has not begun to move.
    ASSERT_EQ(logoLefts(), std::make_pair(-26, 992));
    h.clearLog();
    h.click("Image14");
    // Quitting jumps to the places that tick 47 would have given. Timer1 has to stop as well, or
    // its later ticks would keep moving the same logos against the slide.
    EXPECT_EQ(logoLefts(), std::make_pair(208, 176));
    EXPECT_EQ(rectOn("Image1").top, 48);
    EXPECT_EQ(rectOn("Image2").top, 304);
    EXPECT_FALSE(timer("Timer1").enabled());
    Strings voice;
    for (const auto& e : h.audio().events())
        voice.push_back(e.what + " " + e.path);
    EXPECT_EQ(voice, (Strings{"close /opt/zarnavel/ongen/opn.wav", "open /opt/zarnavel/ongen/ending.wav",
                              "play /opt/zarnavel/ongen/ending.wav"}))
        << "the intro music is cut off";

    h.advance(100);
    EXPECT_EQ(logoLefts(), std::make_pair(308, 76)) << "as after a quit from idle";
    // The four seconds count from the click at 2000 ms, so an interrupted intro does not delay the
    // end.
    h.advanceTo(5999);
    EXPECT_FALSE(h.ended());
    h.advanceTo(6000);
    EXPECT_TRUE(h.ended());
}

TEST_F(OpeningTest, ASecondQuitClickOnlyShowsThePlainPictureAgain) {
    start();
    h.advanceTo(5000);
    h.click("Image14");
    h.advanceTo(6000);
    h.clearLog();
    h.press("Image14");
    EXPECT_EQ(h.picture("Image14"), "\\hako\\yameon.jpg");
    h.release("Image14");
    EXPECT_EQ(h.picture("Image14"), "\\hako\\yame.jpg");
    EXPECT_TRUE(h.words().empty());
    // After 1000 ms the slide has made ten steps; a second start would have shown 208 and 176
    // again.
    EXPECT_EQ(logoLefts(), std::make_pair(208 + 1000, 176 - 1000)) << "the logos are not put back";
    // Now 1080 ms after the first click. The latest goodbye tick was number 13, at 1040 ms, which
    // shows Image18.
    h.advance(80);
    EXPECT_EQ(slotsShowing(), (Strings{"Image18"})) << "the goodbye is not restarted";
    h.advanceTo(8999);
    EXPECT_FALSE(h.ended());
    h.advanceTo(9000);
    EXPECT_TRUE(h.ended());
    // The read, the switch and a single restore, in spite of the two clicks.
    EXPECT_EQ(h.displayModes().calls().size(), 3u);
}

// The start button.

TEST_F(OpeningTest, StartDuringTheIntroStopsTheMusicAndTheIntroGoesOnUnderTheTitle) {
    StandInTitle& title = addTitle();
    start();
    h.advanceTo(1500);
    h.clearLog();
    h.press("Image13");
    EXPECT_EQ(h.picture("Image13"), "\\hako\\hajimeon.jpg");
    h.release("Image13");
    EXPECT_EQ(h.words(kOpening), (Strings{"Close"}));
    EXPECT_EQ(h.front(), "タイトル");
    EXPECT_TRUE(h.isOpen(kOpening));
    // The title lies over the start-up screen without closing it, so the button has to be read
    // through controlOn().
    EXPECT_EQ(h.controlOn(kOpening, "Image13").picture().name, "\\hako\\hajime.jpg");

    h.advanceTo(2900);
    // Tick 29 came while the title was in front: Image1 at -576 + 20 * 50 = 424, Image2 at 992 - 5
    // * 70 = 642.
    EXPECT_EQ(logoLefts(), std::make_pair(424, 642)) << "the intro runs on underneath";
    h.advanceTo(5000);
    h.clearLog();
    h.click("Image12");
    EXPECT_EQ(h.front(), kOpening);
    EXPECT_EQ(logoLefts(), std::make_pair(208, 176));
    EXPECT_TRUE(h.words().empty()) << "coming back to the front runs no handler";

    // The second start sends Close again, although the first one has already closed the music and
    // nothing has opened it since.
    h.click("Image13");
    EXPECT_EQ(h.words(kOpening), (Strings{"Close"}));
    EXPECT_EQ(h.front(), "タイトル");
    EXPECT_EQ(title.loads, 2) << "each start shows the title afresh";
}

TEST_F(OpeningTest, StartBeforeTheFirstIntroTickSilencesTheIntroButNotItsLogos) {
    addTitle();
    start();
    h.advanceTo(50);
    h.click("Image13");
    h.advanceTo(100);
    auto heard = h.commands(kOpening);
    // The first intro tick sends its play at 100 ms all the same, but start closed the player at
    // 50 ms, so the player stays Closed and nothing sounds.
    ASSERT_EQ(h.words(kOpening), (Strings{"open", "Close", "play"}));
    EXPECT_EQ(heard[2].after, PlayerState::Closed);
    EXPECT_TRUE(h.played().empty()) << "the intro music is never heard";
    h.advanceTo(4700);
    EXPECT_EQ(logoLefts(), std::make_pair(208, 176));
}

TEST_F(OpeningTest, StartWithoutATitleDoesAllButShowing) {
    start();
    // With no title registered the click has nothing to show, yet it still stops the music and
    // puts back the button's plain picture.
    h.click("Image13");
    EXPECT_EQ(h.front(), kOpening);
    EXPECT_EQ(h.picture("Image13"), "\\hako\\hajime.jpg");
    EXPECT_EQ(h.words(kOpening), (Strings{"open", "Close"}));
}

TEST_F(OpeningTest, StartDuringTheGoodbyeChangesNothingWhileQuitStillPresses) {
    StandInTitle& title = addTitle();
    start();
    h.advanceTo(1000);
    // Kept from before the quit click, because during the goodbye the start button must not even
    // change to its pressed picture.
    const std::string face = h.picture("Image13");
    h.click("Image14");
    h.clearLog();
    h.press("Image13");
    h.release("Image13");
    EXPECT_EQ(h.picture("Image13"), face);
    EXPECT_TRUE(h.words().empty());
    EXPECT_EQ(h.front(), kOpening);
    EXPECT_EQ(title.loads, 0);

    h.press("Image14", -1, RightButton);
    EXPECT_EQ(h.picture("Image14"), "\\hako\\yameon.jpg") << "any button presses quit, also while quitting";
    h.release("Image14", -1, RightButton);
    EXPECT_EQ(h.picture("Image14"), "\\hako\\yameon.jpg") << "quit has no MouseUp handler";
}

// The display mode.

struct ModeCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ between cases.
    const char* name;
    bool readable;
    bool has1024; // whether the display lists 1024 by 768, 32 bits, 60 Hz
    // The complete list in order: the read and the switch of the load step, then the restore at
    // the end.
    Strings calls;
    DisplayMode after; // the display's mode once the program has ended
};

// GoogleTest finds this by the argument's namespace and prints the case's name; without it a
// failure would show the struct's raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class DisplayModeTable : public OpeningTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DisplayModeTable, ResultsAreIgnoredAndTheEndRestoresWhatWasRead) {
    const ModeCase& c = GetParam();
    // Both settings must be made before start(), as the load step reads and switches the mode at
    // once.
    h.displayModes().readable = c.readable;
    if (!c.has1024) std::erase(h.displayModes().modes, DisplayMode{1024, 768, 32, 60});
    start();
    EXPECT_TRUE(timer("Timer1").running()) << "the screen runs whatever the calls gave";
    h.advanceTo(1000);
    h.click("Image14");
    h.advance(4000);
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(displayCalls(h), c.calls);
    EXPECT_EQ(h.displayModes().current, c.after);
}

// When the read fails, the remembered mode is still all zeros, so the last call passes (0, 0, 0,
// 0), is refused, and the display stays at 1024 by 768. When the switch fails, the display never
// leaves 1280 by 1024, and the last call sets the mode it already has.
INSTANTIATE_TEST_SUITE_P(
    Modes, DisplayModeTable,
    ::testing::Values(ModeCase{"ReadAndSwitched",
                               true,
                               true,
                               {"GetDisplay(0, 0, 0, 0) = 1", "SetDisplay(1024, 768, 32, 60) = 1",
                                "SetDisplay(1280, 1024, 32, 60) = 1"},
                               {1280, 1024, 32, 60}},
                      ModeCase{"GetDisplayFailsSoTheEndRestoresNothing",
                               false,
                               true,
                               {"GetDisplay(0, 0, 0, 0) = 0", "SetDisplay(1024, 768, 32, 60) = 1",
                                "SetDisplay(0, 0, 0, 0) = 0"},
                               {1024, 768, 32, 60}},
                      ModeCase{"TheSwitchFailsAndTheCourseRunsInTheOldMode",
                               true,
                               false,
                               {"GetDisplay(0, 0, 0, 0) = 1", "SetDisplay(1024, 768, 32, 60) = 0",
                                "SetDisplay(1280, 1024, 32, 60) = 1"},
                               {1280, 1024, 32, 60}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zarnavel
