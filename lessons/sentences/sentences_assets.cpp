#include "lessons/sentences/sentences_assets.h"

#include "lessons/sentences/sentence_folders.h"
#include "lessons/sentences/wh_lessons.h"
#include "lessons/sentences/yes_no_drills.h"

namespace zarnavel {

void addSentenceAssets(assets::Catalogue& catalogue) {
    addSentenceFolderAssets(catalogue);
    // The wh-question folders and the yes/no drills' folders.
    addWhLessonAssets(catalogue);
    addYesNoDrillAssets(catalogue);
}

} // namespace zarnavel
