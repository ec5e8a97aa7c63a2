#include "lessons/explanation/explanation_assets.h"

namespace zarnavel {

void addExplanationAssets(assets::Catalogue& catalogue) {
    (void)catalogue;
}

} // namespace zarnavel
