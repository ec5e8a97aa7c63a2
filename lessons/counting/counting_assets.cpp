#include "lessons/counting/counting_assets.h"

namespace zarnavel {

void addCountingAssets(assets::Catalogue& catalogue) {
    (void)catalogue;
}

} // namespace zarnavel
