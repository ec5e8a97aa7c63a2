// The question scenes' files: who says each recording, and pictures that match the scenes' design.
#include "lessons/charts/charts_assets.h"
#include "lessons/picture/clock_times.h"
#include "lessons/picture/colour_words.h"
#include "lessons/picture/picture_assets.h"
#include "lessons/picture/scene_things.h"
#include "lessons/picture/tests/scene_fixture.h"

#include <set>

namespace zarnavel::testing {
namespace {

using assets::Speaker;

// Keeps a catalogue of its own beside the harness, so most data can be compared without a scene; a
// test that calls design must call enter first, because that picture is read from the shown
// screen.
class SceneAssetsTest : public SceneTest {
  protected:
    SceneAssetsTest() {
        addPictureAssets(catalogue);
        addChartsAssets(catalogue);
    }
    const assets::Entry& entry(const std::string& path) const {
        const assets::Entry* found = catalogue.find(path);
        // Throws instead of returning null, so a missing path fails the test by name and callers
        // can read the entry unchecked.
        if (!found) throw std::logic_error("not catalogued: " + path);
        return *found;
    }
    /// The design picture of a control, which the catalogue must draw the same.
    std::string design(const std::string& name) const {
        std::string p = harness.picture(name);
        // Drops the seven characters of the prefix; a control whose picture was replaced by a file
        // gives an empty string, which cannot pass for a design key.
        return p.starts_with("design:") ? p.substr(7) : "";
    }
    assets::Catalogue catalogue;
};

TEST_F(SceneAssetsTest, AskersAndAnswerersSpeakInTheirOwnVoices) {
    struct Scene {
        const char* id;
        const char* question;
        const char* answer;
        Speaker asker, answerer;
        const char* said;
    };
    for (const Scene& s : {Scene{"これなに", "\\korenani\\korenani.wav", "\\korenani\\itisa.wav",
                                 Speaker::Bob, Speaker::Mail, "What's this?"},
                           Scene{"なにいろ", "\\korenani\\naniiro.wav", "\\korenani\\itis.wav", Speaker::Bob,
                                 Speaker::Mail, "What color is this?"},
                           Scene{"じかん", "\\jikan\\what.wav", "\\jikan\\8.wav", Speaker::Hana,
                                 Speaker::Daniel, "What time is it?"}}) {
        SCOPED_TRACE(s.id);
        EXPECT_EQ(entry(s.question).speaker, s.asker);
        EXPECT_EQ(entry(s.question).text, s.said) << "the recording says the intended English";
        EXPECT_EQ(entry(s.answer).speaker, s.answerer);
        EXPECT_NE(s.asker, s.answerer);
    }
    // Number 8 is seven oh five here and art::clockFace(7, 5) in the clocks test below; recording
    // and picture share the number and must change together.
    EXPECT_EQ(entry("\\jikan\\8.wav").text, "It's seven oh five.");
    EXPECT_EQ(entry("\\jikan\\1.wav").text, "It's three thirty.");
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(entry("\\jikan\\" + std::to_string(k) + ".wav").speaker, Speaker::Daniel);
}

TEST_F(SceneAssetsTest, TheOpenersEndBeforeTheWordThatFollowsThem) {
    EXPECT_EQ(entry("\\korenani\\itisa.wav").text, "It's a");
    EXPECT_EQ(entry("\\korenani\\itis.wav").text, "It's");
    // In なにいろ the answer comes 2500 ms after the click and the colour word at 2880 ms, so an
    // opener longer than these 380 ms would run into the word.
    for (const char* opener : {"\\korenani\\itisa.wav", "\\korenani\\itis.wav"})
        EXPECT_EQ(entry(opener).withinMs, 380) << opener;
}

TEST_F(SceneAssetsTest, EveryCastMemberHasBothFacesAndTheScenesStartWithThem) {
    for (int n = 1; n <= kCastSize; ++n)
        for (art::Mood mood : {art::Mood::Closed, art::Mood::Open}) {
            const assets::Entry& picture = entry(castPicture(n, mood));
            EXPECT_EQ(picture.artKey, art::character(n, mood));
            EXPECT_EQ(picture.width, kCastPictureSize);
        }
    // The loop looks up only the closed and open pictures; the puzzled one is compared as a path,
    // for number 3.
    EXPECT_EQ(castPicture(3, art::Mood::Puzzled), "\\aisatsu\\3q.jpg");
    EXPECT_EQ(castMember(4).name, "Daniel");

    struct Faces {
        const char* id;
        int asker, answerer;
    };
    // The numbers are cast numbers: in じかん 5 asks and 4 answers, and 4 is Daniel, as in the
    // speaker table of the first test.
    for (Faces f : {Faces{"これなに", 2, 1}, Faces{"なにいろ", 2, 1}, Faces{"じかん", 5, 4}}) {
        SCOPED_TRACE(f.id);
        enter(f.id);
        // The design holds the same drawing as the closed-mouth file, so a face that goes back to
        // the file after talking looks as it did at the start.
        EXPECT_EQ(design("Image20"), entry(castPicture(f.asker, art::Mood::Closed)).artKey);
        EXPECT_EQ(design("Image21"), entry(castPicture(f.answerer, art::Mood::Closed)).artKey);
    }
}

TEST_F(SceneAssetsTest, TheThingsAreTheirOwnersFilesUnderTheSameNumbers) {
    enter("なにいろ");
    for (int k = 1; k <= 18; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(entry(sceneThingWord(k)).text, sceneThing(k).word) << "the recording says the thing";
        EXPECT_EQ(entry(sceneThingPicture(k)).artKey, sceneThingArt(k));
        // File and design are both held to sceneThingArt(k), so a reset that loads the file gives
        // the drawing the button started with.
        EXPECT_EQ(design(item(k)), sceneThingArt(k)) << "a button starts as the reset leaves it";
        EXPECT_EQ(colourWord(sceneColour(k).name).said, sceneColour(k).name);
        EXPECT_EQ(entry(sceneColourWord(k)).speaker, Speaker::Narrator);
    }
}

TEST_F(SceneAssetsTest, TheClocksAreTheSameDrawingAsTheirButtons) {
    enter("じかん");
    EXPECT_EQ(design("Image22"), entry("\\jikan\\time.jpg").artKey);
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(design(item(k)), entry("\\jikan\\" + std::to_string(k) + ".jpg").artKey) << k;
    EXPECT_EQ(entry("\\jikan\\8.jpg").artKey, art::clockFace(7, 5));
    EXPECT_EQ(entry("\\jikan\\16.jpg").artKey, art::clockFace(12, 0));
    // A set keeps equal keys once, so two frames sharing a drawing would leave fewer than seven.
    std::set<std::string> spin;
    for (int frame = 1; frame <= 6; ++frame)
        spin.insert(entry("\\jikan\\time" + std::to_string(frame) + ".jpg").artKey);
    spin.insert(entry("\\jikan\\time.jpg").artKey);
    EXPECT_EQ(spin.size(), 7u) << "six whirling frames and the face without hands, all different";
}

} // namespace
} // namespace zarnavel::testing
