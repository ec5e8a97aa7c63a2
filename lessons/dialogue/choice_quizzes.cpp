/*
 * Gathers the four quiz configurations in one list and derives both the screens and their asset
 * files from it. Because both walk the same list and the file names come from the configuration's
 * own methods, what is made matches what a running quiz asks for.
 */
#include "lessons/dialogue/choice_quizzes.h"

#include "lessons/dialogue/be_verb_quiz.h"
#include "lessons/dialogue/choice_pictures.h"
#include "lessons/dialogue/general_verb_quiz.h"
#include "lessons/dialogue/wh_answer_quiz.h"
#include "lessons/dialogue/wh_question_quiz.h"
#include "lessons/sentences/sentence_folders.h"

#include <array>
#include <memory>

namespace zarnavel {

namespace {

// The pictures are made at the size the question picture shows them.
constexpr int kPictureSize = 297;

} // namespace

// The list is built at the first call and lives until the program ends, so the span stays valid.
std::span<const ChoiceQuizConfig> choiceQuizzes() {
    static const std::array<ChoiceQuizConfig, 4> all{beVerbQuiz(), generalVerbQuiz(), whQuestionQuiz(),
                                                     whAnswerQuiz()};
    return all;
}

void registerChoiceQuizzes(Runtime& runtime) {
    // The screen takes its configuration by value, so it owns a copy.
    for (const ChoiceQuizConfig& quiz : choiceQuizzes())
        runtime.add(std::make_unique<ChoiceQuiz>(quiz));
}

void addChoiceQuizAssets(assets::Catalogue& c) {
    for (const ChoiceQuizConfig& quiz : choiceQuizzes())
        for (int n = 1; n <= quiz.questionCount(); ++n) {
            const ChoiceQuestion& q = quiz.questions[static_cast<size_t>(n - 1)];
            c.picture(quiz.questionPicture(n), choicePicture(quiz.folder, n), kPictureSize, kPictureSize);
            c.english(quiz.questionSound(n), spokenEnglish(q.question.english));
            // Stops at the quiz's own number of choices, so the empty last answers of a shorter
            // quiz get no sound.
            for (int a = 1; a <= quiz.choices; ++a)
                c.english(quiz.answerSound(n, a),
                          spokenEnglish(q.answers[static_cast<size_t>(a - 1)].english));
        }
}

} // namespace zarnavel
