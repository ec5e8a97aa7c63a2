#include "lessons/dialogue/dialogue_assets.h"

namespace zarnavel {

void addDialogueAssets(assets::Catalogue& catalogue) {
    (void)catalogue;
}

} // namespace zarnavel
