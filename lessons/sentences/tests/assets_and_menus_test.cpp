// The lessons as the program gets them: opened from their real course menus and back, and every file they
// load described in the pack, saying and showing what it should.
#include "art/keys.h"
#include "lessons/charts/tile_board.h"
#include "lessons/sentences/sentence_folders.h"
#include "lessons/sentences/sentence_pictures.h"
#include "lessons/sentences/sentences_assets.h"
#include "lessons/sentences/tests/transformer_fixture.h"
#include "shell/shared_assets.h"

#include <set>

namespace zarnavel::testing {
namespace {

const assets::Entry& entry(const assets::Catalogue& c, const std::string& path) {
    const assets::Entry* e = c.find(path);
    if (!e) throw std::runtime_error("no entry " + path);
    return *e;
}

TEST(SentenceLessonMenus, EachLessonOpensFromItsMenuButtonAndItsBackButtonShowsTheMenu) {
    headless::Harness h;
    h.add(registerTitleAndMenus);
    h.add(registerSentenceLessons);
    struct Route {
        const char* menu;
        const char* button;
        const char* lesson;
    };
    for (const Route& r :
         {Route{"ビーどうし", "Image3", "be1"}, Route{"ビーどうし", "Image5", "be2"},
          Route{"いっぱんどうし", "Image3", "いっぱん1"}, Route{"いっぱんどうし", "Image4", "いっぱん2"}}) {
        SCOPED_TRACE(r.lesson);
        h.show(r.menu);
        h.clearLog();
        h.click(r.button);
        ASSERT_EQ(h.front(), r.lesson);
        EXPECT_EQ(h.played(), (Strings{"\\ongen\\top.wav"}));
        EXPECT_EQ(h.words(r.lesson), (Strings{"Close", "Open", "Play"}));
        h.clearLog();
        h.click("Image33");
        EXPECT_EQ(h.front(), r.menu);
        EXPECT_FALSE(h.isOpen(r.lesson));
        EXPECT_EQ(h.words(r.lesson), (Strings{"close"}));
        EXPECT_EQ(h.played(), (Strings{"\\ongen\\title.wav"}));
    }
}

class SentenceAssets : public TransformerFixture, public ::testing::Test {
  protected:
    SentenceAssets() {
        addSharedAssets(pack);
        addSentenceAssets(pack);
    }
    assets::Catalogue pack;
};

TEST_F(SentenceAssets, EveryFileALessonLoadsIsInThePackAndItsButtonsShowThePicturesOfItsFiles) {
    for (const TransformerContent& lesson : transformerLessons()) {
        SCOPED_TRACE(lesson.id);
        enter(lesson.id);
        for (int k = 1; k <= 27; ++k) {
            sentence(k);
            for (const char* b : {"Image29", "Image30", "Image31", "Image29", "Image32"}) {
                h.press(b);
                h.release(b);
            }
            const std::string picture = numberedFile(lesson.folder, k, ".jpg");
            EXPECT_EQ("design:" + entry(pack, picture).artKey, h.picture("Image" + std::to_string(k)));
        }
        h.click("Image33");
        std::set<std::string> files(h.picturesAsked().begin(), h.picturesAsked().end());
        for (const std::string& f : h.played())
            files.insert(f);
        std::set<std::string_view> answerSounds;
        for (const AnswerSubject& subject : lesson.answers)
            answerSounds.insert({subject.yes.sound, subject.no.sound});
        for (const std::string& f : files)
            EXPECT_NE(pack.find(f), nullptr) << f;
        files.erase("\\ongen\\title.wav"); // the menu's, when the back button shows it anew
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
         }) {
        const assets::Entry& e = entry(pack, s.file);
        EXPECT_EQ(e.kind, assets::EntryKind::English) << s.file;
        EXPECT_EQ(e.text, s.text) << s.file;
        EXPECT_EQ(e.speaker, assets::Speaker::Narrator) << s.file;
    }
    EXPECT_EQ(pack.find("\\ippan-2\\92.wav"), nullptr);
    EXPECT_EQ(pack.find("\\ippan-1\\82.wav"), nullptr);
    EXPECT_EQ(pack.find("\\be-1\\82.wav"), nullptr);
}

TEST_F(SentenceAssets, PicturesAndFacesAreDrawnAtTheirFrameSizes) {
    for (const SentenceFolder& f : sentenceFolders()) {
        std::set<std::string> keys;
        for (int k = 1; k <= 27; ++k) {
            const assets::Entry& e = entry(pack, numberedFile(f.folder, k, ".jpg"));
            EXPECT_EQ(e.width, 241);
            EXPECT_EQ(e.height, 241);
            EXPECT_EQ(e.artKey, sentencePicture(f.folder, k));
            keys.insert(e.artKey);
        }
        EXPECT_EQ(keys.size(), 27u) << f.folder << ": no two sentences share a picture";
    }
    EXPECT_NE(entry(pack, "\\be-2\\19.jpg").artKey.find("clock;9;30"), std::string::npos)
        << "nine thirty shows a clock at 9:30";
    for (const TransformerButton* b : {&kQuestionButton, &kYesButton, &kNoButton, &kNegativeButton}) {
        EXPECT_EQ(entry(pack, b->plain).artKey, transformerFace(*b));
        EXPECT_EQ(entry(pack, b->pressed).artKey, art::pressed(transformerFace(*b)));
        EXPECT_EQ(entry(pack, b->plain).width, 89);
        EXPECT_EQ(entry(pack, b->plain).height, 49);
    }
}

TEST(SpokenEnglish, MendsTheSlipsAndTheSpacingOnly) {
    struct Case {
        const char* caption;
        const char* spoken;
    };
    for (const Case& c :
         {Case{"Yes,you are.", "Yes, you are."}, Case{"Do I  eat a hamburger?", "Do I eat a hamburger?"},
          Case{"That is your bird .", "That is your bird."},
          Case{"Danie doesn't l speak English.", "Daniel doesn't speak English."},
          Case{"Mai doesn't watch the movie.", "Mail doesn't watch the movie."},
          Case{"Mail watches the movie.", "Mail watches the movie."},
          Case{"I am Hana's mother.", "I am Hana's mother."}})
        EXPECT_EQ(spokenEnglish(c.caption), c.spoken) << c.caption;
}

} // namespace
} // namespace zarnavel::testing
