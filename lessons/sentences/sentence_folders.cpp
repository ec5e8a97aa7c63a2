/*
 * Registers the pictures, sentence recordings, short answers and button faces of the four sentence
 * folders with the asset catalogue. The spoken text comes from the same rows that hold the
 * lessons' sentences, so an edited sentence changes its recording too. One table links each folder
 * name to its three row tables, and other code reads that table through sentenceFolders.
 */
#include "lessons/sentences/sentence_folders.h"

#include "lessons/charts/tile_board.h"
#include "lessons/sentences/be1_rows.h"
#include "lessons/sentences/be2_rows.h"
#include "lessons/sentences/ippan1_rows.h"
#include "lessons/sentences/ippan2_rows.h"
#include "lessons/sentences/sentence_pictures.h"
#include "lessons/sentences/sentence_transformer.h"
#include "lessons/sentences/transformer_lessons.h"

namespace zarnavel {
namespace {

// Each name must also be in the folder table of sentence_pictures.cpp, since sentencePicture
// throws for a folder it doesn't know.
constexpr SentenceFolder kFolders[] = {
    {"\\be-1\\", &be1::kStatements, &be1::kQuestions, &be1::kNegatives},
    {"\\be-2\\", &be2::kStatements, &be2::kQuestions, &be2::kNegatives},
    {"\\ippan-1\\", &ippan1::kStatements, &ippan1::kQuestions, &ippan1::kNegatives},
    {"\\ippan-2\\", &ippan2::kStatements, &ippan2::kQuestions, &ippan2::kNegatives},
};

constexpr int kPictureSize = 241; // the large picture's frame; the buttons show it at 97

} // namespace

// The span views a static table, so callers may keep it.
std::span<const SentenceFolder> sentenceFolders() {
    return kFolders;
}

void addSentenceFolderAssets(assets::Catalogue& c) {
    for (const SentenceFolder& f : kFolders) {
        for (int k = 1; k <= 27; ++k) {
            size_t row = static_cast<size_t>(k - 1);
            c.picture(numberedFile(f.folder, k, ".jpg"), sentencePicture(f.folder, k), kPictureSize,
                      kPictureSize);
            c.english(numberedFile(f.folder, k, ".wav"), spokenEnglish((*f.statements)[row].english));
            c.english(numberedFile(f.folder, k + 27, ".wav"), spokenEnglish((*f.questions)[row].english));
            c.english(numberedFile(f.folder, k + 54, ".wav"), spokenEnglish((*f.negatives)[row].english));
        }
    }
    // The short answers, each named once by the lessons that play it.
    for (const TransformerContent& lesson : transformerLessons())
        for (const AnswerSubject& subject : lesson.answers)
            for (const ShortAnswer& side : {subject.yes, subject.no})
                c.english(side.sound, spokenEnglish(side.english));
    for (const TransformerButton* b : {&kQuestionButton, &kYesButton, &kNoButton, &kNegativeButton}) {
        c.picture(b->plain, transformerFace(*b), 89, 49);
        c.picture(b->pressed, transformerPressedFace(*b), 89, 49);
    }
}

} // namespace zarnavel
