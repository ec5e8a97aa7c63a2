#include "lessons/sentences/wh_lessons.h"

#include "art/keys.h"
#include "art/palette.h"
#include "lessons/charts/tile_board.h"
#include "lessons/sentences/wh1_rows.h"
#include "lessons/sentences/wh2_rows.h"
#include "lessons/sentences/wh_question_lesson.h"

#include <map>
#include <stdexcept>

namespace zarnavel {
namespace {

constexpr WhLesson kLessons[] = {
    {"wh1", "\\wh-1\\", &wh1::kQuestions, &wh1::kAnswers},
    {"wh2", "\\wh-2\\", &wh2::kQuestions, &wh2::kAnswers},
};

constexpr int kPictureSize = 241; // the large picture's frame; the buttons show questions at 97

} // namespace

std::span<const WhLesson> whLessons() {
    return kLessons;
}

const std::string& whPicture(std::string_view folder, int n) {
    static const std::map<std::string_view, std::vector<std::string>> pictures = [] {
        std::map<std::string_view, std::vector<std::string>> all;
        for (const WhLesson& l : kLessons)
            for (int k = 1; k <= 2 * kWhQuestions; ++k)
                all[l.folder].push_back(art::caption(std::string(l.folder) + std::to_string(k)));
        return all;
    }();
    auto it = pictures.find(folder);
    if (it == pictures.end() || n < 1 || n > 2 * kWhQuestions)
        throw std::out_of_range("no wh picture " + std::string(folder) + std::to_string(n));
    return it->second[static_cast<size_t>(n - 1)];
}

std::string whAnswerFace() {
    return art::button("こたえる", art::palette::blue);
}

void addWhLessonAssets(assets::Catalogue& c) {
    for (const WhLesson& l : kLessons)
        for (int k = 1; k <= kWhQuestions; ++k) {
            size_t row = static_cast<size_t>(k - 1);
            for (int n : {k, k + kWhQuestions}) {
                const WhLine& line = n == k ? (*l.questions)[row] : (*l.answers)[row];
                c.picture(numberedFile(l.folder, n, ".jpg"), whPicture(l.folder, n), kPictureSize, kPictureSize);
                c.english(numberedFile(l.folder, n, ".wav"), std::string(line.english));
            }
        }
    c.buttonFaces(WhQuestionLesson::kAnswerFace, whAnswerFace(), 153, 57);
}

} // namespace zarnavel
