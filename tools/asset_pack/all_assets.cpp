/*
 * Fills a catalogue with the shared assets first and then those of each subsystem whose macro is
 * defined. The same macro guards a subsystem's include and its call, so the two blocks have to
 * change together.
 */
#include "tools/asset_pack/all_assets.h"

#include "tools/asset_pack/shared_assets.h"

// A subsystem left out of a partial build adds nothing.
#ifdef ZARNAVEL_HAS_SHELL
#include "shell/manual_assets.h"
#include "shell/title_assets.h"
#endif
#ifdef ZARNAVEL_HAS_CHARTS
#include "lessons/charts/charts_assets.h"
#endif
#ifdef ZARNAVEL_HAS_LISTENING_QUIZ
#include "lessons/listening_quiz/listening_quiz_assets.h"
#endif

namespace assets {

void addAllAssets(Catalogue& catalogue) {
    addSharedAssets(catalogue);
#ifdef ZARNAVEL_HAS_SHELL
    zarnavel::addTitleAssets(catalogue);
    zarnavel::addManualAssets(catalogue);
#endif
#ifdef ZARNAVEL_HAS_CHARTS
    zarnavel::addChartsAssets(catalogue);
#endif
#ifdef ZARNAVEL_HAS_LISTENING_QUIZ
    zarnavel::addListeningQuizAssets(catalogue);
#endif
}

} // namespace assets
