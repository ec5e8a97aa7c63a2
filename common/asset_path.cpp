#include "common/asset_path.h"

#include <filesystem>
#include <system_error>

namespace zarnavel {

namespace {

// One pass for both rules that the two forms share: backslashes become `separator`, runs of separators
// collapse, trailing spaces go.
std::string normalized(std::string_view text, char separator) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        bool isSeparator = c == '\\' || c == '/';
        if (isSeparator) {
            if (!out.empty() && out.back() == separator) continue;
            out.push_back(separator);
        } else {
            out.push_back(c);
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

} // namespace

std::string canonicalAssetName(std::string_view relative) {
    return normalized(relative, '\\');
}

std::string joinAssetPath(std::string_view installFolder, std::string_view relative) {
    std::string joined(installFolder);
    joined.append(relative);
    return normalized(joined, '/');
}

std::string programFolder() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path().string();
    std::string folder = exe.parent_path().string();
    return folder.empty() ? std::string("/") : folder;
}

} // namespace zarnavel
