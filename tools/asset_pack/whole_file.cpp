/*
 * Fills a sibling file through a callback, then renames it into place.
 */
#include "tools/asset_pack/whole_file.h"

namespace assets {

bool writeWhole(const std::filesystem::path& target, const std::function<bool(const std::string&)>& write) {
    std::filesystem::path temporary = target;
    // Appended, so a.wav and a.txt get separate temporaries.
    temporary += ".part";
    std::error_code error;
    if (write(temporary.string())) {
        std::filesystem::rename(temporary, target, error);
        if (!error) return true;
    }
    // If `write` made no file, this does nothing.
    std::filesystem::remove(temporary, error);
    return false;
}

} // namespace assets
