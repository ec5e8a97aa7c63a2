#include "app/manual_page_pictures.h"

#include "app/screen_pictures.h"
#include "shell/manual_assets.h"
#include "shell/manual_pages.h"

namespace zarnavel {

namespace {

// The page picture's frame lies on the manual's white window.
constexpr art::Rgb kMargin{255, 255, 255};

void addPage(assets::Catalogue& pack, int chapter, int page) {
    pack.picture(manual::pagePicture(chapter, page),
                 screenOnEntry(manual::pageScreen(chapter, page), pack, kMargin), manual::kPageWidth,
                 manual::kPageHeight);
}

} // namespace

void addManualPagePictures(assets::Catalogue& pack) {
    addPage(pack, 0, 0);
    for (int c = 1; c <= manual::kLastChapter; ++c)
        for (int p = 0; p < manual::kPagesPerChapter; ++p)
            addPage(pack, c, p);
}

} // namespace zarnavel
