/*
 * Builds a list of asset entries keyed by lower-case output path, so that spellings differing only
 * in case share one entry. The public adding methods check the size, text or length they are
 * given, then hand a filled entry to one private step. That step makes the path canonical, checks
 * it and either stores the entry, drops an equal repeat or throws. Lookups turn a path into the
 * same key, so adding and finding must keep using the same two conversions.
 */
#include "assets/catalogue.h"

#include "art/keys.h"
#include "common/asset_path.h"
#include "common/screen.h"

#include <algorithm>
#include <stdexcept>

namespace assets {

namespace {

// Only A to Z are lowered, whatever the locale. A backslash before any output is dropped, which
// makes the result relative: "\Hako\Tojiru.jpg" gives "hako/tojiru.jpg".
std::string lowerOutputPath(std::string_view canonical) {
    std::string out;
    for (char c : canonical) {
        if (c == '\\') {
            if (!out.empty()) out.push_back('/');
        } else {
            out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        }
    }
    return out;
}

// Only `text` is lowered, so `end` must be passed in lower case.
bool endsWith(std::string_view text, std::string_view end) {
    return lowerOutputPath(text).ends_with(end);
}

// Paths name files below the pack's folder: no way out of it, nothing but plain ASCII names.
void checkPath(const std::string& canonical, EntryKind kind) {
    auto fail = [&](const char* why) {
        throw std::invalid_argument("asset path \"" + canonical + "\": " + why);
    };
    if (canonical.size() < 2 || canonical.front() != '\\')
        fail("must start with a backslash and name a file");
    // Where char is signed, a byte above 0x7f is negative and fails the lower bound; where it is
    // unsigned, it fails the upper one.
    for (char c : canonical)
        if (c < 0x21 || c > 0x7e) fail("must be printable ASCII without spaces");
    std::string out = lowerOutputPath(canonical);
    if (out.find(':') != std::string::npos) fail("must name a file inside the pack");
    // Walks the segments between slashes; `min` turns npos into the end of the string, so the last
    // segment is checked too. Whole segments are compared: "a/../b.jpg" fails at its second one,
    // while "a..b.jpg" passes.
    for (size_t start = 0; start <= out.size();) {
        size_t end = std::min(out.find('/', start), out.size());
        std::string_view segment(out.data() + start, end - start);
        if (segment == "." || segment == "..") fail("must name a file inside the pack");
        start = end + 1;
    }
    bool picture = kind == EntryKind::Picture;
    if (picture && !endsWith(canonical, ".jpg")) fail("a picture must be a .jpg file");
    // Silent entries come here as well, so they too need a .wav name.
    if (!picture && !endsWith(canonical, ".wav")) fail("a recording or sound must be a .wav file");
}

const char* kindName(EntryKind kind) {
    switch (kind) {
    case EntryKind::Picture:
        return "picture";
    case EntryKind::English:
        return "english";
    case EntryKind::Japanese:
        return "japanese";
    case EntryKind::Sound:
        return "sound";
    case EntryKind::Silent:
        return "silent";
    }
    return "?";
}

// A recording that says nothing is a silent entry, not an empty text.
void requireText(std::string_view relPath, const std::string& text) {
    if (text.find_first_not_of(" \t\n") == std::string::npos)
        throw std::invalid_argument("asset recording \"" + std::string(relPath) + "\": nothing to say");
}

// Zero is refused because a `withinMs` of 0 in an entry stands for no limit; 1 to 60000 is
// accepted.
void requireLength(std::string_view relPath, int ms) {
    if (ms <= 0 || ms > 60000)
        throw std::invalid_argument("asset recording \"" + std::string(relPath) + "\": length out of range");
}

} // namespace

std::string_view speakerName(Speaker speaker) {
    switch (speaker) {
    case Speaker::Narrator:
        return "";
    case Speaker::Mail:
        return "mail";
    case Speaker::Bob:
        return "bob";
    case Speaker::Lisa:
        return "lisa";
    case Speaker::Daniel:
        return "daniel";
    case Speaker::Hana:
        return "hana";
    case Speaker::Hiroshi:
        return "hiroshi";
    case Speaker::Clerk:
        return "clerk";
    case Speaker::First:
        return "first";
    case Speaker::Second:
        return "second";
    }
    return "";
}

// `add` compares these strings to tell a harmless repeat from a conflict, so a new field that
// affects a file's content must appear here. Bob saying "Hello" within 900 ms gives "english [bob]
// {within 900 ms} Hello".
std::string Entry::description() const {
    std::string d = kindName(kind);
    switch (kind) {
    case EntryKind::Picture:
        d += " " + std::to_string(width) + "x" + std::to_string(height) + " " + artKey;
        break;
    case EntryKind::English:
        // A recording without a speaker keeps the description it always had.
        if (speaker != Speaker::Narrator) d += " [" + std::string(speakerName(speaker)) + "]";
        if (withinMs > 0) d += " {within " + std::to_string(withinMs) + " ms}";
        d += " " + text;
        break;
    case EntryKind::Japanese:
        if (withinMs > 0) d += " {within " + std::to_string(withinMs) + " ms}";
        d += " " + text;
        break;
    case EntryKind::Sound:
        // The number is the position in the enum (`Beep` gives "sound 2"), so inserting a value
        // earlier in `Synth` changes the descriptions of those after it.
        d += " " + std::to_string(static_cast<int>(synth));
        break;
    case EntryKind::Silent:
        break;
    }
    return d;
}

std::string Entry::outputPath() const {
    return lowerOutputPath(relPath);
}

void Catalogue::picture(std::string_view relPath, std::string artKey, int width, int height) {
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
        throw std::invalid_argument("asset picture \"" + std::string(relPath) + "\": size out of range");
    // Designated initialisers must follow the order in which `Entry` declares its fields.
    add({.relPath = std::string(relPath),
         .kind = EntryKind::Picture,
         .artKey = std::move(artKey),
         .width = width,
         .height = height});
}

void Catalogue::buttonFaces(std::string_view plainPath, const std::string& artKey, int width, int height) {
    picture(plainPath, artKey, width, height);
    picture(zarnavel::pressedPicture(plainPath), art::pressed(artKey), width, height);
}

void Catalogue::english(std::string_view relPath, std::string text, Speaker speaker) {
    // The check has to come before `text` is moved into the entry.
    requireText(relPath, text);
    add({.relPath = std::string(relPath),
         .kind = EntryKind::English,
         .text = std::move(text),
         .speaker = speaker});
}

void Catalogue::englishWithin(std::string_view relPath, std::string text, Speaker speaker, int ms) {
    requireText(relPath, text);
    requireLength(relPath, ms);
    add({.relPath = std::string(relPath),
         .kind = EntryKind::English,
         .text = std::move(text),
         .speaker = speaker,
         .withinMs = ms});
}

void Catalogue::japanese(std::string_view relPath, std::string text) {
    requireText(relPath, text);
    add({.relPath = std::string(relPath), .kind = EntryKind::Japanese, .text = std::move(text)});
}

void Catalogue::japaneseWithin(std::string_view relPath, std::string text, int ms) {
    requireText(relPath, text);
    requireLength(relPath, ms);
    add({.relPath = std::string(relPath),
         .kind = EntryKind::Japanese,
         .text = std::move(text),
         .withinMs = ms});
}

void Catalogue::sound(std::string_view relPath, Synth kind) {
    add({.relPath = std::string(relPath), .kind = EntryKind::Sound, .synth = kind});
}

void Catalogue::silent(std::string_view relPath) {
    add({.relPath = std::string(relPath), .kind = EntryKind::Silent});
}

void Catalogue::add(Entry entry) {
    // Comes first because both the check and the key are derived from the canonical `relPath`.
    entry.relPath = zarnavel::canonicalAssetName(entry.relPath);
    checkPath(entry.relPath, entry.kind);
    // The stored index is the place the entry takes in the `push_back` below. If the key is
    // already there, `try_emplace` leaves its index alone.
    auto [it, inserted] = byOutputPath_.try_emplace(entry.outputPath(), entries_.size());
    if (!inserted) {
        const Entry& known = entries_[it->second];
        // The path is not part of the description, so a repeat in other letter case is accepted
        // and the first spelling stays.
        if (known.description() == entry.description()) return;
        throw std::invalid_argument("asset \"" + entry.relPath + "\" is catalogued twice: as \"" +
                                    known.description() + "\" and as \"" + entry.description() + "\"");
    }
    entries_.push_back(std::move(entry));
}

// The pointer leads into the `entries_` vector, so a later addition that makes it grow leaves the
// pointer dangling.
const Entry* Catalogue::find(std::string_view relPath) const {
    auto it = byOutputPath_.find(lowerOutputPath(zarnavel::canonicalAssetName(relPath)));
    return it == byOutputPath_.end() ? nullptr : &entries_[it->second];
}

const Entry& Catalogue::at(std::string_view relPath) const {
    const Entry* entry = find(relPath);
    if (!entry) throw std::out_of_range("no asset \"" + std::string(relPath) + "\" in the catalogue");
    return *entry;
}

} // namespace assets
