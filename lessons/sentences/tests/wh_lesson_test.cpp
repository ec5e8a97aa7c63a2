// wh1 and wh2 through the test host: the question board, the answer button's guard on every visit, its
// faces from \wh-1\, and questions that ask alike but lead to different answers.
#include "host/headless/harness.h"
#include "host/label_style.h"
#include "lessons/charts/tile_board.h"
#include "lessons/sentences/sentence_pictures.h"
#include "lessons/sentences/sentences_register.h"
#include "lessons/sentences/wh1_rows.h"
#include "lessons/sentences/wh2_rows.h"
#include "lessons/sentences/wh_question_lesson.h"
#include "shell/title_register.h"

#include <gtest/gtest.h>

namespace zarnavel {
namespace {

using Strings = std::vector<std::string>;

// Each test runs once per wh lesson, with the lesson itself as the parameter.
class WhLessonTest : public ::testing::TestWithParam<WhLesson> {
  protected:
    // The harness member is built before this body runs, and GoogleTest sets the parameter before
    // it creates the fixture, so both can be used here. The titles and menus are registered too
    // because the back button leads to a menu.
    WhLessonTest() {
        h.add(registerTitleAndMenus);
        h.add(registerSentenceLessons);
        enter();
    }
    // Also called in the middle of a test to begin another visit, again with an empty log.
    void enter() {
        h.show(lesson().id);
        h.clearLog();
    }
    const WhLesson& lesson() const { return GetParam(); }
    // Questions are files 1 to 26 and their answers follow 26 later, so question 13 is answered by
    // file 39.
    std::string file(int n, const char* extension) const {
        return numberedFile(lesson().folder, n, extension);
    }
    Strings lines() const { return {h.caption("Label1"), h.caption("Label2"), h.caption("Label3")}; }
    // Puts a row's fields in the order of Label1 to Label3, so that it compares directly with
    // lines().
    static Strings linesOf(const WhLine& l) {
        return {std::string(l.english), std::string(l.gloss), std::string(l.translation)};
    }
    void question(int k) { h.click("Image" + std::to_string(k)); }
    // The face the button has on entry. A press or an answer replaces it with a picture file, so
    // finding this one means that the button has not yet acted on this visit.
    std::string designFace() const { return "design:" + whAnswerFace(); }

    headless::Harness h;
};

TEST_P(WhLessonTest, AQuestionIsHeardShownAndReadAndTheAnswerFollowsItAsOftenAsAsked) {
    // The first, middle and last question, to catch an offset that is wrong at either end.
    for (int k : {1, 13, 26}) {
        SCOPED_TRACE(k);
        const size_t row = static_cast<size_t>(k - 1);
        h.clearLog();
        question(k);
        EXPECT_EQ(h.played(), Strings{file(k, ".wav")});
        // The sound before is closed first, even when this is the first question of the visit.
        EXPECT_EQ(h.words(lesson().id), (Strings{"Close", "Open", "Play"}));
        EXPECT_EQ(h.picture("Image28"), file(k, ".jpg"));
        EXPECT_EQ(lines(), linesOf((*lesson().questions)[row]));
        EXPECT_EQ(h.picture("Image" + std::to_string(k)), "design:" + sentencePicture(lesson().folder, k))
            << "question buttons keep their pictures";
        // The second click must do all that the first did. Clearing the log in between shows that
        // the answer really plays again.
        for (int twice = 0; twice < 2; ++twice) {
            h.clearLog();
            h.click("Image29");
            EXPECT_EQ(h.played(), Strings{file(k + 26, ".wav")}) << "each click restarts the answer";
            // The large picture changes to the answer's own, and the question's returns only when
            // a question is chosen again.
            EXPECT_EQ(h.picture("Image28"), file(k + 26, ".jpg"));
            EXPECT_EQ(h.picture("Image29"), WhQuestionLesson::kAnswerFace);
            EXPECT_EQ(lines(), linesOf((*lesson().answers)[row]));
        }
    }
}

TEST_P(WhLessonTest, TheAnswerButtonIsInertUntilAQuestionIsChosenOnEachVisit) {
    // The second round shows that a question chosen on the first visit is forgotten: the same
    // checks must hold on a form opened after an answer was given.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        h.press("Image29");
        EXPECT_EQ(h.picture("Image29"), designFace()) << "no pressed face";
        h.release("Image29");
        EXPECT_EQ(lines(), (Strings{"", "", ""}));
        EXPECT_EQ(h.picture("Image28"), "");
        EXPECT_TRUE(h.played().empty());
        EXPECT_EQ(h.picture("Image29"), designFace());

        // A different question on each visit, answered by 7 + 26 = 33 and 20 + 26 = 46, so a
        // number left over from the first visit would show the wrong picture.
        question(visit == 0 ? 7 : 20);
        h.click("Image29");
        EXPECT_EQ(h.picture("Image28"), file(visit == 0 ? 33 : 46, ".jpg"));
        h.click("Image33");
        ASSERT_EQ(h.front(), WhQuestionLesson::kParent);
        // Opens the form for the next round. The first visit was opened by the fixture's
        // constructor.
        enter();
    }
}

// The faces are the same files for both lessons, so wh2 also shows pictures from the folder of
// wh1.
TEST_P(WhLessonTest, TheAnswerButtonsFacesComeFromTheFirstFolderAndAPressReleasedOutsideKeepsItsFace) {
    question(2);
    h.press("Image29");
    EXPECT_EQ(h.picture("Image29"), WhQuestionLesson::kAnswerFacePressed);
    EXPECT_EQ(std::string(WhQuestionLesson::kAnswerFacePressed), "\\wh-1\\kotaeruon.jpg");
    // Far from the button, so the press does not become a click and the picture of question 2
    // stays.
    h.releaseAt(10, 10);
    EXPECT_EQ(h.picture("Image28"), file(2, ".jpg")) << "released outside: no answer";
    // Choosing questions does not touch the answer button's face. It stays pressed until a click
    // is completed.
    question(3);
    question(4);
    EXPECT_EQ(h.picture("Image29"), WhQuestionLesson::kAnswerFacePressed) << "until the next whole click";
    h.click("Image29");
    EXPECT_EQ(h.picture("Image29"), "\\wh-1\\kotaeru.jpg");
    // The answer belongs to the last question chosen: 4 + 26 = 30, not 28 for question 2, on which
    // the press began.
    EXPECT_EQ(h.picture("Image28"), file(30, ".jpg"));
}

TEST_P(WhLessonTest, TheQuestionsLieInRowsOfNineEightAndNineUnderThePictureAndTheAnswerButton) {
    // The ends of each row fix the whole row, as the buttons stand 112 pixels apart: 8 + 8 * 112 =
    // 904. The row of eight starts half a step further in, at 8 + 56 = 64, and ends at 64 + 7 *
    // 112 = 848.
    const std::vector<std::pair<int, Rect>> places{{1, {8, 416, 97, 97}},   {9, {904, 416, 97, 97}},
                                                   {10, {64, 528, 97, 97}}, {17, {848, 528, 97, 97}},
                                                   {18, {8, 640, 97, 97}},  {26, {904, 640, 97, 97}}};
    for (auto [k, r] : places)
        EXPECT_EQ(h.rect("Image" + std::to_string(k)), r) << k;
    EXPECT_EQ(h.rect("Image28"), (Rect{392, 16, 241, 241}));
    // Ends at 208 + 153 = 361, to the left of the picture, which starts at 392.
    EXPECT_EQ(h.rect("Image29"), (Rect{208, 176, 153, 57}));
}

TEST_P(WhLessonTest, EveryLineFitsItsLabelWholeButOneLongQuestionDrawnALittleSmaller) {
    // Collects the captions that do not fit at full size, in the order met, so the check at the
    // end names the exact lines and a new overlong one fails with its text.
    Strings squeezed;
    for (int k = 1; k <= 26; ++k) {
        EXPECT_TRUE(h.reachable("Image" + std::to_string(k))) << k;
        question(k);
        // Side 0 reads the question's lines, and the click at the end of the loop brings up the
        // answer's for side 1. The click after side 1 just repeats the answer.
        for (int side = 0; side < 2; ++side) {
            for (const char* name : {"Label1", "Label2", "Label3"}) {
                if (h.captionFits(name)) continue;
                squeezed.push_back(h.caption(name));
                const Control& c = h.control(name);
                art::LabelStyle style = labelStyle(c);
                // Shrinks a local copy of the style, which leaves the control's own font as the
                // measure below: a 20-point line may go down to 16 points but no further.
                style.points = art::fittedPoints(style, c.rect().width, c.rect().height);
                EXPECT_TRUE(art::labelFits(style, c.rect().width, c.rect().height));
                EXPECT_GE(style.points, 0.8 * c.font().points) << h.caption(name);
            }
            h.click("Image29");
        }
    }
    // A caption listed here is one allowed exception. If its wording changes or it comes to fit,
    // this list has to change too.
    EXPECT_EQ(squeezed, lesson().id == "wh2" ? Strings{"Which does Bob like,cooking or eating?"} : Strings{});
}

// The id becomes part of the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lessons, WhLessonTest, ::testing::ValuesIn(whLessons().begin(), whLessons().end()),
                         [](const auto& info) { return std::string(info.param.id); });

TEST(WhLessonContent, QuestionsThatAskAlikeLeadToDifferentAnswers) {
    headless::Harness h;
    h.add(registerTitleAndMenus);
    h.add(registerSentenceLessons);
    struct Case {
        const char* lesson;
        int first, second;
        const char* english;
        const char* translation;
        const char* firstAnswer;
        const char* secondAnswer;
    };
    // Each pair shares its English and its translation, so a lesson that looked answers up by the
    // question's text would give both the same one. The answer has to follow the button's number.
    for (const Case& c :
         {Case{"wh1", 1, 4, "What is this?", "これは、なんですか。", "It is an apple.", "It is a piano."},
          Case{"wh2", 2, 4, "Who is he?", "かれは、だれですか。", "He is our teacher.",
               "He is our friend Bob."}}) {
        SCOPED_TRACE(c.lesson);
        h.show(c.lesson);
        Strings glosses, answers;
        for (int k : {c.first, c.second}) {
            h.click("Image" + std::to_string(k));
            EXPECT_EQ(h.caption("Label1"), c.english);
            EXPECT_EQ(h.caption("Label3"), c.translation);
            // Read before the answer is asked for, because the answer replaces all three lines.
            glosses.push_back(h.caption("Label2"));
            h.click("Image29");
            answers.push_back(h.caption("Label1"));
        }
        // The gloss is the one line of the two questions that differs.
        EXPECT_NE(glosses[0], glosses[1]);
        EXPECT_EQ(answers, (Strings{c.firstAnswer, c.secondAnswer}));
        // Goes back to the menu before the next lesson is shown on the same harness.
        h.click("Image33");
    }
}

TEST(WhLessonContent, RowsStandAsWritten) {
    struct Row {
        // A reference, so the rows are read from the lesson's own table and not from a copy.
        const WhLines& lines;
        int k;
        const char* english;
        const char* gloss;
        const char* translation;
    };
    // The glosses are compared character for character, including the runs of wide spaces between
    // words and at the end. Tidying that spacing in a table makes the row fail here.
    for (const Row& r : {
             Row{wh1::kQuestions, 18, "Where do you play soccer?",
                 "どこ　　ですか　　あなたは　　する　　サッカーを", "あなたは、どこでサッカーをしますか。"},
             Row{wh1::kAnswers, 6, "It is three thirty.", "それは　です　　　　　３じ　　　　３０ぷん　　　",
                 "３じ３０ぷんです。"},
             Row{wh1::kAnswers, 11, "She has a violin.",
                 "かのじょは　　もっている　ひとつの　バイオリンを　　",
                 "かのじょは、バイオリンをもっています。"},
             Row{wh1::kAnswers, 15, "She is in Hana's house.",
                 "かのじょは　いる　なかに　　　　はなの　　　　　いえの　　　　",
                 "かのじょは、はなのいえにいます。"},
             Row{wh2::kQuestions, 1, "Who are you?", "だれ　  ですか　　あなたは", "あなたは、だれですか。"},
             Row{wh2::kQuestions, 17, "Which do you like,soccer or baseball?",
                 "どっち　ですか　あなたは　すき　　　　　サッカー　　　または　　　やきゅう",
                 "あなたは、サッカ－かやきゅう、どっちがすきですか。"},
             Row{wh2::kAnswers, 24, "They are nine candies.",
                 "それらは　　です　　ここのつの　　キャンディー", "それらは、ここのつのキャンディーです。"},
             Row{wh2::kAnswers, 26, "It is six hundred yen.",
                 "それは　です　　　　　　　　　６００　　　　　　　　えん　　", "それは、６００えんです。"},
         }) {
        // k counts from 1, as the buttons do, and the tables from 0.
        const WhLine& l = r.lines[static_cast<size_t>(r.k - 1)];
        EXPECT_EQ(l.english, r.english) << r.k;
        EXPECT_EQ(l.gloss, r.gloss) << r.k;
        EXPECT_EQ(l.translation, r.translation) << r.k;
    }
}

} // namespace
} // namespace zarnavel
