/*
 * Decides whether a file is still current by reducing what it depends on to a short hash. stampOf
 * joins the version of the making code, the entry's description and, for English, the speaker's
 * voice key; readStamps and writeStamps carry the results from one run to the next as lines of
 * stamp, tab and path.
 */
#include "tools/asset_pack/stamps.h"

#include "art/render.h"
#include "tools/asset_pack/voices.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

namespace assets {

namespace {

// Raise a version when the code that makes that kind of file changes what it makes.
constexpr int speechVersion = 1;
constexpr int synthVersion = 1;

uint64_t fnv1a(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    // Unsigned, or bytes above 127, as in Japanese text, would be sign-extended where char is
    // signed and change the hash.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

int versionOf(EntryKind kind) {
    switch (kind) {
    case EntryKind::Picture:
        return art::drawingVersion;
    case EntryKind::English:
    case EntryKind::Japanese:
        return speechVersion;
    case EntryKind::Sound:
        return synthVersion;
    case EntryKind::Silent:
        return 0;
    }
    return 0;
}

} // namespace

std::string stampOf(const Entry& entry) {
    std::string text = std::to_string(versionOf(entry.kind)) + "\n" + entry.description();
    // A speaker's recordings are made again when that speaker's voice is retuned; the narrator's are not.
    std::string voice = entry.kind == EntryKind::English ? voiceKey(entry.speaker) : "";
    if (!voice.empty()) text += "\n" + voice;
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(fnv1a(text)));
    return buffer;
}

Stamps readStamps(const std::filesystem::path& file) {
    Stamps stamps;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        size_t tab = line.find('\t');
        // Splits at the first tab; a line without one is skipped, so its file counts as never
        // made.
        if (tab != std::string::npos) stamps[line.substr(tab + 1)] = line.substr(0, tab);
    }
    return stamps;
}

bool writeStamps(const std::filesystem::path& file, const Stamps& stamps) {
    std::filesystem::path temporary = file;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const auto& [path, stamp] : stamps)
            out << stamp << '\t' << path << '\n';
        if (!out.flush()) return false;
    }
    // The stream is closed by now, and the rename puts the finished file in place of the old one,
    // so a failed write leaves the old stamps whole.
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    return !error;
}

} // namespace assets
