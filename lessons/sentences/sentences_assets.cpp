#include "lessons/sentences/sentences_assets.h"

namespace zarnavel {

void addSentenceAssets(assets::Catalogue& catalogue) {
    (void)catalogue;
}

} // namespace zarnavel
