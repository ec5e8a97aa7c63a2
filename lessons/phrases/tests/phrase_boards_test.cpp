// The PhraseBoard on a small board of its own, and its two boards しなさい and はたあげせつめい through the
// test host.
#include "art/flag_keys.h"
#include "art/keys.h"
#include "lessons/phrases/classroom_commands.h"
#include "lessons/phrases/flag_commands.h"
#include "lessons/phrases/phrase_board.h"
#include "lessons/phrases/tests/phrase_fixture.h"

namespace zarnavel::testing {
namespace {

// Three slots, a frame and two buttons: a long row and a short one.
class SmallBoard : public PhraseBoard {
  public:
    explicit SmallBoard(PictureStep step)
        : PhraseBoard({.id = "small",
                       .parent = "えいご",
                       .backButton = "Image5",
                       .frame = "Image9",
                       .slots = {"Label1", "Label2", "Label3"},
                       .picture = step}) {
        addPhraseButton("Image1", {"\\x\\1.wav", "\\x\\1.jpg", {"one", "two", "three"}});
        // A row needs one caption per slot, so a short row is padded with empty strings; those
        // entries are what blank Label2 and Label3 when this row follows the long one.
        addPhraseButton("Image2", {"\\x\\2.wav", "\\x\\2.jpg", {"four", "", ""}});
    }
    ScreenDesign design() const override {
        return {.controls = {Image("Image1", 0, 0, 50, 50).hand(), Image("Image2", 60, 0, 50, 50).hand(),
                             Image("Image5", 944, 8, 65, 65).hand(), Image("Image9", 0, 100, 200, 200),
                             Label("Label1", 300, 0, 100, 30), Label("Label2", 300, 40, 100, 30),
                             Label("Label3", 300, 80, 100, 30)}};
    }
};

// Two slots against a row with one caption, the mismatch the test expects to be refused. design()
// is there just to make the class concrete.
class BadBoard : public PhraseBoard {
  public:
    BadBoard() : PhraseBoard({.id = "bad", .slots = {"Label1", "Label2"}}) {
        addPhraseButton("Image1", {"\\x\\1.wav", "\\x\\1.jpg", {"one"}});
    }
    ScreenDesign design() const override { return {}; }
};

class PhraseBoardTest : public ::testing::TestWithParam<PictureStep> {
  protected:
    PhraseBoardTest() {
        h.add<SmallBoard>(GetParam());
        h.add<MenuStandIn>();
        h.show("small");
        // What the captions read at the moment the frame's picture is loaded.
        h.pictures().setReadable([this](const std::string&) {
            captionAtLoad = h.caption("Label1");
            return true;
        });
    }
    headless::Harness h;
    std::string captionAtLoad;
};

TEST_P(PhraseBoardTest, AShortRowAfterALongOneEmptiesEveryOtherSlot) {
    // Opening the board already plays a sound, which puts three words in the log; clearing it lets
    // played() below see just the click's recording.
    EXPECT_EQ(h.words("small"), (Strings{"Close", "Open", "Play"}));
    h.clearLog();
    h.click("Image1");
    EXPECT_EQ(h.played(), Strings{"\\x\\1.wav"});
    EXPECT_EQ(h.caption("Label3"), "three");
    EXPECT_EQ(h.picture("Image9"), "\\x\\1.jpg");
    h.click("Image2");
    EXPECT_EQ(h.words("small"), (Strings{"Close", "Open", "Play", "Close", "Open", "Play"}));
    EXPECT_EQ(h.caption("Label1"), "four");
    EXPECT_EQ(h.caption("Label2"), "");
    EXPECT_EQ(h.caption("Label3"), "");
    EXPECT_EQ(h.picture("Image9"), "\\x\\2.jpg");
    // The picture before the captions or after them: the same once the click is handled.
    EXPECT_EQ(captionAtLoad, GetParam() == PictureStep::AfterCaptions ? "four" : "one");
}

TEST_P(PhraseBoardTest, BackStopsTheSoundAndShowsTheMenu) {
    h.click("Image1");
    h.click("Image5");
    EXPECT_EQ(h.front(), "えいご");
    // Lower-case "close" is what leaving sends, unlike the "Close" that starts each new sound, so
    // the comparison tells the two apart.
    EXPECT_EQ(h.words("small").back(), "close");
}

// TEST_P bodies run only through an instantiation; two bodies with two orders give four runs.
INSTANTIATE_TEST_SUITE_P(BothOrders, PhraseBoardTest,
                         ::testing::Values(PictureStep::AfterCaptions, PictureStep::BeforeCaptions));

TEST(PhraseBoard, ARowWithoutOneCaptionPerSlotIsRefused) {
    EXPECT_THROW(BadBoard{}, std::logic_error);
}

class CommandBoardTest : public PhraseTest {
  protected:
    // PhraseTest's constructor has run by now and registered the lesson. enter() clears the log,
    // so played() starts empty in each test.
    CommandBoardTest() { enter("しなさい"); }
};

TEST_F(CommandBoardTest, OnEntryTheSlotsAreEmptyAndTheFrameShowsTheBoy) {
    EXPECT_EQ(captions(1, 7), Strings(7, ""));
    // The harness reports a picture from the design as "design:" plus its art key, and a loaded
    // one as its file path, so this also shows that no file has replaced the design face yet.
    EXPECT_EQ(h.picture("Image23"), "design:" + commandWaitingFace());
    h.click("Image22");
    EXPECT_EQ(h.played(), Strings{"\\sinasai\\22.wav"});
    EXPECT_EQ(h.picture("Image23"), "\\sinasai\\22.jpg");
    EXPECT_EQ(h.rect("Image22"), (Rect{840, 648, 97, 97}));
    EXPECT_EQ(h.rect("Image15"), (Rect{904, 536, 97, 97}));
}

// Labels 1 to 3 hold the English, 4 to 6 a gloss for each of them and 7 the whole Japanese
// sentence. Image8 fills all seven; Image9 has words for three, so four slots must be emptied.
TEST_F(CommandBoardTest, RunAfterRaiseBothHandsLeavesOnlyItsOwnWords) {
    h.click("Image8");
    EXPECT_EQ(captions(1, 7), (Strings{"Raise", "your", "both hands.", "あげろ", "あなたの",
                                       "りょうほうの\u3000\u3000\u3000てを", "りょうてをあげなさい。"}));
    EXPECT_EQ(h.picture("Image23"), "\\sinasai\\8.jpg");
    h.click("Image9");
    EXPECT_EQ(captions(1, 7), (Strings{"Run.", "", "", "はしれ", "", "", "はしりなさい。"}));
    EXPECT_EQ(h.picture("Image23"), "\\sinasai\\9.jpg");
    EXPECT_EQ(h.played(), (Strings{"\\sinasai\\8.wav", "\\sinasai\\9.wav"}));
}

// Glosses are compared to the character: three spaces stand before ほんを, two before ＣＤ. Trimming
// captions anywhere on the way would fail here.
TEST_F(CommandBoardTest, TheGlossesKeepTheirLeadingSpaces) {
    struct Case {
        int command;
        Strings captions;
    };
    for (const Case& c : {
             Case{3, {"Open", "your", "book.", "ひらけ", "あなたの", "   ほんを", "ほんをひらきなさい。"}},
             Case{6, {"Listen", "to", "the CD.", "きけ", "を", "  ＣＤ", "ＣＤをききなさい。"}},
             Case{19, {"Touch", "your", "ears.", "さわれ", "あなたの", "   みみを", "みみをさわりなさい。"}},
             Case{20, {"Come", "here.", "", "こい", "ここに", "", "ここにきなさい。"}},
         }) {
        h.click("Image" + std::to_string(c.command));
        EXPECT_EQ(captions(1, 7), c.captions) << c.command;
    }
}

TEST_F(CommandBoardTest, APressReleasedOutsideTheBackButtonStaysAndAClickLater) {
    h.click("Image1");
    h.press("Image24");
    // The release lands away from Image24, so no click happens; the pressed face stays because the
    // release doesn't put the old one back.
    h.releaseAt(500, 200);
    EXPECT_EQ(h.front(), "しなさい");
    EXPECT_EQ(h.picture("Image24"), "\\hako\\tojiruon.jpg");
    leave("しなさい", "Image24");
    enter("しなさい");
    EXPECT_EQ(captions(1, 7), Strings(7, "")) << "the next visit starts from the design";
    EXPECT_EQ(h.picture("Image23"), "design:" + commandWaitingFace());
}

class FlagBoardTest : public PhraseTest {
  protected:
    FlagBoardTest() { enter("はたあげせつめい"); }
    // Labels 1 to 10 carry English and 11 to 20 the gloss ten numbers further on, so Label1 goes
    // with Label11; Label21 is the hint. The fixed captions from Label22 up are left out.
    Strings slots() const { return captions(1, 21); }
};

TEST_F(FlagBoardTest, AWholeCommandFillsBothRowsAndAndLeavesOnlyItself) {
    EXPECT_EQ(slots(), Strings(21, ""));
    EXPECT_EQ(h.picture("Image15"), "");
    h.click("Image13");
    EXPECT_EQ(captions(1, 10),
              (Strings{"Don't", "raise", "your", "red", "flag", "and", "raise", "your", "white", "flag."}));
    EXPECT_EQ(captions(11, 20), (Strings{"するな", "あげる", "あなたの", "あかい", "はたを", "そして",
                                         "あげろ", "あなたの", "しろい", "はたを"}));
    EXPECT_EQ(h.caption("Label21"), "");
    EXPECT_EQ(h.picture("Image15"), "\\hata\\2.jpg");
    h.click("Image8");
    Strings expected(21, "");
    // Indexes count from zero, so expected[0] is Label1 and expected[10] is Label11, its gloss.
    expected[0] = "and";
    expected[10] = "そして";
    EXPECT_EQ(slots(), expected);
    EXPECT_EQ(h.picture("Image15"), "\\hako\\hosi.jpg");
    // Button and recording numbers need not agree: Image13 plays 13.wav but Image8 plays 24.wav.
    EXPECT_EQ(h.played(), (Strings{"\\hata\\13.wav", "\\hata\\24.wav"}));
}

TEST_F(FlagBoardTest, AHintGoesWithTheNextRowThatHasNone) {
    h.click("Image1");
    EXPECT_EQ(h.caption("Label1"), "Raise.");
    EXPECT_EQ(h.caption("Label21"), "さいしょにくると、「あげる」が「あげろ」になる。");
    EXPECT_EQ(h.picture("Image15"), "\\hata\\5.jpg");
    h.click("Image5");
    EXPECT_EQ(captions(1, 2), (Strings{"red", "flag"}));
    EXPECT_EQ(h.caption("Label21"), "");
    EXPECT_EQ(h.picture("Image15"), "\\hata\\5.jpg") << "the same picture as Raise.";
}

TEST_F(FlagBoardTest, ButtonsThatShareAPictureShareTheirFace) {
    struct Case {
        const char* button;
        const char* picture;
        const char* sameFaceAs;
    };
    for (const Case& c :
         {Case{"Image4", "\\hata\\8.jpg", "Image6"}, Case{"Image10", "\\hata\\1.jpg", "Image11"},
          Case{"Image12", "\\hata\\4.jpg", "Image14"}}) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(h.picture(c.button), h.picture(c.sameFaceAs));
        h.click(c.button);
        EXPECT_EQ(h.picture("Image15"), c.picture);
        h.click(c.sameFaceAs);
        EXPECT_EQ(h.picture("Image15"), c.picture);
    }
    EXPECT_EQ(h.picture("Image9"), "design:" + flagStateArt(2)) << "the red flag up";
    EXPECT_EQ(h.picture("Image13"), "design:" + art::flagBoy(false, true)) << "the white flag up";
    EXPECT_EQ(h.picture("Image8"), "design:" + art::star(true));
}

TEST_F(FlagBoardTest, TheFixedCaptionsNeverChangeAndKeepTheirSpaces) {
    h.click("Image14");
    h.click("Image7");
    EXPECT_EQ(h.caption("Label22"), "あげろ");
    EXPECT_EQ(h.caption("Label33"), "りょうほうのはたをさげるな。");
    // Five ideographic spaces here and four in Label35; both are part of the text.
    EXPECT_EQ(h.caption("Label34"),
              "あかはたをあげるな。\u3000\u3000\u3000\u3000\u3000そして、しろはたをあげろ。");
    EXPECT_EQ(h.caption("Label35"), "あかはたをさげるな。\u3000\u3000\u3000\u3000そして、しろはたをあげろ。");
}

// Two clicks are needed to see the order: while the picture for Image3 loads, Label1 still holds
// "Down." from Image2, and "Don't" is written afterwards.
TEST_F(FlagBoardTest, ThePictureComesBeforeTheCaptions) {
    std::string wordAtLoad;
    h.pictures().setReadable([&](const std::string&) {
        wordAtLoad = h.caption("Label1");
        return true;
    });
    h.click("Image2");
    h.click("Image3");
    EXPECT_EQ(wordAtLoad, "Down.");
    EXPECT_EQ(h.caption("Label1"), "Don't");
}

} // namespace
} // namespace zarnavel::testing
