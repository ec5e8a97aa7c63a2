// Making the asset pack: every catalogue entry written below a folder, only what changed, on all cores.
#pragma once

#include "assets/catalogue.h"

#include <filesystem>

namespace assets {

struct PackReport {
    int made = 0;    ///< files written this run
    int kept = 0;    ///< files left as the last run made them
    int failed = 0;  ///< files that could not be made
    int removed = 0; ///< files of earlier runs that the catalogue no longer has
    double seconds = 0;
};

/// Writes every entry of the catalogue below `folder`, except those whose stamp shows them unchanged
/// since the last run, and removes the files that earlier runs made and the catalogue has dropped.
/// `threads` 0 uses every core. Call it before the process starts threads of its own (speech is forked).
PackReport makePack(const Catalogue& catalogue, const std::filesystem::path& folder, unsigned threads = 0);

/// The name of the stamp file that the pack keeps in its folder.
inline constexpr const char* stampFileName = ".zarnavel-assets-stamps";

} // namespace assets
