// The transformer mechanic on each of its four lessons: guards, faces, the cross, files and the quirks.
#include "art/keys.h"
#include "lessons/charts/tile_board.h"
#include "lessons/sentences/sentence_pictures.h"
#include "lessons/sentences/tests/transformer_fixture.h"

namespace zarnavel::testing {
namespace {

// Stands in an expected list for whatever face a button is designed with. expected() swaps it for
// the real key, so it must differ from any pressed or plain face a test names.
const char* const kDesign = "";
// Question, yes, no, negative: the same order as faces() and the list inside expected().
constexpr const char* kButtons[] = {"Image29", "Image30", "Image31", "Image32"};

// The parameter is an index into transformerLessons(), and tests read meaning from it: below 2 is
// a be-verb lesson, from 2 on a general-verb one. Reordering the lessons would break those checks.
class TransformerTest : public TransformerFixture, public ::testing::TestWithParam<size_t> {
  protected:
    // Entering also clears the log, so a test sees just the sounds and pictures it caused itself.
    void SetUp() override { enter(lesson().id); }
    const TransformerContent& lesson() const { return transformerLessons()[GetParam()]; }
    // A sentence k has three recordings in its lesson's folder: k is the statement, k + 27 the
    // question and k + 54 the negative. Sentence 14 therefore uses 14, 41 and 68.
    std::string file(int n, const char* extension) const {
        return numberedFile(lesson().folder, n, extension);
    }
    /// The design faces where a face is given as kDesign.
    Strings expected(Strings faces) const {
        // Must keep the order of faces(), because the position in the list alone decides which
        // button's design face replaces a kDesign.
        const TransformerButton* buttons[] = {&kQuestionButton, &kYesButton, &kNoButton, &kNegativeButton};
        for (size_t i = 0; i < faces.size(); ++i)
            if (faces[i] == kDesign) faces[i] = "design:" + transformerFace(*buttons[i]);
        return faces;
    }
    /// The answer folder's short answers of sentence k.
    const AnswerSubject& subjectOf(int k) const {
        // Two lookups: the sentence's row in subjects gives an index, and that index picks the
        // entry in answers. Sentences count from 1 and the tables from 0, hence k - 1.
        return lesson().answers[static_cast<size_t>(lesson().subjects->at(static_cast<size_t>(k - 1)))];
    }
    /// Presses and clicks each of the four buttons, with either mouse button.
    void tryEveryButton() {
        // The right button goes first, so a guard that covered only the left one would be caught
        // as well.
        for (const char* b : kButtons) {
            h.press(b, -1, RightButton);
            h.release(b, -1, RightButton);
            h.click(b);
        }
    }
};

// The names follow the order of transformerLessons(). GoogleTest builds test names from them, so
// they hold just letters and digits, without the hyphens of the folder names.
std::string lessonName(const ::testing::TestParamInfo<size_t>& info) {
    constexpr const char* names[] = {"be1", "be2", "ippan1", "ippan2"};
    return names[info.param];
}
// The end of Range is exclusive: the indices are 0, 1, 2 and 3, and a further lesson needs both a
// larger end and another name.
INSTANTIATE_TEST_SUITE_P(Lessons, TransformerTest, ::testing::Range<size_t>(0, 4), lessonName);

TEST_P(TransformerTest, AtEntryTheFourButtonsDoNothingPressedOrClicked) {
    EXPECT_EQ(faces(), expected({kDesign, kDesign, kDesign, kDesign}));
    // Comparing the look of all controls catches a change anywhere on the form, not just on the
    // button that was pressed.
    Look before = look();
    tryEveryButton();
    EXPECT_EQ(look(), before);
    EXPECT_TRUE(h.commands().empty());
    EXPECT_TRUE(h.picturesAsked().empty());
}

// Leaves while the answers are open, the state in which a leftover sentence would do the most: on
// the next visit yes and no would answer a question nobody chose.
TEST_P(TransformerTest, ANewVisitLeftInTheQuestionStartsWithNoSentence) {
    sentence(9);
    h.click("Image29");
    // Makes sure there was something to forget before the visit ends.
    ASSERT_FALSE(h.caption("Label1").empty());
    h.click("Image33");
    ASSERT_EQ(h.front(), lesson().parent);
    enter(lesson().id);

    Look before = look();
    EXPECT_EQ(faces(), expected({kDesign, kDesign, kDesign, kDesign}));
    EXPECT_EQ(lines(), (Strings{"", "", "", ""}));
    EXPECT_EQ(h.picture("Image28"), "");
    tryEveryButton();
    EXPECT_EQ(look(), before) << "neither the answers nor the question and negative act";
    EXPECT_TRUE(h.commands().empty());
}

// The steps run on one form without a reset, so each row's faces depend on the rows above it and
// the order cannot be changed.
TEST_P(TransformerTest, FacesAndTheCrossFollowEachStep) {
    struct Step {
        const char* button;
        Strings faces;
        bool cross;
    };
    // A shut answer wears the same picture as a pressed one.
    const std::string closedYes = kYesButton.pressed, closedNo = kNoButton.pressed;
    // Choosing a sentence shuts the answers, the question opens them and the negative shuts them
    // again. Question and negative keep their design face until first clicked and are plain from
    // then on. No brings the cross up, the negative keeps it, and the question takes it away.
    const std::vector<Step> walk{
        {"Image5", {kDesign, closedYes, closedNo, kDesign}, false},
        {"Image29", {kQuestionButton.plain, kYesButton.plain, kNoButton.plain, kDesign}, false},
        {"Image30", {kQuestionButton.plain, kYesButton.plain, kNoButton.plain, kDesign}, false},
        {"Image31", {kQuestionButton.plain, kYesButton.plain, kNoButton.plain, kDesign}, true},
        {"Image32", {kQuestionButton.plain, closedYes, closedNo, kNegativeButton.plain}, true},
        // The closed answers cannot hide the cross.
        {"Image30", {kQuestionButton.plain, closedYes, closedNo, kNegativeButton.plain}, true},
        {"Image29", {kQuestionButton.plain, kYesButton.plain, kNoButton.plain, kNegativeButton.plain}, false},
    };
    for (const Step& step : walk) {
        SCOPED_TRACE(step.button);
        h.click(step.button);
        EXPECT_EQ(faces(), expected(step.faces));
        EXPECT_EQ(h.visible("Label5"), step.cross);
    }
    EXPECT_EQ(h.caption("Label5"), "×");
}

TEST_P(TransformerTest, PressedFacesShowOnlyWhileAButtonMayAct) {
    sentence(3);
    h.press("Image30");
    h.press("Image31");
    // A shut answer already shows its pressed picture, so pressing it changes nothing here. What
    // proves it shut is the silent click below.
    EXPECT_EQ(faces(), expected({kDesign, kYesButton.pressed, kNoButton.pressed, kDesign}));
    h.clearLog();
    h.click("Image30");
    EXPECT_TRUE(h.commands().empty()) << "the closed yes stays silent";

    // Releasing over the button completes the question's click, which opens the answers for the
    // press on yes that follows.
    h.press("Image29");
    EXPECT_EQ(h.picture("Image29"), kQuestionButton.pressed);
    h.release("Image29");
    h.press("Image30");
    EXPECT_EQ(h.picture("Image30"), kYesButton.pressed);
    h.press("Image32");
    EXPECT_EQ(h.picture("Image32"), kNegativeButton.pressed);
}

TEST_P(TransformerTest, EachFormPlaysItsOwnFileAndThePictureStaysTheSentences) {
    // The first, middle and last sentence, where a wrong offset into the files or tables would
    // show.
    for (int k : {1, 14, 27}) {
        SCOPED_TRACE(k);
        h.clearLog();
        sentence(k);
        EXPECT_EQ(h.played(), (Strings{file(k, ".wav")}));
        EXPECT_EQ(h.picture("Image28"), file(k, ".jpg"));
        EXPECT_EQ(h.picture("Image" + std::to_string(k)), "design:" + sentencePicture(lesson().folder, k))
            << "a sentence button keeps its drawing";
        // Yes and no have to come between the question and the negative, as they are shut before
        // the one and after the other.
        h.click("Image29");
        h.click("Image30");
        h.click("Image31");
        h.click("Image32");
        // The log is cleared once per sentence, so it holds all five sounds in click order. The
        // two answers come from the subject's entry, not from the sentence's number.
        EXPECT_EQ(h.played(),
                  (Strings{file(k, ".wav"), file(k + 27, ".wav"), std::string(subjectOf(k).yes.sound),
                           std::string(subjectOf(k).no.sound), file(k + 54, ".wav")}));
        EXPECT_EQ(h.picture("Image28"), file(k, ".jpg"));
    }
    // Both be-verb lessons take their short answers from one folder, and both general-verb lessons
    // from another, so the first lesson of each pair plays files outside its own folder.
    const std::string answerFolder = GetParam() < 2 ? "\\be-2\\" : "\\ippan-2\\";
    for (const AnswerSubject& subject : lesson().answers)
        for (const ShortAnswer& side : {subject.yes, subject.no})
            EXPECT_TRUE(side.sound.starts_with(answerFolder)) << side.sound;
}

TEST_P(TransformerTest, AnswersMayBeGivenAgainEitherWayUntilTheNextSentence) {
    sentence(20);
    h.click("Image29");
    const AnswerSubject& subject = subjectOf(20);
    // The second round starts with the cross left by the first round's no, so its yes must hide
    // the cross again.
    for (int round = 0; round < 2; ++round) {
        h.clearLog();
        h.click("Image30");
        EXPECT_EQ(h.caption("Label1"), subject.yes.english);
        EXPECT_FALSE(h.visible("Label5"));
        h.click("Image31");
        EXPECT_EQ(h.caption("Label1"), subject.no.english);
        EXPECT_TRUE(h.visible("Label5"));
        EXPECT_EQ(h.played(), (Strings{std::string(subject.yes.sound), std::string(subject.no.sound)}));
        EXPECT_EQ(h.words(), (Strings{"Close", "Open", "Play", "Close", "Open", "Play"}))
            << "each answer cuts off the one before";
    }
    // The sentence again: its statement from the start, the answers shut.
    h.clearLog();
    // Choosing the same sentence again is a full restart, not a repeat of the last form: the click
    // on yes below adds nothing to the sounds played.
    sentence(20);
    EXPECT_EQ(h.played(), (Strings{file(20, ".wav")}));
    EXPECT_EQ(h.caption("Label1"), lesson().statements->at(19).english);
    h.click("Image30");
    EXPECT_EQ(h.played(), (Strings{file(20, ".wav")}));
}

TEST_P(TransformerTest, APressReleasedOutsideKeepsThePressedFaceAndTheButtonStillAnswers) {
    sentence(2);
    h.click("Image29");
    h.clearLog();
    h.press("Image30");
    // A point outside the button, so the press ends without a click: no sound, and nothing that
    // would put the plain face back.
    h.releaseAt(1, 767);
    EXPECT_EQ(h.picture("Image30"), kYesButton.pressed);
    EXPECT_TRUE(h.commands().empty());
    h.click("Image30");
    EXPECT_EQ(h.picture("Image30"), kYesButton.plain);
    EXPECT_EQ(h.played(), (Strings{std::string(subjectOf(2).yes.sound)}));
}

TEST_P(TransformerTest, TheBackButtonStopsTheSoundAndShowsTheMenuFromAnyState) {
    // After a fresh sentence these leave the form in three states: in the question, in the
    // statement (no is still shut, so its click does nothing), and in the negative.
    for (const char* last : {"Image29", "Image31", "Image32"}) {
        // The back button closed the form in the round before, so it has to be opened anew.
        enter(lesson().id);
        sentence(4);
        h.click(last);
        h.clearLog();
        h.press("Image33");
        EXPECT_EQ(h.picture("Image33"), "\\hako\\tojiruon.jpg");
        h.release("Image33");
        EXPECT_EQ(h.front(), lesson().parent);
        EXPECT_FALSE(h.isOpen(lesson().id));
        // Leaving sends a single lower-case "close", unlike the "Close", "Open", "Play" that goes
        // with a new sound.
        EXPECT_EQ(h.words(lesson().id), (Strings{"close"}));
    }
}

TEST_P(TransformerTest, TheLayoutStacksTheGlossAndTheCrossOnTopAndWidensTheGeneralVerbLines) {
    // The general-verb lines reach from 56 to 1009, the be-verb lines from 88 to 969.
    const bool wide = GetParam() >= 2;
    EXPECT_EQ(h.rect("Label1"), wide ? (Rect{56, 264, 953, 57}) : (Rect{88, 264, 881, 57}));
    EXPECT_EQ(h.rect("Label3"), wide ? (Rect{64, 352, 929, 41}) : (Rect{88, 352, 873, 41}));
    EXPECT_EQ(h.rect("Label2"), (Rect{88, 317, 881, 33})) << "just under the tails of the English letters";
    EXPECT_EQ(h.rect("Image1"), (Rect{8, 416, 97, 97}));
    EXPECT_EQ(h.rect("Image19"), (Rect{8, 640, 97, 97}));
    EXPECT_EQ(h.rect("Image27"), (Rect{904, 640, 97, 97}));
    // Label1 ends at 264 + 57 = 321 and the gloss starts at 317. In those four shared pixels the
    // gloss must lie on top or its upper edge would be covered.
    EXPECT_TRUE(h.inFrontOf("Label2", "Label1")) << "where the English line and the gloss overlap";
    // This click comes before any sentence and is ignored. Only the one after sentence 1 brings up
    // the cross.
    h.click("Image32");
    sentence(1);
    h.click("Image32");
    ASSERT_TRUE(h.visible("Label5"));
    EXPECT_TRUE(h.inFrontOf("Label5", "Image28"));
    // The point (570, 60) lies within both controls, so the stacking order matters there, and a
    // cross that is not opaque lets the picture show through.
    EXPECT_TRUE(h.control("Image28").rect().contains(570, 60)) << "the cross lies over the picture";
    EXPECT_TRUE(h.control("Label5").rect().contains(570, 60));
    EXPECT_FALSE(h.control("Label5").opaque());
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"})
        EXPECT_EQ(h.control(name).backColor(), kHighlightText) << name;
    EXPECT_TRUE(h.control("Image28").border());
    EXPECT_FALSE(h.control("Image28").handCursor());
    EXPECT_TRUE(h.control("Image5").handCursor());
}

} // namespace
} // namespace zarnavel::testing
