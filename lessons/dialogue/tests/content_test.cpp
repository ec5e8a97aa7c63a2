// The four quizzes' parameters, looks and contents as stored, and the files of their folders: what each
// recording says, in whose voice, and what each picture shows.
#include "art/calendar_keys.h"
#include "art/scene_keys.h"
#include "lessons/dialogue/choice_pictures.h"
#include "lessons/dialogue/tests/cast_figures.h"
#include "lessons/dialogue/tests/choice_fixture.h"
#include "shell/shared_assets.h"

#include <set>

namespace zarnavel::testing {
namespace {

// Holds the stored quizzes against literal tables, then checks the recordings and pictures made
// for them. The tests of parameters and texts read the stored data directly, the test of looks
// enters each quiz in the harness to read its controls, and the tests of files look up paths in a
// catalogue, one of them after playing whole games. Questions and answers are numbered from 1 in
// the tables and paths but stored from 0, hence the n - 1 and a - 1 at each lookup.
TEST(ChoiceQuizContent, EachQuizHasItsParameters) {
    struct Row {
        const char* id;
        const char* parent;
        const char* folder;
        const char* piece;
        int questions, choices, reader, pause, points, fullMarks;
    };
    const Row rows[] = {
        {"しつもん", "ビーどうし", "\\situmon\\", "\\situmon\\q", 9, 4, 5000, 3000, 11, 99},
        {"しつもん2", "いっぱんどうし", "\\situmon2\\", "\\situmon2\\q", 9, 4, 5000, 3000, 11, 99},
        {"しつもん3", "なにどこ", "\\situmon3\\", "\\situmon3\\q", 9, 4, 5000, 3000, 11, 99},
        {"whこたえる", "なにどこ", "\\whkotaeru\\", "\\whkotaeru\\q", 15, 3, 3500, 3000, 7, 105},
    };
    // This has to stop the test on a mismatch, because the loop below indexes the quizzes by row
    // and would read past the end of a shorter list.
    ASSERT_EQ(choiceQuizzes().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        // Rows and quizzes are paired by position, so the order in which the quizzes are stored is
        // checked too.
        const ChoiceQuizConfig& q = choiceQuizzes()[i];
        SCOPED_TRACE(r.id);
        EXPECT_EQ(q.id, r.id);
        EXPECT_EQ(q.parent, r.parent);
        EXPECT_EQ(q.folder, r.folder);
        EXPECT_EQ(q.questionPiece, r.piece);
        EXPECT_EQ(q.questionCount(), r.questions);
        EXPECT_EQ(q.choices, r.choices);
        EXPECT_EQ(q.readerInterval, r.reader);
        EXPECT_EQ(q.pauseInterval, r.pause);
        EXPECT_EQ(q.points, r.points);
        EXPECT_EQ(q.fullMarks, r.fullMarks);
        // Nine right answers at 11 points make 99 and fifteen at 7 make 105, so a perfect game
        // never adds up to 100 by itself and is known by fullMarks instead. One wrong answer
        // leaves 88 or 98, short of that mark.
        EXPECT_EQ(q.points * r.questions, r.fullMarks) << "only a game all right makes 100";
        EXPECT_EQ(q.cells.size(), static_cast<size_t>(r.questions));
        for (const ChoiceQuestion& question : q.questions) {
            EXPECT_FALSE(question.question.english.empty());
            EXPECT_FALSE(question.question.japanese.empty());
            // The loop covers every answer slot, not just those in use. A slot must be filled up
            // to the quiz's number of choices and empty beyond it, in both languages: with three
            // choices, slot 4 has to be blank.
            for (int a = 1; a <= kMostChoices; ++a) {
                const ChoiceText& t = question.answers[static_cast<size_t>(a - 1)];
                EXPECT_EQ(t.english.empty(), a > r.choices) << question.question.english << " " << a;
                EXPECT_EQ(t.japanese.empty(), a > r.choices) << question.question.english << " " << a;
            }
        }
    }
}

TEST(ChoiceQuizContent, ASampleOfRowsStandsExactlyAsStored) {
    struct Row {
        const char* quiz;
        int n, a; // a 0: the question
        const char* english;
        const char* japanese;
    };
    // Texts are compared exactly, with their spacing and full-width marks. The English has no
    // space after a comma here, unlike the recordings' texts in the test of what is said.
    for (const Row& r : {
             Row{"しつもん", 1, 0, "Is this Hana's bag?", "これは、はなのかばんですか。"},
             Row{"しつもん", 1, 1, "No,it is not. It is Hana's sister's bag.",
                 "いいえちがいます。　それは、はなの　おねえさんのかばんです。"},
             Row{"しつもん", 4, 3, "Yes,it is.", "はい、そうです。"},
             Row{"しつもん", 7, 3, "No,she is not. She is a junior high school student.",
                 "いいえ、ちがいます。　かのじょは、ちゅうがくせいです。"},
             Row{"しつもん", 8, 3, "No,he is not. He is a police.",
                 "いいえ、ちがいます。　かれは、けいさつかんです。"},
             Row{"しつもん", 9, 4, "Yes,he is. He is an English teacher.",
                 "はい、そうです。　かれは、えいごのせんせいです。"},
             Row{"しつもん2", 4, 2, "No,she doesn't. She likes music.",
                 "いいえ、すきではありません。かのじょは、おんがくがすきです。"},
             Row{"しつもん2", 4, 3, "Yes,she does. She likes cooking,too.",
                 "はい、すきです。かのじょは、りょうりもすきです。"},
             Row{"しつもん2", 9, 0, "Does Bob swim with Hana's sister?",
                 "ボブは、はなのおねえさんといっっしょにおよぎますか。"},
             Row{"しつもん2", 7, 1, "No,he doesn't.", "いいえ、すきではありません。"},
             Row{"しつもん3", 1, 1, "She is from Cairns. There are many mountains.",
                 "かのじょは、ケアンズしゅっしんです。たくさんのやまがあります。"},
             Row{"しつもん3", 8, 0, "How many candles is Hana's birthday cake?",
                 "はなのたんじょうケーキは、いくつろうそくがありますか。"},
             Row{"しつもん3", 9, 4, "Daniel does.", "ダニエルです。"},
             Row{"whこたえる", 11, 1, "He goes to school by walk.", "かれは、あるいてがっこうにいきます。"},
             Row{"whこたえる", 14, 1, "Daniel does.", "ダニエル、がします。"},
             Row{"whこたえる", 15, 0, "How many candies do you have?",
                 "あなたは、いくつのキャンディーをもっていますか。"},
             Row{"whこたえる", 15, 1, "I have three candies.",
                 "わたしは、３つのキャンディーをもっています。"},
             Row{"whこたえる", 15, 3, "I have eleven candies.",
                 "わたしは、１１このキャンディーをもっています。"},
         }) {
        SCOPED_TRACE(std::string(r.quiz) + " " + std::to_string(r.n) + " " + std::to_string(r.a));
        const ChoiceQuestion& q = quizNamed(r.quiz).questions[static_cast<size_t>(r.n - 1)];
        // Row {"しつもん2", 4, 3} reads questions[3].answers[2]. An a of 0 has to be caught first,
        // since a - 1 would otherwise wrap round to a huge index.
        const ChoiceText& t = r.a == 0 ? q.question : q.answers[static_cast<size_t>(r.a - 1)];
        EXPECT_EQ(t.english, r.english);
        EXPECT_EQ(t.japanese, r.japanese);
    }
}

TEST(ChoiceQuizContent, EachScreenHasItsOwnLook) {
    struct Row {
        const char* quiz;
        const char* control;
        Rect rect;
        // Zero marks a row whose type size is not checked, as for the pictures.
        double points;
    };
    ChoiceFixture f;
    for (const Row& r : {
             Row{"しつもん", "Label1", {112, 328, 737, 57}, 36},
             Row{"しつもん", "Label8", {232, 40, 601, 369}, 249.75},
             Row{"しつもん", "Label6", {120, 688, 833, 41}, 27.75},
             Row{"しつもん", "Image4", {320, 24, 297, 297}, 0},
             Row{"しつもん", "Image5", {40, 400, 57, 57}, 0},
             Row{"しつもん", "Label2", {104, 400, 753, 33}, 18},
             Row{"しつもん2", "Label8", {232, 40, 617, 369}, 249.75},
             Row{"しつもん2", "Label1", {112, 328, 737, 57}, 36},
             Row{"しつもん3", "Label1", {16, 328, 977, 57}, 36},
             Row{"しつもん3", "Label8", {232, 40, 601, 369}, 249.75},
             Row{"whこたえる", "Image4", {320, 32, 297, 297}, 0},
             Row{"whこたえる", "Label8", {232, 32, 617, 369}, 249.75},
             Row{"whこたえる", "Label1", {72, 352, 929, 65}, 48},
             Row{"whこたえる", "Image5", {40, 424, 57, 57}, 0},
             Row{"whこたえる", "Label2", {120, 432, 833, 33}, 18},
             Row{"whこたえる", "Label5", {120, 664, 833, 57}, 36},
         }) {
        SCOPED_TRACE(std::string(r.quiz) + " " + r.control);
        // Each row enters its quiz afresh, so rows can be added or reordered without regard to the
        // screen the row before left showing.
        f.enter(r.quiz);
        EXPECT_EQ(f.h.rect(r.control), r.rect);
        if (r.points > 0) {
            EXPECT_EQ(f.h.control(r.control).font().points, r.points);
        }
    }
    f.enter("whこたえる");
    EXPECT_EQ(f.h.control("Label3").align(), Align::Center);
    // A quiz with three choices must not create the fourth choice's label at all; the harness
    // reports a name that is not on the screen by throwing.
    EXPECT_THROW(f.h.control("Label6"), std::logic_error) << "three choice labels";
    f.enter("しつもん");
    EXPECT_EQ(f.h.control("Label3").align(), Align::Left);
    EXPECT_EQ(f.h.control("Label14").caption(), "No.7");
    // The parentheses round the Rect are needed: the macro would otherwise take the commas inside
    // the braces as separators between its own arguments.
    EXPECT_EQ(f.h.rect("Image12"), (Rect{720, 224, 49, 49}));
}

// Adds the catalogue to the choice fixture, so that one test can both play a quiz and look up what
// it asked for.
class ChoiceQuizFiles : public ChoiceFixture, public ::testing::Test {
  protected:
    // Only the shared and the choice quiz registrations fill this pack, so a game that relied on a
    // file registered by another lesson alone would be caught.
    ChoiceQuizFiles() {
        addSharedAssets(pack);
        addChoiceQuizAssets(pack);
    }
    // Throwing with the path makes a missing entry fail its test by name, where following the null
    // pointer would bring down the whole run. The reference stays valid only as long as the pack
    // does.
    const assets::Entry& entry(const std::string& path) const {
        const assets::Entry* e = pack.find(path);
        if (!e) throw std::runtime_error("no entry " + path);
        return *e;
    }
    assets::Catalogue pack;
};

TEST_F(ChoiceQuizFiles, EveryFileAGameLoadsIsInThePack) {
    for (const ChoiceQuizConfig& q : choiceQuizzes()) {
        SCOPED_TRACE(std::string(q.id));
        enter(q.id);
        // Every question is answered wrongly, but playGame first waits until all its answers have
        // been read, so each answer's recording still gets into the log. With four choices that
        // wait is 4 x 5000 = 20000 on the harness clock for each question.
        playGame(std::vector<bool>(static_cast<size_t>(q.questionCount()), false));
        h.click("Image5");
        // Image1 is pressed without being released, which asks for its pressed picture while the
        // quiz is still on the screen.
        h.press("Image1");
        // Pictures and sounds go into one set, so a file used many times in a game counts once in
        // the total below.
        std::set<std::string> files(h.picturesAsked().begin(), h.picturesAsked().end());
        for (const std::string& f : h.played())
            files.insert(f);
        for (const std::string& f : files)
            EXPECT_NE(pack.find(f), nullptr) << f;
        // Each question's picture and sound, each answer's sound, and the shared faces and sounds.
        size_t own = static_cast<size_t>(q.questionCount() * (2 + q.choices));
        // A quiz with nine questions and four choices gives 9 x (2 + 4) = 54 files of its own and
        // 60 in all; fifteen questions with three choices give 75 and 81. An exact count also
        // catches two questions sharing a file or an extra file being loaded, which the lookups
        // above would let pass.
        EXPECT_EQ(files.size(), own + 6)
            << "yes, no, Start pressed and plain, the open book, the pressed back";
    }
}

TEST_F(ChoiceQuizFiles, RecordingsSayTheIntendedEnglishInThePlainVoice) {
    struct Said {
        const char* file;
        const char* text;
    };
    for (const Said& s : {
             // A file name starting with q and a number is a question. In the others the last
             // digit is the answer and the digits before it the question, so 73 is answer 3 of
             // question 7 and 102 is answer 2 of question 10.
             Said{"\\situmon\\q1.wav", "Is this Hana's bag?"},
             Said{"\\situmon\\11.wav", "No, it is not. It is Hana's sister's bag."},
             Said{"\\situmon\\73.wav", "No, she is not. She is a junior high school student."},
             Said{"\\situmon\\83.wav", "No, he is not. He is a police."},
             Said{"\\situmon2\\42.wav", "No, she doesn't. She likes music."},
             Said{"\\situmon2\\43.wav", "Yes, she does. She likes cooking, too."},
             Said{"\\situmon3\\11.wav", "She is from Cairns. There are many mountains."},
             Said{"\\situmon3\\13.wav", "She is from Cairns. There are many kangaroos."},
             Said{"\\situmon3\\q8.wav", "How many candles is Hana's birthday cake?"},
             Said{"\\whkotaeru\\102.wav", "It is Bob's."},
             Said{"\\whkotaeru\\111.wav", "He goes to school by walk."},
             Said{"\\whkotaeru\\151.wav", "I have three candies."},
             Said{"\\whkotaeru\\q15.wav", "How many candies do you have?"},
         }) {
        const assets::Entry& e = entry(s.file);
        EXPECT_EQ(e.kind, assets::EntryKind::English) << s.file;
        EXPECT_EQ(e.text, s.text) << s.file;
        // The quizzes keep to the narrator even for sentences about the cast, while the
        // conversations' own lines must not be spoken by the narrator.
        EXPECT_EQ(e.speaker, assets::Speaker::Narrator) << s.file;
    }
    // These would be a fourth answer to question 15, where the quiz has three choices, and a fifth
    // answer to question 9, where it has four.
    EXPECT_EQ(pack.find("\\whkotaeru\\154.wav"), nullptr);
    EXPECT_EQ(pack.find("\\situmon\\95.wav"), nullptr);
}

TEST_F(ChoiceQuizFiles, EachPictureShowsWhatItsQuestionAsksAbout) {
    for (const ChoiceQuizConfig& q : choiceQuizzes()) {
        std::set<std::string> keys;
        for (int n = 1; n <= q.questionCount(); ++n) {
            const assets::Entry& e = entry(q.questionPicture(n));
            EXPECT_EQ(e.width, 297);
            EXPECT_EQ(e.height, 297);
            // This ties the registered entry to choicePicture for the same folder and number. The
            // table below then checks a few of the drawings themselves, since both sides here
            // would change together.
            EXPECT_EQ(e.artKey, choicePicture(q.folder, n));
            keys.insert(e.artKey);
        }
        // The set drops repeated keys, so it reaches the number of questions only when every
        // question in the quiz has a drawing of its own.
        EXPECT_EQ(keys.size(), static_cast<size_t>(q.questionCount())) << q.id << ": no two questions alike";
    }
    struct Shows {
        const char* picture;
        std::string figure;
    };
    // Each figure is looked for as a piece of the picture's key, so the rest of a scene can change
    // freely. Where a bare emoji is given, it is found however the drawing places, sizes or
    // colours it.
    for (const Shows& s : {
             Shows{"\\situmon\\9.jpg", art::emoji("👴").field},
             Shows{"\\situmon2\\3.jpg", "🐹"}, // in the young sister's hands
             Shows{"\\situmon3\\7.jpg", art::calendar(2, 10).field},
             Shows{"\\whkotaeru\\1.jpg", "🦑"}, // white in the sea, as the animals board draws it
             Shows{"\\whkotaeru\\2.jpg", art::emoji("🍋").field},
             Shows{"\\whkotaeru\\8.jpg", art::clock(8, 45).field},
             Shows{"\\whkotaeru\\12.jpg", art::price(350).field},
             Shows{"\\whkotaeru\\13.jpg", art::emoji("👴").field},
             Shows{"\\whkotaeru\\15.jpg", art::emoji("🍬", 3).field},
         })
        EXPECT_NE(entry(s.picture).artKey.find(s.figure), std::string::npos) << s.picture;
    // Figure 4 is accepted in any of the moods drawsCast knows or as a part of an arrangement, so
    // his expression can change without breaking this check.
    EXPECT_TRUE(drawsCast(entry("\\situmon\\5.jpg").artKey, 4)) << "Daniel";
}

} // namespace
} // namespace zarnavel::testing
