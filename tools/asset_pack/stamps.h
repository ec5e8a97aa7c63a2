// Stamps make the pack incremental: a file whose stamp is unchanged since the last run is kept.
#pragma once

#include "assets/catalogue.h"

#include <filesystem>
#include <map>
#include <string>

namespace assets {

/// A hash of the entry's description and of the version of the code that makes its kind of file.
std::string stampOf(const Entry& entry);

/// Output path to stamp, as the last run left them; empty when there is no stamp file.
using Stamps = std::map<std::string, std::string>;
Stamps readStamps(const std::filesystem::path& file);
bool writeStamps(const std::filesystem::path& file, const Stamps& stamps);

} // namespace assets
