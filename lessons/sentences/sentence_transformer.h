// SentenceTransformerLesson: a board of 27 sentence buttons. The chosen sentence is heard and shown with its
// gloss and translation; the question button turns it into a question that yes and no then answer, and the
// negative button turns it into a negative with a large cross over its picture. Each lesson gives its
// content; the controls, the guards and the faces are the same on all four.
#pragma once

#include "common/screen.h"
#include "lessons/sentences/sentence_rows.h"

#include <optional>
#include <span>
#include <string_view>

namespace zarnavel {

/// The note of every question and the note of every negative, on a lesson that has one of each.
struct FormNotes {
    std::string_view question, negative;
};

/// What one transformer lesson gives the mechanic.
struct TransformerContent {
    std::string_view id;     ///< the form name
    std::string_view parent; ///< the course menu that the BackButton shows
    std::string_view folder; ///< sentence k's picture and recordings k, k + 27, k + 54: "\\be-1\\"
    const SentenceForms* statements = nullptr;
    const SentenceForms* questions = nullptr;
    const SentenceForms* negatives = nullptr;
    std::span<const AnswerSubject> answers;        ///< by answer subject
    const std::array<int, 27>* subjects = nullptr; ///< the answer subject of each sentence
    /// The question and negative notes: these on every sentence, or each row's own when absent.
    std::optional<FormNotes> fixedNotes;
    /// The Japanese answer: this one for every sentence, or by sentence from `japaneseBySentence`.
    std::optional<YesNoTexts> fixedJapanese;
    std::span<const SharedTexts> japaneseBySentence;
    /// The notes after an answer by sentence; the answer subject's own notes when empty.
    std::span<const SharedTexts> answerNotesBySentence;
    bool wide = false; ///< Label1 and Label3 wider, for the longer general-verb lines
};

/// One of the four transformer buttons and its faces, all in \be-1\ for every lesson. The pressed faces of
/// yes and no are also their closed look, while the answers are shut.
struct TransformerButton {
    const char* name;
    const char* plain;
    const char* pressed;
};
inline constexpr TransformerButton kQuestionButton{"Image29", "\\be-1\\gimon.jpg", "\\be-1\\gimonon.jpg"};
inline constexpr TransformerButton kYesButton{"Image30", "\\be-1\\yes.jpg", "\\be-1\\yeson.jpg"};
inline constexpr TransformerButton kNoButton{"Image31", "\\be-1\\no.jpg", "\\be-1\\noon.jpg"};
inline constexpr TransformerButton kNegativeButton{"Image32", "\\be-1\\hitei.jpg", "\\be-1\\hiteion.jpg"};

/// The art key of a transformer button's plain face, which is also its design-time face.
std::string transformerFace(const TransformerButton& button);
/// The art key of its pressed face: for yes and no, whose pressed face is their closed look, the plain face
/// dimmed; for the others, pressed in.
std::string transformerPressedFace(const TransformerButton& button);

class SentenceTransformerLesson : public Screen {
  public:
    explicit SentenceTransformerLesson(const TransformerContent& content);

    ScreenDesign design() const override;
    void load() override;

    const TransformerContent& content() const { return content_; }

  private:
    enum class Step { Sentence, Question, Yes, No, Negative };

    void chooseSentence(int k);
    void showSentenceScene();
    /// The question form (true) or the negative form of the current sentence.
    void transform(bool question);
    void answer(bool yes);
    /// The faces that a step loads into the transformer buttons.
    void showFaces(Step step);
    /// A form's English, gloss and translation, and `note`.
    void showForm(const SentenceForm& form, std::string_view note);
    std::string sentenceFile(int offset, std::string_view extension) const;
    const SentenceForm& row(const SentenceForms* forms) const;
    YesNoTexts japaneseAnswer() const;
    YesNoTexts answerNote() const;
    const AnswerSubject& answerSubject() const;

    TransformerContent content_;
    // The screen's variables, as 32-bit whole numbers; the load step sets both.
    int currentSentence = 0; ///< the sentence button clicked last, 0 for none this visit
    int answerOpen = 0;      ///< 1 while yes and no may act
};

} // namespace zarnavel
