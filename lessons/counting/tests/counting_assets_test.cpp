// The counting screens as the program gets them: opened from the number course's menu and back, every file
// they load described in the pack, and every recording saying its role in its speaker's voice.
#include "art/render.h"
#include "art/tests/pixels.h"
#include "lessons/charts/charts_assets.h"
#include "lessons/charts/tile_board.h"
#include "lessons/counting/count_nouns.h"
#include "lessons/counting/counting_assets.h"
#include "lessons/counting/shop_script.h"
#include "lessons/counting/tests/counting_fixture.h"
#include "lessons/picture/character_cast.h"
#include "lessons/picture/picture_assets.h"
#include "shell/shared_assets.h"

#include <set>

namespace zarnavel::testing {
namespace {

using assets::Speaker;

TEST_F(CountingTest, TheNumberMenuOpensEveryCountingScreenAndTheirBackButtonsReturnToIt) {
    // The button on the menu, the screen it opens, and that screen's own back button, which is a
    // different control on each.
    for (auto [button, screen, back] :
         {std::tuple{"Image6", "いくつ", "Image73"}, std::tuple{"Image10", "これいくつ", "Image71"},
          std::tuple{"Image11", "これいくつトライ", "Image13"}, std::tuple{"Image7", "かいもの", "Image27"},
          std::tuple{"Image3", "ますけいさん", "Image1"}}) {
        SCOPED_TRACE(screen);
        // Every round starts from the menu, and the log is cleared after it is shown, so the words
        // and sounds below belong to the click alone.
        h.show("かず");
        h.clearLog();
        h.click(button);
        ASSERT_EQ(h.front(), screen);
        EXPECT_EQ(h.played(), Strings{"\\ongen\\top.wav"});
        // The order counts here: Close comes before Open, and Play is last.
        EXPECT_EQ(h.words(screen), (Strings{"Close", "Open", "Play"}));
        h.clearLog();
        h.click(back);
        EXPECT_EQ(h.front(), "かず");
        EXPECT_FALSE(h.isOpen(screen));
        EXPECT_EQ(h.words(screen), Strings{"close"});
    }
}

// Holds the pack as filled by the four asset groups, next to the running screens, so a test can
// compare what a screen shows or plays with its entry.
class CountingAssets : public CountingTest {
  protected:
    CountingAssets() {
        // The owners of the folders these screens share describe them; a second description would throw.
        addSharedAssets(pack);
        addChartsAssets(pack);
        addPictureAssets(pack);
        addCountingAssets(pack);
    }
    // Throws with the path when there is no entry, so a missing file fails the test by name and
    // the callers can use the result without a null check.
    const assets::Entry& entry(std::string_view path) const {
        const assets::Entry* e = pack.find(path);
        if (!e) throw std::runtime_error("no entry " + std::string(path));
        return *e;
    }
    assets::Catalogue pack;
};

// Walks through two of the screens, gathers the files they ask for, and checks two ways: the walk
// reached the files of the noun tables, and the pack describes each file gathered.
TEST_F(CountingAssets, EveryFileTheScreensLoadIsInThePack) {
    std::set<std::string> files;
    // Moves the log into the set, which drops repeats, and then clears it. It has to run before
    // anything else clears the log, or that stretch of the walk is lost.
    auto collect = [&] {
        files.insert(h.picturesAsked().begin(), h.picturesAsked().end());
        for (const std::string& f : h.played())
            files.insert(f);
        h.clearLog();
    };
    enter("いくつ");
    // Image61 to Image66 are the six nouns. Here k just counts the presses, eleven for each noun,
    // enough for the counts 0 to 10.
    for (int n = 1; n <= 6; ++n)
        for (int k = 0; k <= 10; ++k) {
            h.press("Image" + std::to_string(60 + n));
            h.release("Image" + std::to_string(60 + n));
            h.advance(600);
        }
    h.click("Image67");
    // Image73 leads back to the menu. It is pressed and not released, which asks for its pressed
    // face while the screen is still open.
    h.press("Image73");
    collect();
    enter("これいくつ");
    for (int n = 1; n <= 6; ++n)
        for (int k : {0, 1, 2, 10}) {
            h.click("Image70");
            for (int i = 0; i < k; ++i) {
                h.press("Image" + std::to_string(60 + n));
                h.release("Image" + std::to_string(60 + n));
            }
            // With k = 0 the loop above presses no noun, so the noun is settled by a scripted
            // choice, n of 6.
            if (k == 0) h.scriptIndex(n, 6);
            h.press("Image67");
            h.release("Image67");
            // An answer is up to three recordings in a row, so time must pass before the log is
            // gathered.
            h.advance(4000);
            collect();
        }
    // The walk met every file of the tables.
    for (int n = 1; n <= 6; ++n) {
        const CountNoun& noun = countNoun(n);
        for (std::string_view f : {noun.buttonPicture, noun.pressedPicture, noun.itemPicture,
                                   noun.pluralSound, noun.singularSound})
            EXPECT_TRUE(files.contains(std::string(f))) << f;
    }
    // Starts at 2 because the number sound of one is empty and would never be among the files.
    for (int k = 2; k <= 10; ++k)
        EXPECT_TRUE(files.contains(std::string(countWord(k).numberSound))) << k;
    // The other direction: whatever the walk asked for, from these folders or shared ones, must
    // have its entry.
    for (const std::string& f : files)
        EXPECT_NE(pack.find(f), nullptr) << f;
    EXPECT_EQ(pack.find("\\ikutsu\\1.wav"), nullptr) << "one is said by the singular phrase";
    EXPECT_EQ(pack.find("\\ikutsu\\24.wav"), nullptr);
}

TEST_F(CountingAssets, EachRecordingSaysItsPartInItsSpeakersVoice) {
    struct Said {
        std::string path;
        std::string text;
        Speaker speaker;
    };
    // These texts are written out by hand. The loops below take theirs from the same tables as the
    // course, so they prove that file and table agree, while these lines pin the wording itself.
    std::vector<Said> said{{"\\ikutsu\\23.wav", "How many", Speaker::Lisa},
                           {"\\ikutsu\\25.wav", "They're", Speaker::Bob},
                           {"\\ikutsu\\no.wav", "No", Speaker::Bob},
                           {"\\ikutsu\\2.wav", "two", Speaker::Bob},
                           {"\\ikutsu\\10.wav", "ten", Speaker::Bob},
                           {"\\ikutsu\\15.wav", "candies", Speaker::Bob},
                           {"\\ikutsu\\16.wav", "mice", Speaker::Bob},
                           {"\\ikutsu\\20.wav", "an apple", Speaker::Bob},
                           {"\\korenani\\itis.wav", "It's", castMember(1).speaker}};
    // Plurals are 11 to 16 and singulars 17 to 22: for apples, n = 4 gives 14 for "apples" and 20
    // for "an apple".
    for (int n = 1; n <= 6; ++n) {
        said.push_back(
            {numberedFile("\\ikutsu\\", 10 + n, ".wav"), std::string(countNoun(n).plural), Speaker::Bob});
        said.push_back({numberedFile("\\ikutsu\\", 16 + n, ".wav"), std::string(countNoun(n).singularPhrase),
                        Speaker::Bob});
    }
    for (int k = 2; k <= 10; ++k)
        said.push_back(
            {numberedFile("\\ikutsu\\", k, ".wav"), std::string(countWord(k).numberWord), Speaker::Bob});
    for (const Said& s : said) {
        SCOPED_TRACE(s.path);
        EXPECT_EQ(entry(s.path).kind, assets::EntryKind::English);
        EXPECT_EQ(entry(s.path).text, s.text);
        EXPECT_EQ(entry(s.path).speaker, s.speaker);
    }
    // Cut off by the next recording, these must be over in time.
    EXPECT_EQ(entry("\\ikutsu\\7.wav").withinMs, 500);
    EXPECT_EQ(entry("\\ikutsu\\25.wav").withinMs, 500);
    EXPECT_EQ(entry("\\ikutsu\\23.wav").withinMs, 700);
}

TEST_F(CountingAssets, TheDesignedFacesAreThePicturesOfTheirFiles) {
    enter("いくつ");
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const CountNoun& noun = countNoun(n);
        // Read before any press, so this is the face the screen was designed with; it must have
        // the same art key as the file loaded later, or the button would change its look after the
        // first press.
        const std::string design = h.picture("Image" + std::to_string(60 + n));
        EXPECT_EQ(design, "design:" + entry(noun.buttonPicture).artKey);
        // The pressed face is the plain one's key passed through art::pressed, so the two cannot
        // drift apart in drawing.
        EXPECT_EQ(entry(noun.pressedPicture).artKey, art::pressed(entry(noun.buttonPicture).artKey));
    }
    enter("これいくつ");
    // The rabbit's button here shows the same art as on the other screen, though this is a
    // separate control with a design picture of its own.
    EXPECT_EQ(h.picture("Image61"), "design:" + entry("\\ikutsu\\usagi.jpg").artKey);
    EXPECT_EQ(h.picture("Image68"), "design:" + entry("\\aisatsu\\3.jpg").artKey);
    EXPECT_EQ(h.picture("Image69"), "design:" + entry("\\aisatsu\\2.jpg").artKey);
    EXPECT_EQ(entry("\\aisatsu\\3o.jpg").artKey, art::character(3, art::Mood::Open));
}

TEST_F(CountingAssets, TheQuizShowsEachNounAsItsLessonDrawsItAndTheShopHasItsPicturesAndVoices) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(entry(countNoun(n).quizPicture).kind, assets::EntryKind::Picture);
        // The quiz has files of its own, yet the art key must match: "\ikutsu\1.jpg" draws the
        // same rabbit as "\doubutu\1.jpg".
        EXPECT_EQ(entry(countNoun(n).quizPicture).artKey, entry(countNoun(n).itemPicture).artKey);
    }
    struct Said {
        std::string path, text;
        Speaker speaker;
    };
    // The first and last foods catch a shift by one in the price list, and 1000 is its highest
    // price. The recording's text has a space before "yen", unlike the reply shown on the screen.
    for (const Said& s : {Said{"\\nedan\\1.wav", "It's 60 yen.", Speaker::Clerk},
                          Said{"\\nedan\\2.wav", "It's 1000 yen.", Speaker::Clerk},
                          Said{"\\nedan\\17.wav", "It's 450 yen.", Speaker::Clerk},
                          Said{"\\nedan\\26.wav", "It's 50 yen.", Speaker::Clerk},
                          Said{"\\nedan\\27.wav", "How much is this?", Speaker::Bob},
                          Said{"\\nedan\\28.wav", "This one please.", Speaker::Bob},
                          Said{"\\nedan\\29.wav", "May I help you?", Speaker::Clerk}}) {
        SCOPED_TRACE(s.path);
        EXPECT_EQ(entry(s.path).kind, assets::EntryKind::English);
        EXPECT_EQ(entry(s.path).text, s.text);
        EXPECT_EQ(entry(s.path).speaker, s.speaker);
    }
    // Recordings 1 to 26 belong to the foods; the customer's and the clerk's fixed lines start
    // after them, at 27.
    for (int k = 1; k <= kShopFoods; ++k)
        EXPECT_EQ(entry(priceReplyRecording(k)).speaker, Speaker::Clerk) << k;
    EXPECT_EQ(castMember(2).speaker, Speaker::Bob) << "the customer is Bob";

    enter("かいもの");
    EXPECT_EQ(h.picture("Image28"), "design:" + entry(kClerkClosed).artKey);
    // If both pictures had one key, the clerk's mouth would not move when he speaks.
    EXPECT_NE(entry(kClerkOpen).artKey, entry(kClerkClosed).artKey);
    EXPECT_EQ(h.picture("Image30"), "design:" + entry("\\aisatsu\\2.jpg").artKey);
    for (const ShopButton& b : kShopButtons) {
        SCOPED_TRACE(b.lettering);
        // The button at rest shows its plain face; the pressed file is found by putting "on"
        // before the extension, so "\nedan\kau.jpg" leads to "\nedan\kauon.jpg".
        EXPECT_EQ(h.picture(std::string(b.control)), "design:" + entry(b.face).artKey);
        EXPECT_EQ(entry(pressedPicture(b.face)).artKey, art::pressed(entry(b.face).artKey));
    }
    for (int k = 1; k <= kShopFoods; ++k)
        EXPECT_EQ(h.picture("Image" + std::to_string(k)),
                  "design:" + entry(numberedFile("\\tabemono\\", k, ".jpg")).artKey)
            << "food " << k << " as the food board draws it";
}

// Draws each clerk picture at its size on the screen and looks at the pixels under both price
// labels. Moving a label, resizing the clerk or redrawing his card can break this.
TEST_F(CountingAssets, TheYenSignAndThePriceLieOnTheCardTheClerkHoldsUp) {
    // The screen letters the price tag over the clerk's picture: on his card, not across his face, in each
    // of his pictures scaled to the clerk's place as the screen shows them.
    enter("かいもの");
    const Rect clerk = h.rect("Image28");
    for (std::string_view file : {kClerkClosed, kClerkOpen}) {
        SCOPED_TRACE(file);
        // Rendered at the width and height of the control, so one pixel of the picture is one
        // pixel of the screen and no scaling is needed below.
        const art::Bitmap picture = art::render(entry(file).artKey, clerk.width, clerk.height);
        for (const char* label : {"Label1", "Label2"}) {
            const Rect r = h.rect(label);
            int offCard = 0;
            for (int y = r.top; y < r.top + r.height; ++y)
                for (int x = r.left; x < r.left + r.width; ++x) {
                    // Checked before the pixel is read, as a label reaching past the clerk would
                    // give a position outside the picture; the assertion ends the test there.
                    ASSERT_TRUE(clerk.contains(x, y)) << label;
                    // Turns screen coordinates into picture coordinates by taking off the clerk's
                    // corner.
                    art::testing::Pixel p = art::testing::at(picture, x - clerk.left, y - clerk.top);
                    // Adds 1 for a pixel that is not card-coloured. The upper limit on blue shuts
                    // out white: 255, 255, 255 passes the three lower limits but fails this one.
                    offCard += !(p.r > 240 && p.g > 230 && p.b > 190 && p.b < 235); // pale, not white
                }
            // Compared once per label, so a misplaced label gives one failure with the number of
            // bad pixels and not one for every pixel.
            EXPECT_EQ(offCard, 0) << label;
        }
    }
}

} // namespace
} // namespace zarnavel::testing
