// Every button of the course letters its face large enough to read where the screen shows it, and so on
// the manual's page of that screen.
#include "app/all_assets.h"
#include "app/all_screens.h"
#include "app/manual_page_pictures.h"
#include "art/key_format.h"
#include "art/render.h"
#include "art/screen_keys.h"
#include "host/headless/harness.h"
#include "host/label_style.h"
#include "shell/manual_assets.h"
#include "shell/manual_pages.h"

#include <gtest/gtest.h>

#include <set>

namespace zarnavel {
namespace {

// The kinds of picture whose lettering is the button's word; other buttons show things (a clock's numerals,
// a calendar leaf, a book's title are part of the thing drawn).
const std::set<std::string, std::less<>> kLetteredFaces{"button", "face", "letter"};

// The manual shows a screen of 768 rows in a page picture of 481. On their pages a child could read the time
// plates of あいさつ, set at 14 px there, and not the ～ですか, かわない or キャンディー buttons, below 13
// px.
constexpr double kPageScale = double(manual::kPageHeight) / 768;
constexpr double kSmallestOnPage = 13;

struct Face {
    std::string where;
    std::string key;
    int width, height; ///< as drawn
    double scale;      ///< from the drawing to the screen: a file is stretched to its place
};

// The face of every button of every screen as it stands on entry, hidden ones too.
std::vector<Face> buttonFaces(const assets::Catalogue& files) {
    std::vector<Face> faces;
    headless::Harness course;
    registerAllScreens(course.runtime());
    for (const std::string& id : course.runtime().screenIds()) {
        headless::Harness host;
        registerAllScreens(host.runtime());
        host.show(id);
        const Screen* screen = host.runtime().find(id);
        if (!screen->window()) continue;
        for (const auto& control : screen->window()->controls()) {
            if (control->kind() != Kind::Image || !control->handCursor()) continue;
            const Picture& picture = control->picture();
            const Rect& r = control->rect();
            const std::string where = id + " " + control->name();
            if (picture.source == Picture::Source::Design) {
                faces.push_back({where, picture.name, r.width, r.height, 1.0});
            } else if (picture.source == Picture::Source::File && picture.pixels) {
                const assets::Entry& file = files.at(picture.name);
                faces.push_back({where + " " + picture.name, file.artKey, file.width, file.height,
                                 double(r.height) / file.height});
            }
        }
    }
    return faces;
}

TEST(ButtonLettering, NoButtonLettersItsFaceTooSmallToReadOnItsScreenOrOnItsManualPage) {
    assets::Catalogue files;
    addAllAssets(files);
    std::set<std::string, std::less<>> measured;
    for (const Face& face : buttonFaces(files)) {
        if (!kLetteredFaces.contains(art::detail::KeyFields(face.key).kind())) continue;
        for (const art::WrittenLine& line : art::writtenLines(face.key, face.width, face.height)) {
            measured.insert(line.text);
            EXPECT_GE(line.pixels * face.scale * kPageScale, kSmallestOnPage)
                << face.where << " letters \"" << line.text << "\" at " << line.pixels * face.scale
                << " px on its screen";
        }
    }
    for (std::string_view word :
         {"かわない", "～ですか", "～ではない", "キャンディー", "スタート", "A", "ka"})
        EXPECT_TRUE(measured.contains(word)) << word;
}

// A label on a manual page, drawn by itself where the page draws it, letters its caption at least this tall
// there (capitals of 8 px), however small its screen sets it: the progress rows' No.1 at 11.25 pt and the
// notes under とても at 12 pt stood at 9.4 and 10 px.
constexpr double kSmallestLabelOnPage = 11;

TEST(ManualPageLettering, NoPageLettersALabelTooSmallToRead) {
    auto check = [](int chapter, int page) {
        headless::Harness host;
        registerAllScreens(host.runtime());
        for (const auto& control : showPageScreen(host, chapter, page).controls()) {
            if (control->kind() != Kind::Label || !control->visible()) continue;
            const Rect& r = control->rect();
            art::ScreenKey alone({255, 255, 255}, {255, 255, 255});
            alone.label({r.left, r.top, r.width, r.height}, labelStyle(*control));
            for (const art::WrittenLine& line :
                 art::writtenLines(alone.str(), manual::kPageWidth, manual::kPageHeight))
                EXPECT_GE(line.pixels, kSmallestLabelOnPage)
                    << manual::pagePicture(chapter, page) << " " << control->name() << " letters \""
                    << line.text << "\" at " << line.pixels << " px";
        }
    };
    check(0, 0);
    for (int c = 1; c <= manual::kLastChapter; ++c)
        for (int p = 0; p < manual::kPagesPerChapter; ++p)
            check(c, p);
}

} // namespace
} // namespace zarnavel
