// The asset files of the drawing pads: the colour words and the 52 letter templates.
#include "art/drawing_keys.h"
#include "lessons/charts/tile_board.h"
#include "lessons/picture/drawing_pad_assets.h"
#include "lessons/picture/letter_writing_pad.h"

#include <gtest/gtest.h>

namespace zarnavel {
namespace {

// Checks the catalogue entries behind the two letter pads, capitals and small. For each pad it
// looks up templates 1 to 26 and compares size, kind and key with what letterTemplateKey computes.
// The keys of letters 1 and 26 are also compared with letterTemplate called directly, so an
// alphabet shifted by one cannot pass.
TEST(DrawingPadAssets, EachTemplateIsAFullScreenLetterAndLetterOneIsTheDesignsOwn) {
    assets::Catalogue catalogue;
    addDrawingPadAssets(catalogue);
    struct Case {
        LetterPadStyle pad;
        const char* first;
        const char* last;
        art::Paper paper;
    };
    for (const Case& c :
         {Case{kCapitalPad, "A", "Z", art::Paper::Plain}, Case{kSmallPad, "a", "z", art::Paper::Lined}}) {
        SCOPED_TRACE(c.pad.id);
        for (int k = 1; k <= 26; ++k) {
            const assets::Entry* entry = catalogue.find(numberedFile(c.pad.templateFolder, k, ".jpg"));
            // An assertion rather than an expectation, because the lines below dereference the
            // entry.
            ASSERT_NE(entry, nullptr) << k;
            EXPECT_EQ(entry->kind, assets::EntryKind::Picture);
            EXPECT_EQ(entry->width, 1024);
            EXPECT_EQ(entry->height, 767);
            EXPECT_EQ(entry->artKey, letterTemplateKey(k, c.pad.capitals));
        }
        EXPECT_EQ(catalogue.find(numberedFile(c.pad.templateFolder, 1, ".jpg"))->artKey,
                  art::letterTemplate(c.first, c.paper));
        EXPECT_EQ(catalogue.find(numberedFile(c.pad.templateFolder, 26, ".jpg"))->artKey,
                  art::letterTemplate(c.last, c.paper));
        LetterWritingPad pad(c.pad);
        EXPECT_EQ(pad.design().backgroundPicture, letterTemplateKey(1, c.pad.capitals));
    }
    // The total is two pads of 26 templates plus 13 colour words; it catches a surplus entry that
    // the lookups by name would not notice.
    EXPECT_EQ(catalogue.entries().size(), 13u + 52u);
}

} // namespace
} // namespace zarnavel
