/*
 * Builds a constant table that ties each transformer lesson to its folder, parent course and
 * sentence rows, and hands it out as a span. The entries mostly point at rows kept in the four row
 * headers, so wording is changed there and wiring here. Each entry takes its Japanese answers
 * either as one fixed line or sentence by sentence.
 */
#include "lessons/sentences/transformer_lessons.h"

#include "lessons/sentences/be1_rows.h"
#include "lessons/sentences/be2_rows.h"
#include "lessons/sentences/ippan1_rows.h"
#include "lessons/sentences/ippan2_rows.h"

#include <array>

namespace zarnavel {
namespace {

// Both be-verb lessons use these notes, and be2 borrows be1's Japanese answer too, so an edit to
// either in be1's rows also changes be2.
constexpr FormNotes kBeVerbNotes{be1::kQuestionNote, be1::kNegativeNote};

// The be-verb lessons show one note per form and one Japanese answer for all; the general-verb lessons
// take them from the sentence, and いっぱん2 its answer notes too.
const std::array<TransformerContent, 4> kLessons{{
    {.id = "be1",
     .parent = "ビーどうし",
     .folder = "\\be-1\\",
     .statements = &be1::kStatements,
     .questions = &be1::kQuestions,
     .negatives = &be1::kNegatives,
     .answers = be1::kAnswers,
     .subjects = &be1::kSubjects,
     .fixedNotes = kBeVerbNotes,
     .fixedJapanese = be1::kJapaneseAnswer},
    {.id = "be2",
     .parent = "ビーどうし",
     .folder = "\\be-2\\",
     .statements = &be2::kStatements,
     .questions = &be2::kQuestions,
     .negatives = &be2::kNegatives,
     .answers = be2::kAnswers,
     .subjects = &be2::kSubjects,
     .fixedNotes = kBeVerbNotes,
     .fixedJapanese = be1::kJapaneseAnswer},
    {.id = "いっぱん1",
     .parent = "いっぱんどうし",
     .folder = "\\ippan-1\\",
     .statements = &ippan1::kStatements,
     .questions = &ippan1::kQuestions,
     .negatives = &ippan1::kNegatives,
     .answers = ippan1::kAnswers,
     .subjects = &ippan1::kSubjects,
     .japaneseBySentence = ippan1::kJapaneseAnswers,
     .wide = true},
    {.id = "いっぱん2",
     .parent = "いっぱんどうし",
     .folder = "\\ippan-2\\",
     .statements = &ippan2::kStatements,
     .questions = &ippan2::kQuestions,
     .negatives = &ippan2::kNegatives,
     .answers = ippan2::kAnswers,
     .subjects = &ippan2::kSubjects,
     .japaneseBySentence = ippan2::kJapaneseAnswers,
     .answerNotesBySentence = ippan2::kAnswerNotes,
     .wide = true},
}};

} // namespace

// The span refers to the static table and copies nothing, so callers may keep it for the whole
// run.
std::span<const TransformerContent> transformerLessons() {
    return kLessons;
}

} // namespace zarnavel
