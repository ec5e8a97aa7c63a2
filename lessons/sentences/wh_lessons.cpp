/*
 * Joins each wh-question folder to its tables of questions and answers, and enters the files of
 * both folders in the asset catalogue. One table of lessons feeds the screens, through whLessons,
 * and the catalogue, so both go by the same folder names and rows. The answer button's face is
 * likewise made in one place for the catalogue and the screen's design.
 */
#include "lessons/sentences/wh_lessons.h"

#include "art/keys.h"
#include "art/palette.h"
#include "lessons/charts/tile_board.h"
#include "lessons/sentences/sentence_folders.h"
#include "lessons/sentences/sentence_pictures.h"
#include "lessons/sentences/wh1_rows.h"
#include "lessons/sentences/wh2_rows.h"
#include "lessons/sentences/wh_question_lesson.h"

namespace zarnavel {
namespace {

constexpr WhLesson kLessons[] = {
    {"wh1", "\\wh-1\\", &wh1::kQuestions, &wh1::kAnswers},
    {"wh2", "\\wh-2\\", &wh2::kQuestions, &wh2::kAnswers},
};

constexpr int kPictureSize = 241; // the large picture's frame; the buttons show questions at 97

} // namespace

// The span views a table that lives for the whole run, so a screen may keep a reference to one of
// its lessons.
std::span<const WhLesson> whLessons() {
    return kLessons;
}

std::string whAnswerFace() {
    return art::button("こたえる", art::palette::blue);
}

void addWhLessonAssets(assets::Catalogue& c) {
    for (const WhLesson& l : kLessons)
        for (int k = 1; k <= kWhQuestions; ++k) {
            size_t row = static_cast<size_t>(k - 1);
            // For k = 3 this takes n = 3 with question row 2, then n = 29 with answer row 2.
            for (int n : {k, k + kWhQuestions}) {
                const WhLine& line = n == k ? (*l.questions)[row] : (*l.answers)[row];
                c.picture(numberedFile(l.folder, n, ".jpg"), sentencePicture(l.folder, n), kPictureSize,
                          kPictureSize);
                c.english(numberedFile(l.folder, n, ".wav"), spokenEnglish(line.english));
            }
        }
    c.buttonFaces(WhQuestionLesson::kAnswerFace, whAnswerFace(), 153, 57);
}

} // namespace zarnavel
