// The phrase lessons' files: who says each recording, what it says, and pictures that match the screens'
// design faces.
#include "lessons/charts/charts_assets.h"
#include "lessons/phrases/classroom_commands.h"
#include "lessons/phrases/flag_commands.h"
#include "lessons/phrases/flag_game.h"
#include "lessons/phrases/greetings.h"
#include "lessons/phrases/introductions.h"
#include "lessons/phrases/phrases_assets.h"
#include "lessons/phrases/tests/phrase_fixture.h"
#include "lessons/picture/character_cast.h"
#include "lessons/picture/picture_assets.h"

#include <set>

namespace zarnavel::testing {
namespace {

using assets::Speaker;

class PhraseAssetsTest : public PhraseTest {
  protected:
    // One catalogue takes the entries of all four sources, so entry() can look up a path whichever
    // of them added it.
    PhraseAssetsTest() {
        addPhraseAssets(catalogue);
        addPictureAssets(catalogue);
        addChartsAssets(catalogue);
        addClassroomCommandFiles(catalogue);
    }
    const assets::Entry& entry(std::string_view path) const { return catalogue.at(path); }
    /// The design picture of a control of the front screen, which its file must draw the same.
    std::string design(const std::string& name) const {
        // The prefix is seven characters long. Once a file has been loaded over the design face
        // the result is empty, so a comparison with a real art key fails.
        std::string p = h.picture(name);
        return p.starts_with("design:") ? p.substr(7) : "";
    }
    assets::Catalogue catalogue;
};

TEST_F(PhraseAssetsTest, EachCharacterIntroducesItselfInItsOwnVoice) {
    // Each recording must match its character's speaker, so a character keeps one voice across its
    // four lines; the size of the set then checks that the voices differ between characters.
    std::set<Speaker> voices;
    for (int n = 1; n <= kIntroductions; ++n)
        for (int k = 1; k <= 4; ++k) {
            const assets::Entry& said = entry(introductionRecording(n, k));
            EXPECT_EQ(said.speaker, castMember(n).speaker) << n << " " << k;
            voices.insert(said.speaker);
        }
    EXPECT_EQ(voices.size(), 5u) << "five voices, one each";
    EXPECT_EQ(entry("\\syoukai\\h3.wav").text, "I'm from Nagoya, Japan.") << "the sentence whole";
    EXPECT_EQ(entry("\\syoukai\\b4.wav").text, "I like hamburgers, chicken, beef and candies.");
    EXPECT_EQ(entry("\\syoukai\\m1.wav").text, "Hello. My name is Mail.");
    EXPECT_EQ(entry("\\syoukai\\d2.wav").withinMs, 3000) << "over before the next sentence";
}

TEST_F(PhraseAssetsTest, TheGreetersSpeakInTwoDifferentVoicesAndTheNamesInThePlainOne) {
    std::set<Speaker> first, second;
    for (int k = 6; k <= 18; ++k) {
        const assets::Entry& said = entry(aisatsuRecording(k));
        // Recordings 6 to 18 are the lines of two speakers. From 6 to 10 the even numbers are the
        // first side; 10 and 11 both belong to it, so from 11 on it is the odd ones.
        bool firstSide = k == 6 || k == 8 || k == 10 || k == 11 || k == 13 || k == 15 || k == 17;
        (firstSide ? first : second).insert(said.speaker);
    }
    // ASSERT and not EXPECT: the sets' first elements are dereferenced below, which an empty set
    // does not allow.
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(*first.begin(), *second.begin());
    EXPECT_NE(*first.begin(), Speaker::Narrator);
    for (int n = 1; n <= kCastSize; ++n) {
        EXPECT_EQ(entry(aisatsuRecording(n)).speaker, Speaker::Narrator);
        EXPECT_EQ(entry(aisatsuRecording(n)).text, castMember(n).name);
    }
    EXPECT_EQ(entry("\\aisatsu\\9.wav").text, "Fine, thank you. And you?") << "the grown line whole";
    EXPECT_EQ(entry("\\aisatsu\\10.wav").text, "I'm fine, too. Thank you.");
    EXPECT_EQ(entry("\\aisatsu\\16.wav").withinMs, 800) << "over before the name";
}

TEST_F(PhraseAssetsTest, ThePlatesAndBackgroundsAreThoseTheScreenShows) {
    enter("あいさつ");
    std::set<std::string> scenes;
    for (int n = 1; n <= 4; ++n) {
        // Buttons don't follow the numbering of the times: 1, 2, 3 and 4 stand on Image3, Image6,
        // Image5 and Image4.
        std::string button = "Image" + std::to_string(n == 1 ? 3 : n == 2 ? 6 : n == 3 ? 5 : 4);
        EXPECT_EQ(design(button), entry(timePlate(n, false)).artKey);
        // The pressed plate has the plain plate's art key behind a "pressed|" prefix, so a change
        // to the plain key must reach both.
        EXPECT_EQ(entry(timePlate(n, true)).artKey, "pressed|" + entry(timePlate(n, false)).artKey);
        scenes.insert(entry(timeOfDay(n).background).artKey);
    }
    EXPECT_EQ(scenes.size(), 4u) << "four different scenes";
    EXPECT_EQ(entry("\\aisatsu\\yoru.jpg").width, 497);
    EXPECT_EQ(entry(castPicture(4, art::Mood::Open)).artKey, art::character(4, art::Mood::Open));
}

TEST_F(PhraseAssetsTest, TheIntroductionsShowTheCastAsThePortraitsDo) {
    enter("じこしょうかい");
    for (int n = 1; n <= kIntroductions; ++n) {
        EXPECT_EQ(design("Image" + std::to_string(n)), castArt(n, art::Mood::Closed));
        // Distinct art keys count here, so two of a character's three pictures drawn alike would
        // leave two in the set and fail.
        std::set<std::string> pictures;
        for (int k = 1; k <= 3; ++k) {
            const assets::Entry& picture = entry(introductionPicture(n, k));
            EXPECT_EQ(picture.width, 353);
            pictures.insert(picture.artKey);
        }
        EXPECT_EQ(pictures.size(), 3u) << n;
    }
    EXPECT_NE(catalogue.find("\\abcmono\\16.jpg"), nullptr) << "the piano";
    EXPECT_NE(catalogue.find("\\tabemono\\19.jpg"), nullptr) << "the hamburger";
}

TEST_F(PhraseAssetsTest, TheCommandButtonsShowTheCommandsQuizPictures) {
    enter("しなさい");
    for (int n = 1; n <= kCommandCount; ++n) {
        std::string button = "Image" + std::to_string(n);
        h.click(button);
        // Read after the click: the button has to keep its design face, and Image23 by then holds
        // the path of the command's picture, which leads to the catalogue entry to compare.
        EXPECT_EQ(design(button), entry(h.picture("Image23")).artKey) << n;
        EXPECT_EQ(entry(h.played().back()).text, classroomCommand(n).english);
    }
}

TEST_F(PhraseAssetsTest, TheFlagBoardsFacesAreThePicturesItShows) {
    enter("はたあげせつめい");
    for (int n = 1; n <= 14; ++n) {
        std::string button = "Image" + std::to_string(n);
        h.click(button);
        std::string shown = h.picture("Image15");
        if (shown == "\\hako\\hosi.jpg") continue; // the shared star, with its own design face
        EXPECT_EQ(design(button), entry(shown).artKey) << button;
    }
    // Recordings 1 to 16 are checked against flagCommand(), so the table and the catalogue must
    // agree; 19 and 24 lie past that range and are checked as literal text.
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(entry(flagRecording(k)).text, flagCommand(k).said());
    EXPECT_EQ(entry("\\hata\\19.wav").text, "Don't raise.");
    EXPECT_EQ(entry("\\hata\\24.wav").text, "and");
    EXPECT_EQ(entry(flagStatePicture(1)).width, 337);
}

TEST_F(PhraseAssetsTest, TheGreetingQuizPuzzlesEachCharacterAndTheFlagGamesButtonsAreItsFigure) {
    for (int n = 1; n <= kCastSize; ++n) {
        const assets::Entry& puzzled = entry(castPicture(n, art::Mood::Puzzled));
        EXPECT_EQ(puzzled.artKey, art::character(n, art::Mood::Puzzled)) << n;
        EXPECT_EQ(puzzled.width, kCastPictureSize);
    }
    enter("はたあげ");
    // Image1 opens in state 1, and each answer button wears the picture of its own state, so the
    // figure and the buttons must use the same art keys.
    EXPECT_EQ(design("Image1"), entry(flagStatePicture(1)).artKey) << "both flags down";
    for (int state = 1; state <= 4; ++state)
        EXPECT_EQ(design(FlagGame::answerButton(state)), entry(flagStatePicture(state)).artKey) << state;
}

} // namespace
} // namespace zarnavel::testing
