/*
 * Makes the manual's pictures by running the real screens on a headless host and picturing the
 * window they end up with. addManualPagePictures goes through the pages, addPage gives each a
 * fresh host, and showPageScreen opens the screen and plays the page's clicks on it.
 */
#include "app/manual_page_pictures.h"

#include "app/all_screens.h"
#include "app/screen_pictures.h"
#include "shell/manual_assets.h"
#include "shell/manual_pages.h"

#include <stdexcept>
#include <string>

namespace zarnavel {

namespace {

// The page picture's frame lies on the manual's white window.
constexpr art::Rgb kMargin{255, 255, 255};

// Chapter 0 is the cover, which has no clicks, so chapterText is not asked for it. A page out of
// range throws from at().
std::span<const manual::PageClick> clicksOf(int chapter, int page) {
    if (chapter == 0) return {};
    return manual::chapterText(chapter).pages.at(static_cast<size_t>(page)).clicks;
}

void addPage(assets::Catalogue& pack, int chapter, int page) {
    // A host of its own for each page: what one screen draws at random never moves another's.
    headless::Harness host;
    registerAllScreens(host.runtime());
    pack.picture(manual::pagePicture(chapter, page),
                 windowPicture(showPageScreen(host, chapter, page), pack, kMargin), manual::kPageWidth,
                 manual::kPageHeight);
}

} // namespace

const Window& showPageScreen(headless::Harness& host, int chapter, int page) {
    const std::string id(manual::pageScreen(chapter, page));
    host.show(id);
    for (const manual::PageClick& click : clicksOf(chapter, page)) {
        const std::string control(click.control);
        // Checked before every click, since the one before may have brought another screen to the
        // front.
        if (host.front() != id || !host.reachable(control))
            throw std::logic_error("manual page " + std::to_string(chapter) + "-" + std::to_string(page) +
                                   ": " + id + " has no " + control + " to click");
        host.click(control);
        host.advance(click.wait);
    }
    // Looked up by id and not taken from the front, so the page's own screen is pictured even if
    // the last click opened another over it.
    const Screen* screen = host.runtime().find(id);
    if (!screen->window()) throw std::logic_error("screen " + id + " closed before its page was drawn");
    return *screen->window();
}

void addManualPagePictures(assets::Catalogue& pack) {
    addPage(pack, 0, 0);
    for (int c = 1; c <= manual::kLastChapter; ++c)
        for (int p = 0; p < manual::kPagesPerChapter; ++p)
            addPage(pack, c, p);
}

} // namespace zarnavel
