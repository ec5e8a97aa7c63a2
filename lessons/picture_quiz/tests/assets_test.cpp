// The quizzes' files: every one they load is in the pack, and the commands' folder, described here, says and
// shows what the quiz asks and its tiles show.
#include "lessons/picture_quiz/tests/picture_quiz_fixture.h"

#include "lessons/phrases/classroom_commands.h"
#include "lessons/phrases/phrases_assets.h"
#include "lessons/picture/picture_assets.h"
#include "lessons/picture_quiz/picture_quiz_assets.h"
#include "shell/shared_assets.h"

#include <set>

namespace zarnavel::testing {
namespace {

// The pack joins the quizzes' own files with the shared, picture and phrase ones, so a file that a
// quiz loads may come from any of the four.
class QuizAssetsTest : public PictureQuizTest {
  protected:
    QuizAssetsTest() {
        addSharedAssets(pack);
        addPictureAssets(pack);
        addPhraseAssets(pack);
        addPictureQuizAssets(pack);
    }
    const assets::Entry& entry(const std::string& path) const {
        const assets::Entry* e = pack.find(path);
        // Throwing names the missing path in the failure, where a null pointer would be
        // dereferenced below.
        if (!e) throw std::runtime_error("no entry " + path);
        return *e;
    }
    assets::Catalogue pack;
};

TEST_F(QuizAssetsTest, EveryFileAQuizLoadsIsInThePack) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.id);
        enter(m);
        for (int k = 1; k <= m.items; ++k) {
            start(m, k);
            // Odd items are answered on their own tile and even ones on Image1, which is wrong for
            // them, so the files of both kinds of feedback are asked for.
            h.click(k % 2 ? tileOf(m, k) : "Image1");
            h.advance(2200);
        }
        // Image32 is pressed on both sides of Start, Stop and Reset, and Image28 comes last, just
        // before the next quiz is entered.
        for (const char* b : {"Image32", "Image29", "Image30", "Image31", "Image32", "Image28"}) {
            if (!h.runtime().front()->window()->findControl(b)) continue; // the clock quiz has no Stop
            h.press(b);
            h.release(b);
        }
        std::set<std::string> files(h.picturesAsked().begin(), h.picturesAsked().end());
        for (const std::string& f : h.played())
            files.insert(f);
        // A floor against an empty log: with 24 items at least 25 different files must be seen, or
        // the loop below would prove little.
        EXPECT_GT(files.size(), static_cast<size_t>(m.items));
        for (const std::string& f : files)
            EXPECT_NE(pack.find(f), nullptr) << f;
    }
}

TEST_F(QuizAssetsTest, EachCommandsFileSaysTheCommandAndShowsItsTile) {
    enter(kMembers[5]);
    for (int n = 1; n <= kCommandCount; ++n) {
        const std::string file = "\\sinasai\\" + std::to_string(n);
        EXPECT_EQ(entry(file + ".wav").text, classroomCommand(n).english);
        // The harness puts "design:" before a drawn picture's key, while the catalogue holds the
        // key alone.
        EXPECT_EQ("design:" + entry(file + ".jpg").artKey, h.picture("Image" + std::to_string(n)));
    }
    EXPECT_EQ(entry("\\sinasai\\8.wav").text, "Raise your both hands.");
}

TEST_F(QuizAssetsTest, APromptSaysItsCaptionWithTheSpacingOfSpeech) {
    struct Row {
        int member, item;
        const char* caption;
        const char* said;
    };
    // Reply 21 is the row where the two differ: its caption has no space after the comma, the text
    // of its recording has one.
    for (const Row& r : {Row{2, 24, "coffee", "coffee"}, Row{4, 14, "I don't know.", "I don't know."},
                         Row{4, 21, "I think so,too.", "I think so, too."},
                         Row{6, 8, "It's seven oh five.", "It's seven oh five."}}) {
        const Member& m = kMembers[r.member];
        SCOPED_TRACE(m.id);
        enter(m);
        start(m, r.item);
        EXPECT_EQ(h.caption("Label1"), r.caption);
        ASSERT_EQ(h.played().size(), 1u);
        EXPECT_EQ(entry(h.played().front()).text, r.said);
    }
}

} // namespace
} // namespace zarnavel::testing
