// The sentence folders \be-1\, \be-2\, \ippan-1\ and \ippan-2\, described once for every screen that loads
// them: picture k (1 to 27) shows sentence k, recording k says its statement, k + 27 its question and
// k + 54 its negative; \be-2\82 to 93 and \ippan-2\82 to 91 are the short answers. The transformer buttons'
// faces lie in \be-1\ too.
#pragma once

#include "assets/catalogue.h"
#include "assets/spoken_english.h"
#include "lessons/sentences/sentence_rows.h"

#include <span>
#include <string>
#include <string_view>

namespace zarnavel {

struct SentenceFolder {
    std::string_view folder; ///< "\\be-1\\"
    const SentenceForms* statements = nullptr;
    const SentenceForms* questions = nullptr;
    const SentenceForms* negatives = nullptr;
};

/// The four folders with the rows their pictures and recordings 1 to 81 stand for.
std::span<const SentenceFolder> sentenceFolders();

/// Every file of the four folders.
void addSentenceFolderAssets(assets::Catalogue& catalogue);

} // namespace zarnavel
