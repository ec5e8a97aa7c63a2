/*
 * Drives a board of 27 sentences that a child can turn into a question, answer with yes or no, or
 * negate. Choosing a sentence sets currentSentence and shuts the answers; the question form sets
 * answerOpen, which lets yes and no act, and the negative clears it again. Texts come from the
 * lesson's tables by sentence number, recordings by that number plus an offset, and button faces
 * from one table with a column per step. The art functions near the top give the same buttons
 * their drawn faces.
 */
#include "lessons/sentences/sentence_transformer.h"

#include "art/keys.h"
#include "lessons/charts/tile_board.h"
#include "lessons/sentences/sentence_lines.h"
#include "lessons/sentences/sentence_pictures.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace zarnavel {
namespace {

// Also the distance between the recordings of a sentence's forms: sentence 5 is heard from 5.wav,
// its question from 32.wav and its negative from 59.wav.
constexpr int kSentences = 27;
constexpr Color kLightRed = 0x00C0C0FF;

// What each step loads into the transformer buttons: nothing, the plain face, or the closed look (the
// pressed face) that shuts the answers.
enum class Face { Keep, Plain, Closed };
// `at` is indexed by the numeric value of Step, so its order must stay that of the enumerators in
// the class; a new step needs a new column in each row.
struct FaceRow {
    const TransformerButton& button;
    std::array<Face, 5> at; // Sentence, Question, Yes, No, Negative
};
using enum Face;
// Read down a column for what one step does: an answer, for example, restores just the button that
// was pressed and leaves the other three as they are. Keep loads nothing, so whatever face is
// there stays.
const FaceRow kFaces[] = {
    {kQuestionButton, {Keep, Plain, Keep, Keep, Keep}},
    {kYesButton, {Closed, Plain, Plain, Keep, Closed}},
    {kNoButton, {Closed, Plain, Keep, Plain, Closed}},
    {kNegativeButton, {Keep, Keep, Keep, Keep, Plain}},
};

struct FaceLook {
    const TransformerButton& button;
    const char* text;
    art::Rgb colour;
    bool closes = false; ///< its pressed face is also its closed look
};
const FaceLook kLooks[] = {
    {kQuestionButton, "～ですか", {255, 69, 0}},
    {kYesButton, "はい", {255, 200, 30}, true},
    {kNoButton, "いいえ", {40, 170, 70}, true},
    {kNegativeButton, "～ではない", {30, 90, 220}},
};

// Matches by address, not by name, so callers must pass the shared constants themselves; a copy of
// one finds nothing.
const FaceLook* lookOf(const TransformerButton& button) {
    for (const FaceLook& look : kLooks)
        if (&look.button == &button) return &look;
    return nullptr;
}

std::string sentenceButton(int k) {
    return "Image" + std::to_string(k);
}

} // namespace

std::string transformerFace(const TransformerButton& button) {
    const FaceLook* look = lookOf(button);
    return look ? art::button(look->text, look->colour) : std::string();
}

// A face that shows the answers shut is dimmed on the screen's white, as a child sees a button that does
// nothing for now; it is also what a press shows while the answers are open.
std::string transformerPressedFace(const TransformerButton& button) {
    const FaceLook* look = lookOf(button);
    if (!look) return {};
    // Both looks are built from the plain face, so a changed text or colour in kLooks carries over
    // to them.
    return look->closes ? art::dimmed(transformerFace(button)) : art::pressed(transformerFace(button));
}

// The content is copied, but its pointers, spans and string views still refer to the caller's
// tables, which must outlive the screen.
SentenceTransformerLesson::SentenceTransformerLesson(const TransformerContent& content)
    : Screen(std::string(content.id)), content_(content) {
    for (int k = 1; k <= kSentences; ++k)
        onClick(sentenceButton(k), [this, k] { chooseSentence(k); });
    // A press shows the pressed face only while the button may act.
    auto pressWhen = [this](const TransformerButton& b, auto mayAct) {
        // `b` may be held by reference because the four buttons are namespace constants; `mayAct`
        // is copied, as the arguments of pressWhen are gone by the time of a press.
        onMouseDown(b.name, [this, &b, mayAct] {
            if (mayAct()) showPicture(image(b.name), b.pressed);
        });
    };
    // These conditions repeat the guards of transform() and answer(). If a press were let through
    // where the click is refused, no step would follow to load the plain face and the button would
    // keep its pressed one.
    pressWhen(kQuestionButton, [this] { return currentSentence > 0; });
    pressWhen(kNegativeButton, [this] { return currentSentence > 0; });
    pressWhen(kYesButton, [this] { return answerOpen == 1; });
    pressWhen(kNoButton, [this] { return answerOpen == 1; });
    onClick(kQuestionButton.name, [this] { transform(true); });
    onClick(kYesButton.name, [this] { answer(true); });
    onClick(kNoButton.name, [this] { answer(false); });
    onClick(kNegativeButton.name, [this] { transform(false); });
    addBackButton("Image33", std::string(content.parent), {.stopWord = "close"});
}

ScreenDesign SentenceTransformerLesson::design() const {
    ScreenDesign d{.backColor = kWindowBackground};
    // The cross lies over the picture.
    d.controls = {Label("Label5", 488, -64, 177, 217)
                      .text("×")
                      .size(200.25)
                      .fore(kBlue)
                      .centered()
                      .transparent()
                      .hidden()};
    std::ranges::move(content_.wide ? sentenceLines({56, 264, 953, 57}, {64, 352, 929, 41}) : sentenceLines(),
                      std::back_inserter(d.controls));
    d.controls.insert(
        d.controls.end(),
        {
            Label("Label4", 664, 112, 321, 121).size(18).fore(kLightRed).back(kHighlightText),
            Image("Image28", 392, 16, 241, 241).bordered(),
            Image(kQuestionButton.name, 48, 144, 89, 49).pic(transformerFace(kQuestionButton)).hand(),
            Image(kYesButton.name, 152, 112, 89, 49).pic(transformerFace(kYesButton)).hand(),
            Image(kNoButton.name, 152, 168, 89, 49).pic(transformerFace(kNoButton)).hand(),
            Image(kNegativeButton.name, 264, 144, 89, 49).pic(transformerFace(kNegativeButton)).hand(),
            Image("Image33", 944, 8, 65, 65).pic(art::closeFace()).hand(),
        });
    // Three rows of nine, 112 pixels apart.
    for (int k = 1; k <= kSentences; ++k) {
        // Sentence 12 gives row 1, column 2, so its button is at left 8 + 224 = 232 and top 416 +
        // 112 = 528.
        int row = (k - 1) / 9, column = (k - 1) % 9;
        d.controls.push_back(Image(sentenceButton(k), 8 + 112 * column, 416 + 112 * row, 97, 97)
                                 .pic(sentencePicture(content_.folder, k))
                                 .hand());
    }
    return d;
}

void SentenceTransformerLesson::load() {
    playEntrySound("\\ongen\\top.wav");
    currentSentence = 0;
    answerOpen = 0;
}

void SentenceTransformerLesson::chooseSentence(int k) {
    // Set first, since row() and sentenceFile() both read it.
    currentSentence = k;
    const SentenceForm& statement = row(content_.statements);
    // A statement shows its own note even on a lesson with fixedNotes, which replace the question
    // and negative notes alone.
    showForm(statement, statement.note);
    showSentenceScene();
}

void SentenceTransformerLesson::showSentenceScene() {
    label("Label5").setVisible(false);
    answerOpen = 0;
    playSound(sentenceFile(0, ".wav"));
    showPicture(image("Image28"), sentenceFile(0, ".jpg"));
    showFaces(Step::Sentence);
}

// The question opens the answers, the negative shuts them and lays the cross over the picture.
void SentenceTransformerLesson::transform(bool question) {
    // Before the first choice the number is 0, and row() would ask for index -1, which as a size_t
    // makes at() throw.
    if (currentSentence < 1) return;
    answerOpen = question ? 1 : 0;
    label("Label5").setVisible(!question);
    const SentenceForm& form = row(question ? content_.questions : content_.negatives);
    showFaces(question ? Step::Question : Step::Negative);
    playSound(sentenceFile(question ? kSentences : 2 * kSentences, ".wav"));
    std::string_view note = form.note;
    if (content_.fixedNotes) note = question ? content_.fixedNotes->question : content_.fixedNotes->negative;
    showForm(form, note);
}

void SentenceTransformerLesson::answer(bool yes) {
    // The answers are opened by transform() alone, past its own check, so a sentence is chosen
    // whenever this goes on and the lookups below have a valid number.
    if (answerOpen != 1) return;
    showFaces(yes ? Step::Yes : Step::No);
    YesNoTexts japanese = japaneseAnswer(), note = answerNote();
    label("Label3").setCaption(std::string(yes ? japanese.yes : japanese.no));
    // No lays the cross over the picture and a later yes takes it off again, so the child can
    // change the answer.
    label("Label5").setVisible(!yes);
    const ShortAnswer& side = yes ? answerSubject().yes : answerSubject().no;
    label("Label1").setCaption(std::string(side.english));
    label("Label2").setCaption(std::string(side.gloss));
    label("Label4").setCaption(std::string(yes ? note.yes : note.no));
    playSound(side.sound);
    // answerOpen stays 1: the child may answer again, either way, until the next sentence or negative.
}

void SentenceTransformerLesson::showFaces(Step step) {
    for (const FaceRow& row : kFaces) {
        Face face = row.at[static_cast<size_t>(step)];
        if (face != Keep)
            showPicture(image(row.button.name), face == Plain ? row.button.plain : row.button.pressed);
    }
}

void SentenceTransformerLesson::showForm(const SentenceForm& form, std::string_view note) {
    label("Label1").setCaption(std::string(form.english));
    label("Label2").setCaption(std::string(form.gloss));
    label("Label3").setCaption(std::string(form.translation));
    label("Label4").setCaption(std::string(note));
}

std::string SentenceTransformerLesson::sentenceFile(int offset, std::string_view extension) const {
    return numberedFile(content_.folder, currentSentence + offset, extension);
}

const SentenceForm& SentenceTransformerLesson::row(const SentenceForms* forms) const {
    return forms->at(static_cast<size_t>(currentSentence - 1));
}

// A fixed answer wins over the list; in the list the first group that holds the sentence wins. A
// sentence in no group gets two empty texts, which clear Label3.
YesNoTexts SentenceTransformerLesson::japaneseAnswer() const {
    if (content_.fixedJapanese) return *content_.fixedJapanese;
    // The zeros that pad a group's list match nothing here, as currentSentence is at least 1.
    for (const SharedTexts& group : content_.japaneseBySentence)
        if (group.has(currentSentence)) return group.texts;
    return {};
}

// The fallback goes by sentence: even with a filled list, a sentence in no group takes the notes
// of its answer subject.
YesNoTexts SentenceTransformerLesson::answerNote() const {
    for (const SharedTexts& group : content_.answerNotesBySentence)
        if (group.has(currentSentence)) return group.texts;
    return {answerSubject().yes.note, answerSubject().no.note};
}

// Two lookups: sentence k finds its subject number at k - 1, and that number, counted from 0,
// picks the row of `answers`. The span does not check its index, so each subject number must be
// below answers.size().
const AnswerSubject& SentenceTransformerLesson::answerSubject() const {
    return content_
        .answers[static_cast<size_t>(content_.subjects->at(static_cast<size_t>(currentSentence - 1)))];
}

} // namespace zarnavel
