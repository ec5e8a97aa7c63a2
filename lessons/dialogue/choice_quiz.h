// ChoiceQuiz: the spoken-choice quiz of the grammar courses. Each question of a fixed series is heard and
// shown with its picture; its answers are then read into the choice labels one at a time, in an order drawn
// anew for every question, and after the last one has started the child clicks one label. A right answer
// stars the question's cell in the progress row and earns points; after the last question the score out of
// 100 is shown very large. There is no time limit on the click and no second try.
#pragma once

#include "common/screen.h"
#include "lessons/sentence_building/progress_row.h"
#include "lessons/sentences/dictionary_toggle.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarnavel {

/// An English line and its Japanese.
struct ChoiceText {
    std::string_view english, japanese;
};

inline constexpr int kMostChoices = 4;

/// One question and its answers; answer 1 is always the right one. A quiz of fewer choices leaves the
/// last answers empty.
struct ChoiceQuestion {
    ChoiceText question;
    std::array<ChoiceText, kMostChoices> answers;
};

/// Where a quiz puts its controls.
struct ChoiceLayout {
    Rect picture;  ///< Image4, the question picture
    Rect question; ///< Label1
    double questionPoints = 36;
    Rect dictionary;  ///< Image5, square
    Rect japanese;    ///< Label2
    Rect firstChoice; ///< Label3; the others follow it `choiceStep` pixels lower each
    int choiceStep = 72;
    double choicePoints = 27.75;
    bool choicesCentred = false;
    Rect score; ///< Label8
};

/// What one quiz screen gives the mechanic.
struct ChoiceQuizConfig {
    std::string_view id;                  ///< the form name
    std::string_view parent;              ///< the course menu that the BackButton shows
    std::string_view closeWord = "close"; ///< what the BackButton sends to the player
    /// Question n's picture and its answer a's sound: this folder, n (and a) and ".jpg" (".wav").
    std::string_view folder;
    std::string_view questionPiece; ///< question n's sound: this piece, n and ".wav"
    int choices = 4;                ///< C: answers per question, choice labels Label3 onwards
    int readerInterval = 5000;      ///< Timer1, between answers
    int pauseInterval = 3000;       ///< Timer2, after the judged click
    int points = 11;                ///< per right answer
    int fullMarks = 99;             ///< the total of a game all right, shown as 100
    ChoiceLayout layout;
    std::vector<ProgressCell> cells; ///< one per question
    std::span<const ChoiceQuestion> questions;

    int questionCount() const { return static_cast<int>(questions.size()); }
    // Question n's files.
    std::string questionSound(int n) const;
    std::string questionPicture(int n) const;
    /// The sound of answer a (its number in the table, never the label's place).
    std::string answerSound(int n, int a) const;
};

/// The labels of the ProgressRow: "No." captions in blue.
inline constexpr Color kProgressText = kBlue;

/// The look of しつもん; しつもん2 and しつもん3 vary one label of it.
inline constexpr ChoiceLayout kConversationLayout{.picture = {320, 24, 297, 297},
                                                  .question = {112, 328, 737, 57},
                                                  .questionPoints = 36,
                                                  .dictionary = {40, 400, 57, 57},
                                                  .japanese = {104, 400, 753, 33},
                                                  .firstChoice = {120, 472, 833, 41},
                                                  .choiceStep = 72,
                                                  .choicePoints = 27.75,
                                                  .choicesCentred = false,
                                                  .score = {232, 40, 601, 369}};

/// The cells of a progress grid in reading order, 56 pixels apart along a row and `rowStep` from row to
/// row: slots Image6 onwards, labels Label7 and then Label9 onwards (Label8 is the score), each label 48
/// pixels under its slot.
std::vector<ProgressCell> progressGrid(int columns, int rows, int left, int top, int rowStep);

class ChoiceQuiz : public Screen {
  public:
    explicit ChoiceQuiz(ChoiceQuizConfig config);

    ScreenDesign design() const override;
    void load() override;

    const ChoiceQuizConfig& config() const { return config_; }

    /// The control of choice label k (1 to C).
    static std::string choiceLabel(int k) { return "Label" + std::to_string(k + 2); }

  private:
    void start();
    void reset();
    void clearQuiz();
    void nextChoiceQuestion();
    void drawChoiceOrder();
    void readAnswer(int tick);
    void choose(int k);
    void awardStar();
    void answerPause();
    const ChoiceText& answer(int k) const;

    ChoiceQuizConfig config_;
    DictionaryToggle dictionary_;
    ProgressRow progress_;

    // The screen's variables, as 32-bit whole numbers; they live for the whole run.
    int questionNumber = 0;   ///< the current question, 0 when no game runs
    int readerTick = 0;       ///< Timer1 ticks of the current question
    int acceptingAnswers = 0; ///< 1 while one choice click will be judged
    int choiceScore = 0;
    /// Element k (1 to C) is the answer that choice label k holds; element 0 is unused.
    std::array<int, kMostChoices + 1> choiceOrder{};
};

} // namespace zarnavel
