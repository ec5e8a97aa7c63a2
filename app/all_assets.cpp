#include "app/all_assets.h"

#include "lessons/charts/charts_assets.h"
#include "lessons/listening_quiz/listening_quiz_assets.h"
#include "shell/manual_assets.h"
#include "shell/shared_assets.h"
#include "shell/title_assets.h"

namespace zarnavel {

void addAllAssets(assets::Catalogue& catalogue) {
    addSharedAssets(catalogue);
    addTitleAssets(catalogue);
    addManualAssets(catalogue);
    addChartsAssets(catalogue);
    addListeningQuizAssets(catalogue);
}

} // namespace zarnavel
