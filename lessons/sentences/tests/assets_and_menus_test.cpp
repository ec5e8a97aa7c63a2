// The lessons and drills as the program gets them: opened from their real course menus and back, and every
// file they load described in the pack, saying and showing what it should.
#include "art/keys.h"
#include "art/render.h"
#include "art/tests/pixels.h"
#include "lessons/charts/tile_board.h"
#include "lessons/sentences/picture_marks.h"
#include "lessons/sentences/sentence_folders.h"
#include "lessons/sentences/sentence_pictures.h"
#include "lessons/sentences/sentences_assets.h"
#include "lessons/sentences/tests/drill_fixture.h"
#include "lessons/sentences/tests/transformer_fixture.h"
#include "lessons/sentences/wh_question_lesson.h"
#include "shell/shared_assets.h"

#include <set>
#include <tuple>

namespace zarnavel::testing {
namespace {

// Each route is walked both ways in one harness: menu, lesson, menu. The log is cleared before
// each click, so the sounds and player words compared are those of that click alone.
TEST(SentenceLessonMenus, EachLessonOpensFromItsMenuButtonAndItsBackButtonShowsTheMenu) {
    headless::Harness h;
    h.add(registerTitleAndMenus);
    h.add(registerSentenceLessons);
    struct Route {
        const char* menu;
        const char* button;
        const char* lesson;
        // The back button of the transformers and wh lessons; the two drills override it with
        // Image1.
        const char* back = "Image33";
    };
    for (const Route& r :
         {Route{"ビーどうし", "Image3", "be1"}, Route{"ビーどうし", "Image5", "be2"},
          Route{"いっぱんどうし", "Image3", "いっぱん1"}, Route{"いっぱんどうし", "Image4", "いっぱん2"},
          Route{"なにどこ", "Image10", "wh1"}, Route{"なにどこ", "Image7", "wh2"},
          Route{"ビーどうし", "Image7", "yesnoトライ", "Image1"},
          Route{"いっぱんどうし", "Image9", "yesnoいっぱんトライ", "Image1"}}) {
        SCOPED_TRACE(r.lesson);
        h.show(r.menu);
        h.clearLog();
        h.click(r.button);
        ASSERT_EQ(h.front(), r.lesson);
        EXPECT_EQ(h.played(), (Strings{"\\ongen\\top.wav"}));
        // The case of the words matters: entering logs the capitalised three, while going back
        // logs the lower-case `close`, which the transformer passes to addBackButton as its
        // stopWord.
        EXPECT_EQ(h.words(r.lesson), (Strings{"Close", "Open", "Play"}));
        h.clearLog();
        h.click(r.back);
        EXPECT_EQ(h.front(), r.menu);
        EXPECT_FALSE(h.isOpen(r.lesson));
        EXPECT_EQ(h.words(r.lesson), (Strings{"close"}));
        // This sound belongs to the menu, which plays it when it is shown again.
        EXPECT_EQ(h.played(), (Strings{"\\ongen\\title.wav"}));
    }
}

// The test framework builds a new fixture for each test, so every test starts with its own freshly
// filled pack and its own harness.
class SentenceAssets : public TransformerFixture, public ::testing::Test {
  protected:
    SentenceAssets() {
        addSharedAssets(pack);
        addSentenceAssets(pack);
    }
    assets::Catalogue pack;
};

// Plays each transformer lesson through to its end, then checks the files it asked for in two
// ways: each one is in the pack, and their number is exact, so a file that is no longer loaded
// fails the test as well as one too many.
TEST_F(SentenceAssets, EveryFileALessonLoadsIsInThePackAndItsButtonsShowThePicturesOfItsFiles) {
    for (const TransformerContent& lesson : transformerLessons()) {
        SCOPED_TRACE(lesson.id);
        enter(lesson.id);
        for (int k = 1; k <= 27; ++k) {
            sentence(k);
            // The order matters: the question opens the answers, so the presses on yes and no act
            // and ask for their faces and recordings. The negative comes last because it shuts
            // them again.
            for (const char* b : {"Image29", "Image30", "Image31", "Image29", "Image32"}) {
                h.press(b);
                h.release(b);
            }
            const std::string picture = numberedFile(lesson.folder, k, ".jpg");
            // The button has its art key from the design and the large picture has its own from
            // the pack; equal keys mean that the small and the large picture of a sentence are the
            // same drawing.
            EXPECT_EQ("design:" + pack.at(picture).artKey, h.picture("Image" + std::to_string(k)));
        }
        h.click("Image33");
        std::set<std::string> files(h.picturesAsked().begin(), h.picturesAsked().end());
        for (const std::string& f : h.played())
            files.insert(f);
        // A set, so that a recording used by several answer subjects counts once, just as it does
        // in `files`.
        std::set<std::string_view> answerSounds;
        for (const AnswerSubject& subject : lesson.answers)
            answerSounds.insert({subject.yes.sound, subject.no.sound});
        for (const std::string& f : files)
            EXPECT_NE(pack.find(f), nullptr) << f;
        // Taken out after the pack check, so this file too must be in the pack but does not
        // disturb the count below.
        files.erase("\\ongen\\title.wav"); // the menu's, when the back button shows it anew
        // The 81 are three forms of 27 sentences, the 8 are four buttons with a plain and a
        // pressed face. The fixed part is 117, so a lesson with 10 different answer recordings
        // must load 127 files.
        EXPECT_EQ(files.size(), 27 + 81 + 8 + 1 + answerSounds.size())
            << "27 pictures and 81 sentences, 8 faces, the pressed back and the short answers";
    }
}

TEST_F(SentenceAssets, RecordingsSayTheIntendedEnglishInThePlainVoice) {
    struct Said {
        const char* file;
        const char* text;
    };
    for (const Said& s : {
             Said{"\\be-1\\1.wav", "I am Hana."},
             Said{"\\be-1\\28.wav", "Am I Hana?"},
             Said{"\\be-1\\81.wav", "My name is not Hana."},
             Said{"\\be-2\\11.wav", "That is your bird."},
             Said{"\\be-2\\82.wav", "Yes, you are."},
             Said{"\\be-2\\93.wav", "No, they are not."},
             Said{"\\ippan-1\\35.wav", "Do I eat a hamburger?"},
             Said{"\\ippan-1\\24.wav", "They go to junior high school."},
             Said{"\\ippan-1\\51.wav", "Do they go to junior high school?"},
             Said{"\\ippan-1\\78.wav", "They don't go to junior high school."},
             Said{"\\ippan-2\\60.wav", "Daniel doesn't like playing baseball."},
             Said{"\\ippan-2\\61.wav", "Daniel doesn't speak English."},
             Said{"\\ippan-2\\64.wav", "Mail doesn't watch the movie."},
             Said{"\\ippan-2\\82.wav", "Yes, you do."},
             Said{"\\ippan-2\\91.wav", "No, she doesn't."},
             Said{"\\wh-1\\1.wav", "What is this?"},
             Said{"\\wh-1\\18.wav", "Where do you play soccer?"},
             Said{"\\wh-1\\19.wav", "Where do you go?"},
             Said{"\\wh-1\\27.wav", "It is an apple."},
             Said{"\\wh-1\\52.wav", "She cooks every day."},
             Said{"\\wh-2\\7.wav", "Who studies English?"},
             Said{"\\wh-2\\17.wav", "Which do you like, soccer or baseball?"},
             Said{"\\wh-2\\50.wav", "They are nine candies."},
             Said{"\\betry\\1.wav", "Are you Bob?"},
             Said{"\\betry\\n27.wav", "They are three tigers."},
             Said{"\\ysippan\\3.wav", "Do they go to junior high school?"},
             Said{"\\ysippan\\n16.wav", "They like cats."},
         }) {
        const assets::Entry& e = pack.at(s.file);
        EXPECT_EQ(e.kind, assets::EntryKind::English) << s.file;
        EXPECT_EQ(e.text, s.text) << s.file;
        EXPECT_EQ(e.speaker, assets::Speaker::Narrator) << s.file;
    }
    EXPECT_EQ(pack.find("\\ippan-2\\92.wav"), nullptr);
    EXPECT_EQ(pack.find("\\ippan-1\\82.wav"), nullptr);
    EXPECT_EQ(pack.find("\\be-1\\82.wav"), nullptr);
    // The `n` recordings exist for some drill items and not for others; 29 and 53 are one past the
    // 28 drill items and the 2 x 26 wh files.
    for (const char* none : {"\\betry\\n14.wav", "\\ysippan\\n1.wav", "\\betry\\29.wav", "\\wh-1\\53.wav"})
        EXPECT_EQ(pack.find(none), nullptr) << none;
    // The drills' short answers are the transformers' recordings, saying each caption.
    for (const YesNoDrill& d : yesNoDrills())
        for (const DrillAnswer& a : d.answers)
            EXPECT_EQ(pack.at(std::string(a.sound)).text, spokenEnglish(a.caption)) << a.sound;
}

// The sizes are those of the design's frames: 241 by 241 for Image28, 89 by 49 for the transformer
// buttons.
TEST_F(SentenceAssets, PicturesAndFacesAreDrawnAtTheirFrameSizes) {
    for (const SentenceFolder& f : sentenceFolders()) {
        // Begun anew for each folder, so pictures must differ within a folder but may recur in
        // another.
        std::set<std::string> keys;
        for (int k = 1; k <= 27; ++k) {
            const assets::Entry& e = pack.at(numberedFile(f.folder, k, ".jpg"));
            EXPECT_EQ(e.width, 241);
            EXPECT_EQ(e.height, 241);
            EXPECT_EQ(e.artKey, sentencePicture(f.folder, k));
            keys.insert(e.artKey);
        }
        EXPECT_EQ(keys.size(), 27u) << f.folder << ": no two sentences share a picture";
    }
    // In the clock figure the hour comes first and then the minute.
    EXPECT_NE(pack.at("\\be-2\\19.jpg").artKey.find("clock;9;30"), std::string::npos)
        << "nine thirty shows a clock at 9:30";
    for (const TransformerButton* b : {&kQuestionButton, &kYesButton, &kNoButton, &kNegativeButton}) {
        // The plain file has the same key as the design-time face, so a step that loads it gives
        // back the look the button had on entry.
        EXPECT_EQ(pack.at(b->plain).artKey, transformerFace(*b));
        EXPECT_EQ(pack.at(b->pressed).artKey, transformerPressedFace(*b));
        EXPECT_EQ(pack.at(b->plain).width, 89);
        EXPECT_EQ(pack.at(b->plain).height, 49);
    }
}

// While the answers are shut, はい and いいえ do nothing: their closed faces are their plain faces dimmed, on
// the screen's white round the same rounded shape, as at entry where they do nothing either.
TEST_F(SentenceAssets, TheClosedAnswerFacesAreThePlainFacesDimmedOnTheScreensWhite) {
    // Sorts the pixels of the plain face into white surround and coloured face, then looks at the
    // same places in the closed face. Pixels between the two, such as blended edges, are left out
    // of both counts.
    constexpr int kWidth = 89, kHeight = 49;
    auto white = [](const art::testing::Pixel& p) { return p.r >= 245 && p.g >= 245 && p.b >= 245; };
    // The sum of the three channels, 0 to 765; the limits below are written as 3 times a channel
    // average.
    auto lightness = [](const art::testing::Pixel& p) { return p.r + p.g + p.b; };
    for (const TransformerButton* b : {&kYesButton, &kNoButton}) {
        SCOPED_TRACE(b->pressed);
        const art::Bitmap plain = art::render(pack.at(b->plain).artKey, kWidth, kHeight),
                          closed = art::render(pack.at(b->pressed).artKey, kWidth, kHeight);
        int round = 0, keptRound = 0, face = 0, keptFace = 0, lighter = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const art::testing::Pixel p = art::testing::at(plain, x, y),
                                          c = art::testing::at(closed, x, y);
                if (white(p)) {
                    // `round` counts the white pixels of the plain face and keptRound those still
                    // white when closed.
                    ++round;
                    keptRound += white(c);
                } else if (lightness(p) < 3 * 200) {
                    // The base colour of はい, 255 + 200 + 30 = 485, is under the limit of 600, and
                    // so is that of いいえ, 280, so both count as face.
                    ++face;
                    keptFace += !white(c);
                    // Lighter by at least 30 a channel on average: a pixel with sum 485 must reach
                    // 575 or more.
                    lighter += lightness(c) >= lightness(p) + 3 * 30;
                }
            }
        // These two counts must not be 0, or the comparisons below would hold with nothing
        // compared. The face has to fill more than a quarter of the 4361 pixels, that is over
        // 1090.
        ASSERT_GT(round, 0) << "white round the plain face's rounded corners";
        ASSERT_GT(face, kWidth * kHeight / 4);
        // The surround must stay white to the last pixel, while the face has some slack: of 2000
        // face pixels 1980 must stay coloured and 1800 must be lighter.
        EXPECT_EQ(keptRound, round) << "the screen's white round it";
        EXPECT_GE(keptFace, face * 99 / 100) << "its rounded shape";
        EXPECT_GE(lighter, face * 9 / 10) << "dimmed";
    }
}

// The wh lessons all run in the fixture's harness, whose log gathers up and is checked at the end;
// each drill runs in a fixture of its own and is checked before the next one starts.
TEST_F(SentenceAssets, EveryFileTheWhLessonsAndTheDrillsLoadIsInThePack) {
    for (const WhLesson& l : whLessons()) {
        h.show(l.id);
        for (int k = 1; k <= kWhQuestions; ++k) {
            h.click("Image" + std::to_string(k));
            // Pressed on every question, so that the files this button loads are asked for as well
            // as those of the question.
            h.press("Image29");
            h.release("Image29");
        }
        h.click("Image33");
    }
    for (const YesNoDrill& d : yesNoDrills()) {
        DrillFixture f(d.id);
        for (int n = 1; n <= YesNoAnswerDrill::kItems; ++n) {
            f.start(n);
            // The right answer is taken for each item here; the loop after it clicks every answer
            // label, so that each of them is used at least once.
            f.choose(f.item(n).rightAnswer);
            f.h.advance(8000);
        }
        for (const DrillAnswer& a : d.answers)
            f.h.click(std::string(a.label));
        f.h.advance(10000);
        // Image1 comes last because it is the drill's back button, after which the other buttons
        // are gone from view.
        for (const char* b : {"Image2", "Image3", "Image5", "Image5", "Image1"}) {
            f.h.press(b);
            f.h.release(b);
        }
        for (const std::string& file : f.h.picturesAsked())
            EXPECT_NE(pack.find(file), nullptr) << file;
        for (const std::string& file : f.played())
            EXPECT_NE(pack.find(file), nullptr) << file;
    }
    for (const std::string& file : h.picturesAsked())
        EXPECT_NE(pack.find(file), nullptr) << file;
    for (const std::string& file : h.played())
        EXPECT_NE(pack.find(file), nullptr) << file;
}

TEST_F(SentenceAssets, WhAndDrillPicturesAreDrawnAtTheirFrameSizesAndNoTwoOfAFolderAlike) {
    // The wh folders hold 26 question pictures and 26 answer pictures, 52 in all; the drill
    // folders hold one picture for each of 28 items.
    for (auto [folder, files, size] : {std::tuple{"\\wh-1\\", 52, 241},
                                       {"\\wh-2\\", 52, 241},
                                       {"\\betry\\", 28, 273},
                                       {"\\ysippan\\", 28, 273}}) {
        std::set<std::string> keys;
        for (int n = 1; n <= files; ++n) {
            const assets::Entry& e = pack.at(numberedFile(folder, n, ".jpg"));
            EXPECT_EQ(e.width, size);
            EXPECT_EQ(e.height, size);
            EXPECT_EQ(e.artKey, sentencePicture(folder, n));
            // Searching backwards from position 0 can find the text at the very start only, so
            // this asks that the key begins with `scene|`.
            EXPECT_EQ(e.artKey.rfind("scene|", 0), 0u) << "figures, no written English";
            keys.insert(e.artKey);
        }
        EXPECT_EQ(keys.size(), static_cast<size_t>(files)) << folder;
    }
    const std::string plain = WhQuestionLesson::kAnswerFace;
    // The pressed face must be derived from the same art as the plain one, so a change to
    // whAnswerFace() reaches both.
    EXPECT_EQ(pack.at(plain).artKey, whAnswerFace());
    EXPECT_EQ(pack.at(WhQuestionLesson::kAnswerFacePressed).artKey, art::pressed(whAnswerFace()));
    EXPECT_EQ(pack.at(plain).width, 153);
    EXPECT_EQ(pack.at(plain).height, 57);
}

TEST_F(SentenceAssets, APictureShowsWhatIsTrueWithTheCharacterARoleItemAnswersAs) {
    auto shows = [&](std::string_view folder, int n, const std::string& figure) {
        return pack.at(numberedFile(folder, n, ".jpg")).artKey.find(figure) != std::string::npos;
    };
    EXPECT_TRUE(shows("\\wh-1\\", 1, "emoji;🍎;1"));
    EXPECT_TRUE(shows("\\wh-2\\", 11, "emoji;🍬;5"));
    EXPECT_TRUE(shows("\\wh-2\\", 52, "price;600"));
    EXPECT_TRUE(shows("\\betry\\", 17, "emoji;🍅;1"));
    EXPECT_TRUE(shows("\\betry\\", 27, "emoji;🐅;3"));
    EXPECT_TRUE(shows("\\betry\\", 7, "clock;11;0"));
    EXPECT_TRUE(shows("\\betry\\", 21, "price;100"));
    EXPECT_TRUE(shows("\\ysippan\\", 16, marks::cats().field));
    // The name in a role hint, and the cast number of its figure.
    const std::vector<std::pair<std::string, int>> cast{
        {"メール", 1}, {"ボブ", 2}, {"リサ", 3}, {"ダニエル", 4}, {"はな", 5}};
    // Counts the hints that matched, because a hint that fits no name is passed over without a
    // check.
    int roleItems = 0;
    for (const YesNoDrill& d : yesNoDrills())
        for (int n = 1; n <= YesNoAnswerDrill::kItems; ++n) {
            std::string_view hint = (*d.items)[static_cast<size_t>(n - 1)].roleHint;
            for (const auto& [name, number] : cast) {
                // The comma before the name and the に after it mark the role, so a name elsewhere
                // in the hint does not count. A hint with 、ボブに must have cast figure 2 in its
                // picture.
                if (hint.find("、" + name + "に") == std::string_view::npos) continue;
                ++roleItems;
                EXPECT_TRUE(shows(d.folder, n, "cast;" + std::to_string(number))) << d.id << " " << n;
            }
        }
    // The total over both drills, 17. A reworded hint that no longer fits the pattern lowers it
    // and fails here, where the loop would have let it go by.
    EXPECT_EQ(roleItems, 4 + 13) << "every hint names one of the cast";
}

// One caption for each repair: a space put in after a comma, a double space made single, a space
// before the full stop removed, both ends trimmed. The last three must come back unchanged,
// apostrophes included. The recordings test relies on this to compare captions with spoken texts.
TEST(SpokenEnglish, MendsTheSpacingOnly) {
    struct Case {
        const char* caption;
        const char* spoken;
    };
    for (const Case& c :
         {Case{"Yes,you are.", "Yes, you are."}, Case{"Do I  eat a hamburger?", "Do I eat a hamburger?"},
          Case{"That is your bird .", "That is your bird."}, Case{" Oh really? ", "Oh really?"},
          Case{"Daniel doesn't speak English.", "Daniel doesn't speak English."},
          Case{"Mail watches the movie.", "Mail watches the movie."},
          Case{"I am Hana's mother.", "I am Hana's mother."}})
        EXPECT_EQ(spokenEnglish(c.caption), c.spoken) << c.caption;
}

} // namespace
} // namespace zarnavel::testing
