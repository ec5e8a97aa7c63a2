#include "lessons/sentence_building/sentence_building_assets.h"

namespace zarnavel {

void addSentenceBuildingAssets(assets::Catalogue& catalogue) {
    (void)catalogue;
}

} // namespace zarnavel
