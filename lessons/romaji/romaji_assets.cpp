#include "lessons/romaji/romaji_assets.h"

namespace zarnavel {

void addRomajiAssets(assets::Catalogue& catalogue) {
    (void)catalogue;
}

} // namespace zarnavel
