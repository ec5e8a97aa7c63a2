#include "lessons/sentences/sentences_assets.h"

#include "lessons/sentences/sentence_folders.h"

namespace zarnavel {

void addSentenceAssets(assets::Catalogue& catalogue) {
    addSentenceFolderAssets(catalogue);
}

} // namespace zarnavel
