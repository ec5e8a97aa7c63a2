// The files of \kaiwa\, \kaiwa2\ and \kaiwa3\ in the pack: every file a scene loads is there, each line said
// by its speaker as meant, the characters drawn as the cast, and the other lessons' pictures left to them.
#include "art/keys.h"
#include "art/render.h"
#include "lessons/dialogue/dialogue_assets.h"
#include "lessons/dialogue/tests/conversation_fixture.h"
#include "lessons/picture/picture_assets.h"
#include "lessons/sentences/sentences_assets.h"
#include "shell/shared_assets.h"

#include <set>

namespace zarnavel::testing {
namespace {

// Checks the asset entries of the conversations against what their scenes ask for and what their
// scripts say. Two catalogues are built for each test: one takes four registrations and stands for
// everything a scene can draw on, the other takes the dialogue registration alone. A path missing
// from the second but present in the first therefore comes from another lesson. The first test
// plays the screens in the harness and looks up the files they ask for, while the others go to
// entries by path and compare voice, text, size and drawing key.
class ConversationAssets : public ConversationFixture, public ::testing::Test {
  protected:
    ConversationAssets() {
        addSharedAssets(pack);
        addPictureAssets(pack);
        addSentenceAssets(pack);
        addDialogueAssets(pack);
        addDialogueAssets(own);
    }
    assets::Catalogue pack, own;
};

TEST_F(ConversationAssets, EveryFileAScenePlayLoadsIsInThePack) {
    for (const ConversationContent& c : conversations()) {
        SCOPED_TRACE(c.id);
        enter(c.id);
        for (const ConversationScene& s : c.scenes) {
            h.press(s.button);
            h.release(s.button);
            // One long step of the harness clock lets the timed lines of the scene run on after
            // its button, since files asked for by later lines would otherwise be missing from the
            // log.
            h.advance(100000);
        }
        // These two add pictures that the scene buttons do not bring up. Image1 is pressed and not
        // released, so nothing that waits for a completed click happens before the log is read.
        h.click("Image8");
        h.press("Image1");
        std::set<std::string> files(h.picturesAsked().begin(), h.picturesAsked().end());
        for (const std::string& f : h.played())
            files.insert(f);
        for (const std::string& f : files)
            EXPECT_NE(pack.find(f), nullptr) << f;
        for (const ScriptLine& line : c.lines)
            for (const LineStep& step : line.steps) {
                if (step.kind != StepKind::Show || step.file.starts_with(c.folder)) continue;
                EXPECT_EQ(own.find(step.file), nullptr) << step.file << " is its owner's";
                EXPECT_NE(pack.find(step.file), nullptr) << step.file;
            }
    }
}

TEST_F(ConversationAssets, EachLineIsSaidByItsSpeakerAsMeant) {
    using assets::Speaker;
    struct Said {
        const char* file;
        Speaker speaker;
        const char* text;
    };
    for (const Said& s : {
             Said{"\\kaiwa\\1.wav", Speaker::Mail, "Hello, Hana."},
             Said{"\\kaiwa\\2.wav", Speaker::Hana, "Hello, Mail."},
             Said{"\\kaiwa\\16.wav", Speaker::Daniel, "Hello. My name is Daniel."},
             Said{"\\kaiwa\\19.wav", Speaker::Hiroshi, "My name is Hiroshi."},
             Said{"\\kaiwa\\32.wav", Speaker::Bob, "Are they your father and mother?"},
             Said{"\\kaiwa\\41.wav", Speaker::Hana, "She is a junior high school student."},
             Said{"\\kaiwa2\\7.wav", Speaker::Hana, "Oh really? It is a big dog."},
             Said{"\\kaiwa2\\16.wav", Speaker::Bob, "She likes candies very much."},
             Said{"\\kaiwa2\\29.wav", Speaker::Lisa, "Hi, Mail."},
             Said{"\\kaiwa2\\45.wav", Speaker::Mail, "I cook the dinner and my father and mother are happy."},
             Said{"\\kaiwa2\\70.wav", Speaker::Hana, "You are a pig!"},
             Said{"\\kaiwa3\\2.wav", Speaker::Lisa, "Hi, Hana."},
             Said{"\\kaiwa3\\25.wav", Speaker::Bob,
                  "He is Hana's sister's friend and he is a junior high school student."},
             Said{"\\kaiwa3\\32.wav", Speaker::Hana, "Mail..., do you know... what date is it today?"},
             Said{"\\kaiwa3\\49.wav", Speaker::Mail, "We put eleven candles on that cake."},
         }) {
        const assets::Entry& e = own.at(s.file);
        EXPECT_EQ(e.kind, assets::EntryKind::English) << s.file;
        EXPECT_EQ(e.speaker, s.speaker) << s.file;
        EXPECT_EQ(e.text, s.text) << s.file;
    }
    const assets::Entry& bark = own.at("\\kaiwa2\\19.wav");
    EXPECT_EQ(bark.kind, assets::EntryKind::Sound) << "Candy barks; Bob does not say it";
    EXPECT_EQ(bark.synth, assets::Synth::Bark);
    // Recordings are numbered from 1 in script order, so the first line of a conversation is its
    // folder plus "1.wav". A line passes as a sound effect or in a character's voice; one left in
    // the narrator's voice fails.
    for (const ConversationContent& c : conversations())
        for (size_t n = 1; n <= c.lines.size(); ++n) {
            const assets::Entry& e = own.at(std::string(c.folder) + std::to_string(n) + ".wav");
            EXPECT_TRUE(e.kind == assets::EntryKind::Sound || e.speaker != assets::Speaker::Narrator)
                << e.relPath;
        }
    // kLines holds 46 lines, so 47 is the first number past its end.
    EXPECT_EQ(own.find("\\kaiwa\\47.wav"), nullptr);
}

TEST_F(ConversationAssets, TheCharactersAreTheCastAndHiroshiIsABoyOfHisOwn) {
    using art::Mood;
    struct Figure {
        const char* stem;
        int figure;
    };
    // A stem is the folder and the character's digit there, to which the mouth's digit is added:
    // \kaiwa\3 gives 31.jpg closed and 32.jpg open. The folder's digit is not the figure number,
    // for \kaiwa\3 is figure 4 while \kaiwa2\3 is figure 3.
    for (const Figure& f :
         {Figure{"\\kaiwa\\1", 1}, Figure{"\\kaiwa\\2", 2}, Figure{"\\kaiwa\\3", 4}, Figure{"\\kaiwa\\4", 5},
          Figure{"\\kaiwa\\5", art::kHiroshi}, Figure{"\\kaiwa2\\3", 3}, Figure{"\\kaiwa2\\4", 5},
          Figure{"\\kaiwa3\\1", 1}, Figure{"\\kaiwa3\\4", 5}}) {
        const assets::Entry& rest = own.at(std::string(f.stem) + "1.jpg");
        const assets::Entry& open = own.at(std::string(f.stem) + "2.jpg");
        EXPECT_EQ(rest.artKey, art::character(f.figure, Mood::Closed)) << f.stem;
        EXPECT_EQ(open.artKey, art::character(f.figure, Mood::Open)) << f.stem;
        EXPECT_EQ(rest.width, 305);
        EXPECT_EQ(rest.height, 305);
    }
    EXPECT_EQ(own.find("\\kaiwa2\\51.jpg"), nullptr) << "four characters there";
    // Pixels are compared because two different keys would not prove that the drawings differ.
    const art::Bitmap hiroshi = art::render(art::character(art::kHiroshi, Mood::Closed), 100, 100);
    for (int n = 1; n <= 5; ++n)
        EXPECT_NE(art::render(art::character(n, Mood::Closed), 100, 100).pixels, hiroshi.pixels) << n;
}

TEST_F(ConversationAssets, SceneButtonsAndPicturesAreDrawnAtTheirPlacesSizes) {
    for (const ConversationContent& c : conversations())
        for (size_t k = 0; k < 3; ++k) {
            // The same index picks the scene and its button in the layout, so both lists must keep
            // one order and have at least three entries.
            const ConversationScene& s = c.scenes[k];
            const assets::Entry& plain = own.at(std::string(s.plain));
            EXPECT_EQ(plain.artKey, sceneFace(s));
            EXPECT_EQ(plain.width, c.layout.sceneButtons[k].width);
            EXPECT_EQ(plain.height, 81);
            EXPECT_EQ(own.at(pressedPicture(s.plain)).artKey, art::pressed(sceneFace(s)));
        }
    std::set<std::string> colours;
    // All three plates get the same caption here, so their keys can differ only through the
    // colour.
    for (const ConversationScene& s : conversationNamed("かいわ2").scenes)
        colours.insert(art::button("", s.colour));
    EXPECT_EQ(colours.size(), 3u) << "three plates of three colours";

    for (const char* face :
         {"\\kaiwa2\\hana.jpg", "\\kaiwa2\\hana2.jpg", "\\kaiwa2\\pig.jpg", "\\kaiwa3\\cry.jpg"})
        EXPECT_EQ(own.at(face).width, 305) << face << " stands in a character's place";
    std::set<std::string> dogs;
    for (int k = 1; k <= 17; ++k) {
        const assets::Entry& dog = own.at("\\kaiwa2\\dog" + std::to_string(k) + ".jpg");
        EXPECT_EQ(dog.width, 273);
        EXPECT_EQ(dog.height, 257);
        dogs.insert(dog.artKey);
    }
    EXPECT_EQ(dogs.size(), 17u) << "each of Candy's frames its own";
    std::set<std::string> illustrations;
    // The numbers run 1 to 6, 101 to 108 and 201 to 210, which makes 6 + 8 + 10 = 24 pictures. A
    // drawing key used twice would leave the set smaller.
    for (int k : {1,   2,   3,   4,   5,   6,   101, 102, 103, 104, 105, 106,
                  107, 108, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210})
        illustrations.insert(own.at("\\kaiwa3\\" + std::to_string(k) + ".jpg").artKey);
    EXPECT_EQ(illustrations.size(), 24u) << "one line each";
    EXPECT_EQ(own.at("\\kaiwa3\\207.jpg").artKey, art::clockFace(2, 0)) << "at two o'clock";
}

} // namespace
} // namespace zarnavel::testing
