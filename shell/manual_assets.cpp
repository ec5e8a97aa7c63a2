/*
 * Names the manual's picture files and describes how each is drawn, then enters them in the asset
 * catalogue. The functions ending in Picture give a file path and those ending in Look give an art
 * key; addManualAssets pairs the two and adds the size. Chapter 0 is the cover, with just a strip
 * and a banner, while chapters 1 to kLastChapter go through addChapter.
 */
#include "shell/manual_assets.h"

#include "art/keys.h"
#include "assets/catalogue.h"
#include "common/screen.h"
#include "shell/manual_pages.h"

#include <string_view>

namespace zarnavel {

namespace manual {

namespace {

std::string numbered(std::string_view folder, int number, std::string_view rest = ".jpg") {
    return std::string(folder) + std::to_string(number) + std::string(rest);
}

constexpr art::Rgb kButtonGrey{150, 150, 150};

} // namespace

// Chapter and page are joined as digits, not added: chapter 3, page 2 gives \sotugyou\32.jpg.
std::string pagePicture(int chapter, int page) {
    return numbered("\\sotugyou\\", chapter, std::to_string(page) + ".jpg");
}

std::string stripPicture(int chapter, int page) {
    return numbered("\\sotugyou\\kaisetu\\", chapter, std::to_string(page) + ".jpg");
}

// Chapter 3, page 2 gives 32.jpg. Pages must stay below 10, since page 10 of chapter 3 would also
// be 40, the banner of chapter 4. For the cover the sum is 0, so its banner is 0.jpg, without a
// leading zero.
std::string headingPicture(int chapter, int page) {
    return numbered("\\sotugyou\\m\\", chapter * 10 + page);
}

std::string bannerPicture(int chapter) {
    return headingPicture(chapter, 0);
}

std::string pageButtonPicture(int chapter, bool next) {
    return numbered("\\sotugyou\\", chapter, next ? "next.jpg" : "back.jpg");
}

std::string chapterButtonPicture(bool next) {
    return next ? "\\sotugyou\\sita.jpg" : "\\sotugyou\\ue.jpg";
}

std::string coverLook() {
    return art::manualCover();
}

std::string bannerLook() {
    return art::face("マニュアル", art::fromBgr(kChapterColours[0].label));
}

std::string chapterButtonLook(bool next) {
    return art::button(next ? "▼" : "▲", kButtonGrey);
}

std::string pageButtonLook(bool next, Color colour) {
    return art::button(next ? "▶" : "◀", art::fromBgr(colour));
}

} // namespace manual

namespace {

using namespace manual;

// The sizes at which the screen shows each kind of picture.
constexpr int kBannerWidth = 497, kBannerHeight = 41;
constexpr int kHeadingWidth = 657, kHeadingHeight = 65;
constexpr int kPageButtonWidth = 57, kPageButtonHeight = 73;
constexpr int kChapterButtonWidth = 73, kChapterButtonHeight = 57;

std::string stripLook(std::string_view text) {
    return art::caption(text, {.fore = {40, 40, 48}, .points = kStripPoints});
}

// The pressed picture is derived from the same look and size, so a button cannot change shape when
// it is pressed.
void addButton(assets::Catalogue& pack, const std::string& plain, const std::string& look, int width,
               int height) {
    pack.picture(plain, look, width, height);
    pack.picture(pressedPicture(plain), art::pressed(look), width, height);
}

// chapter indexes kChapterColours directly, because entry 0 there belongs to the cover.
void addChapter(assets::Catalogue& pack, int chapter) {
    const ChapterText& text = chapterText(chapter);
    const Color label = kChapterColours[static_cast<size_t>(chapter)].label;
    const art::Rgb colour = art::fromBgr(label);
    pack.picture(bannerPicture(chapter), art::face(text.course, colour), kBannerWidth, kBannerHeight);
    for (int p = 0; p < kPagesPerChapter; ++p) {
        const PageText& page = text.pages[static_cast<size_t>(p)];
        pack.picture(stripPicture(chapter, p), stripLook(page.strip), kStripWidth, kStripHeight);
        // Page 0 has no heading of its own: its file name would be the banner's, already added
        // above.
        if (p > 0)
            pack.picture(headingPicture(chapter, p), art::face(page.heading, colour), kHeadingWidth,
                         kHeadingHeight);
    }
    for (bool next : {false, true})
        addButton(pack, pageButtonPicture(chapter, next), pageButtonLook(next, label), kPageButtonWidth,
                  kPageButtonHeight);
}

} // namespace

// The chapter buttons are added once, outside the loop, because their file names carry no chapter
// number, unlike the page buttons.
void addManualAssets(assets::Catalogue& pack) {
    pack.picture(stripPicture(0, 0), stripLook(coverStrip()), kStripWidth, kStripHeight);
    pack.picture(bannerPicture(0), bannerLook(), kBannerWidth, kBannerHeight);
    for (int c = 1; c <= kLastChapter; ++c)
        addChapter(pack, c);
    for (bool next : {false, true})
        addButton(pack, chapterButtonPicture(next), chapterButtonLook(next), kChapterButtonWidth,
                  kChapterButtonHeight);
}

} // namespace zarnavel
