// The pack's pictures write no English where no letter is meant: the labels beside a picture show its words.
#include "app/all_assets.h"
#include "art/key_format.h"
#include "art/render.h"
#include "lessons/charts/tile_board.h"
#include "lessons/picture/pronoun_words.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace zarnavel {
namespace {

// Two Latin letters in a row make a word; a lone letter can be a mark, as the open dictionary's A.
bool holdsAWord(std::string_view text) {
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i])) &&
            std::isalpha(static_cast<unsigned char>(text[i + 1])))
            return true;
    return false;
}

TEST(WrittenEnglish, NoPictureWritesAnEnglishWordWhereNoLetterIsMeant) {
    // Letters and lettered faces are what these kinds draw: the alphabet, the buttons, the course's name,
    // the manual's pages and the screens with their labels.
    const std::set<std::string, std::less<>> lettering{"letter",   "template", "face",        "button",
                                                       "plate",    "logo",     "manualCover", "caption",
                                                       "bookPage", "screen",   "sentence"};
    // The be-forms' tiles of the pronouns board are the words themselves.
    std::set<std::string, std::less<>> ownWords;
    for (int k : kBeForms)
        ownWords.insert(numberedFile(kPronounFolder, k, ".jpg"));
    assets::Catalogue pack;
    addAllAssets(pack);
    std::set<std::string> seen;
    for (const assets::Entry& e : pack.entries()) {
        if (e.kind != assets::EntryKind::Picture || ownWords.contains(e.relPath)) continue;
        if (!seen.insert(e.artKey).second) continue;
        std::string_view plain = e.artKey; // a pressed or dimmed face writes what its plain face writes
        for (bool look = true; look;) {
            look = false;
            for (std::string_view prefix : {"pressed|", "dimmed|"})
                if (plain.starts_with(prefix)) plain.remove_prefix(prefix.size()), look = true;
        }
        const art::detail::KeyFields fields(plain);
        std::string_view kind = fields.kind();
        if (lettering.contains(kind)) continue;
        for (const std::string& text : art::writtenTexts(e.artKey))
            EXPECT_FALSE(holdsAWord(text)) << e.relPath << " writes \"" << text << "\"";
    }
}

} // namespace
} // namespace zarnavel
