#include "lessons/sentences/sentence_folders.h"

#include "lessons/charts/tile_board.h"
#include "lessons/sentences/be1_rows.h"
#include "lessons/sentences/be2_rows.h"
#include "lessons/sentences/ippan1_rows.h"
#include "lessons/sentences/ippan2_rows.h"
#include "lessons/sentences/sentence_pictures.h"
#include "lessons/sentences/sentence_transformer.h"
#include "lessons/sentences/transformer_lessons.h"

#include <utility>

namespace zarnavel {
namespace {

constexpr SentenceFolder kFolders[] = {
    {"\\be-1\\", &be1::kStatements, &be1::kQuestions, &be1::kNegatives},
    {"\\be-2\\", &be2::kStatements, &be2::kQuestions, &be2::kNegatives},
    {"\\ippan-1\\", &ippan1::kStatements, &ippan1::kQuestions, &ippan1::kNegatives},
    {"\\ippan-2\\", &ippan2::kStatements, &ippan2::kQuestions, &ippan2::kNegatives},
};

// Captions whose English slipped; the recordings say what was meant.
constexpr std::pair<std::string_view, std::string_view> kSlips[] = {
    {"Danie doesn't l ", "Daniel doesn't "},
    {"Mai doesn't", "Mail doesn't"},
    {"jounior", "junior"},
    {"Whrer", "Where"},
    {"studeis", "studies"},
    {"realy", "really"},
    {"She like candies", "She likes candies"},
    {"Yes are a pig!", "You are a pig!"},
};

constexpr int kPictureSize = 241; // the large picture's frame; the buttons show it at 97

} // namespace

std::span<const SentenceFolder> sentenceFolders() {
    return kFolders;
}

std::string spokenEnglish(std::string_view caption) {
    std::string text(caption);
    for (auto [slip, meant] : kSlips)
        for (size_t at = text.find(slip); at != std::string::npos; at = text.find(slip, at + meant.size()))
            text.replace(at, slip.size(), meant);
    // One space between words and after a comma, none before a stop.
    std::string spoken;
    for (char c : text) {
        bool stop = c == '.' || c == '?' || c == '!' || c == ',';
        if ((c == ' ' || stop) && !spoken.empty() && spoken.back() == ' ') spoken.pop_back();
        if (c == ' ' && spoken.empty()) continue;
        spoken.push_back(c);
        if (c == ',') spoken.push_back(' ');
    }
    while (!spoken.empty() && spoken.back() == ' ')
        spoken.pop_back();
    return spoken;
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
    for (const TransformerButton* b : {&kQuestionButton, &kYesButton, &kNoButton, &kNegativeButton})
        c.buttonFaces(b->plain, transformerFace(*b), 89, 49);
}

} // namespace zarnavel
