#include "lessons/phrases/phrases_assets.h"

namespace zarnavel {

void addPhraseAssets(assets::Catalogue& catalogue) {
    (void)catalogue;
}

} // namespace zarnavel
