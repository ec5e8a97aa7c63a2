#include "common/asset_path.h"

#include <filesystem>
#include <system_error>

namespace zarnavel {

namespace {

// The rules that the two forms share: `out` gets `text` with its backslashes and slashes as `separator`,
// runs of separators collapse (also across the joint with what `out` holds), trailing spaces go.
std::string normalized(std::string out, std::string_view text, char separator) {
    out.reserve(out.size() + text.size());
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
    return normalized({}, relative, '\\');
}

std::string joinAssetPath(std::string_view installFolder, std::string_view relative) {
    // The folder is a path of this system, where a backslash is an ordinary character of a name.
    return normalized(std::string(installFolder), relative, '/');
}

std::string programFolder() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path().string();
    std::string folder = exe.parent_path().string();
    return folder.empty() ? std::string("/") : folder;
}

} // namespace zarnavel
