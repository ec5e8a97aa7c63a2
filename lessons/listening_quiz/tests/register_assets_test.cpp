// The four quizzes as the program gets them, and the asset files they load.
#include "art/keys.h"
#include "common/window.h"
#include "lessons/charts/charts_assets.h"
#include "lessons/listening_quiz/abc_word_quiz.h"
#include "lessons/listening_quiz/listening_quiz_assets.h"
#include "lessons/listening_quiz/listening_quiz_register.h"
#include "lessons/listening_quiz/tests/quiz_fixture.h"
#include "lessons/listening_quiz/tests/quiz_menus.h"

#include <set>

namespace zarnavel::testing {
namespace {

// One row per quiz: the id it is shown by, the menu expected in front after its back button, and a
// tile that the tour can press.
struct Quiz {
    const char* id;
    const char* parent;
    const char* someTile;
};
constexpr Quiz kQuizzes[] = {{"おおもじトライ", "アルファベット", "Image5"},
                             {"こもじトライ", "アルファベット", "Image5"},
                             {"abcものトライ", "アルファベット", "Image5"},
                             {"すうじトライ", "かず", "Image107"}};

/// The files of the shared pack that the quizzes load: buttons, boxes, mouths, the star and the sounds.
std::set<std::string> sharedFiles() {
    // Names are matched as whole strings, so folder, backslashes and extension must equal what a
    // quiz asks for.
    std::set<std::string> files{"\\hako\\hosi.jpg", "\\ongen\\top.wav", "\\ongen\\yes.wav", "\\ongen\\no.wav",
                                "\\ongen\\piko.wav"};
    // Each button needs two files, the plain face and the pressed one with "on" before the
    // extension: start.jpg and starton.jpg.
    for (const char* button : {"start", "stop", "reset", "tojiru", "kuchi", "mukuchi"}) {
        files.insert(std::string("\\hako\\") + button + ".jpg");
        files.insert(std::string("\\hako\\") + button + "on.jpg");
    }
    for (int n = 1; n <= 5; ++n)
        files.insert("\\hako\\hako" + std::to_string(n) + ".jpg");
    return files;
}

// The stub menus are registered beside the quizzes because the back buttons show their parent by
// id.
class QuizzesTest : public ::testing::Test {
  protected:
    QuizzesTest() {
        h.add(registerListeningQuizzes);
        h.add(registerStubMenus);
    }
    /// Presses and clicks everything a quiz has, through a right answer, a time-out and a switch.
    void tour(const Quiz& quiz) {
        h.show(quiz.id);
        h.click("Image29");
        h.press(quiz.someTile);
        h.release(quiz.someTile);
        h.advance(2000);
        h.advance(3100 + 5000);
        h.press("Image31");
        h.release("Image31");
        h.click("Image30");
        // Image32 is looked up first because the tour serves quizzes with and without it. The two
        // passes start a question after each of two successive toggle clicks, so that the files of
        // both settings are asked for.
        if (h.runtime().find(quiz.id)->window()->findControl("Image32")) {
            for (int i = 0; i < 2; ++i) {
                h.click("Image32");
                h.click("Image29");
                h.click("Image1");
                h.advance(2000);
            }
        }
        // This comes last because clicking Image28 closes the quiz.
        h.press("Image28");
        h.release("Image28");
    }
    headless::Harness h;
};

TEST_F(QuizzesTest, EachQuizEntersWithItsJingleAndReturnsToItsMenu) {
    // Four quizzes and two stub menus; registering another screen changes this number.
    EXPECT_EQ(h.runtime().screenIds().size(), 6u);
    for (const Quiz& quiz : kQuizzes) {
        SCOPED_TRACE(quiz.id);
        // Without this the sounds of the previous quiz would still be in the log, and the
        // comparison with a single entry would fail.
        h.clearLog();
        h.show(quiz.id);
        EXPECT_EQ(heard(h), (std::vector<Heard>{{"\\ongen\\top.wav", h.now()}}));
        h.click("Image28");
        EXPECT_EQ(h.front(), quiz.parent);
        EXPECT_FALSE(h.isOpen(quiz.id));
    }
}

TEST_F(QuizzesTest, EveryFileAQuizLoadsIsInThePack) {
    assets::Catalogue pack;
    addChartsAssets(pack);
    // The charts' files are already in the catalogue, so a name that both sets define differently
    // shows up here as a throw.
    ASSERT_NO_THROW(addListeningQuizAssets(pack)) << "nothing the charts add is added differently";
    std::set<std::string> shared = sharedFiles();
    for (const Quiz& quiz : kQuizzes) {
        SCOPED_TRACE(quiz.id);
        h.clearLog();
        tour(quiz);
        Strings loaded = h.picturesAsked();
        for (const std::string& file : h.played())
            loaded.push_back(file);
        // Guards the loop below, which would pass without checking anything if the tour had loaded
        // no files.
        EXPECT_GT(loaded.size(), 10u);
        for (const std::string& file : loaded)
            EXPECT_TRUE(shared.contains(file) || pack.find(file)) << file;
    }
}

TEST_F(QuizzesTest, TheToggleFaceIsThePictureModeFile) {
    assets::Catalogue pack;
    addListeningQuizAssets(pack);
    h.show("abcものトライ");
    // Stops the test on a null result, because the next line dereferences the same lookup.
    ASSERT_NE(pack.find("\\hako\\pic.jpg"), nullptr);
    EXPECT_EQ(h.picture("Image32"), "design:" + pack.find("\\hako\\pic.jpg")->artKey);
    EXPECT_EQ(pack.find("\\hako\\picon.jpg")->artKey, art::pressed(AbcWordQuiz::pictureModeFace()));
}

} // namespace
} // namespace zarnavel::testing
