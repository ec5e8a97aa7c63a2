#include "app/screen_pictures.h"

#include "art/screen_keys.h"
#include "host/label_style.h"

#include <ranges>

namespace zarnavel {

namespace {

art::Place placeOf(const Rect& r) {
    return {r.left, r.top, r.width, r.height};
}

art::Rgb rgbOf(Color colour) {
    return art::fromBgr(resolveColor(colour));
}

// A picture as its place shows it: a design key at the place's size, a file as the pack made it; a file that
// did not load shows nothing.
void addPicture(art::ScreenKey& key, const art::Place& place, const Picture& picture,
                const assets::Catalogue& files) {
    if (picture.source == Picture::Source::Design) {
        key.picture(place, picture.name);
    } else if (picture.source == Picture::Source::File && picture.pixels) {
        const assets::Entry& file = files.at(picture.name);
        key.file(place, file.artKey, file.width, file.height);
    }
}

void addControl(art::ScreenKey& key, const Control& control, const assets::Catalogue& files) {
    const art::Place place = placeOf(control.rect());
    if (place.width <= 0 || place.height <= 0) return;
    switch (control.kind()) {
    case Kind::Image:
        addPicture(key, place, control.picture(), files);
        if (control.border()) key.outline(place);
        break;
    case Kind::Label:
        key.label(place, labelStyle(control));
        break;
    case Kind::PictureBox:
        key.fill(place, rgbOf(control.backColor()));
        if (control.border()) key.outline(place);
        break;
    case Kind::Timer:
        break;
    }
}

} // namespace

std::string windowPicture(const Window& window, const assets::Catalogue& files, art::Rgb margin) {
    art::ScreenKey key(rgbOf(window.backColor()), margin);
    const Picture& background = window.background();
    // A design background lies at the design's size, a file at its own.
    if (background.source == Picture::Source::Design && window.backgroundWidth() > 0 &&
        window.backgroundHeight() > 0) {
        key.picture({0, 0, window.backgroundWidth(), window.backgroundHeight()}, background.name);
    } else if (background.source == Picture::Source::File && background.pixels) {
        const assets::Entry& file = files.at(background.name);
        key.file({0, 0, file.width, file.height}, file.artKey, file.width, file.height);
    }
    // The list is top-first; the bottom of the stack is drawn first.
    for (const auto& control : std::views::reverse(window.controls()))
        if (control->visible()) addControl(key, *control, files);
    return key.str();
}

} // namespace zarnavel
