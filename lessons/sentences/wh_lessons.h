// The wh-question folders \wh-1\ and \wh-2\, described once for every screen that loads them: file k (1 to
// 26) is question k, picture and recording, and file k + 26 its answer; the pictures are sentencePicture's,
// and a question's also draws its button. The answer button's faces lie in \wh-1\ for both lessons.
#pragma once

#include "assets/catalogue.h"
#include "lessons/sentences/wh_rows.h"

#include <span>
#include <string>
#include <string_view>

namespace zarnavel {

/// A wh-question lesson and its folder.
struct WhLesson {
    std::string_view id;     ///< the form name, "wh1"
    std::string_view folder; ///< "\\wh-1\\"
    const WhLines* questions = nullptr;
    const WhLines* answers = nullptr;
};

inline constexpr int kWhQuestions = 26;

/// wh1 and wh2.
std::span<const WhLesson> whLessons();

/// The answer button's plain face, a blue button lettered こたえる.
std::string whAnswerFace();

/// Every file of the two folders.
void addWhLessonAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
