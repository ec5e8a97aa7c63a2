#include "art/render.h"

#include "art/canvas.h"
#include "art/painters.h"

#include <algorithm>
#include <string_view>

namespace art {

using namespace detail;

namespace {

struct Kind {
    std::string_view name;
    Painter painter;
};

constexpr Kind kinds[] = {
    {"face", paintFace},
    {"letter", paintLetter},
    {"button", paintButton},
    {"close", paintClose},
    {"tab", paintTab},
    {"marker", paintMarker},
    {"decoration", paintDecoration},
    {"frame", paintFrame},
    {"rainbowFrame", paintRainbowFrame},
    {"plate", paintPlate},
    {"logo", paintLogo},
    {"manualCover", paintManualCover},
    {"greeting", paintGreeting},
    {"hand", paintHand},
    {"star", paintStar},
    {"mouth", paintMouth},
    {"box", paintBox},
    {"dictionary", paintDictionary},
    {"character", paintCharacter},
    {"thing", paintThing},
    {"sentence", paintSentence},
    {"clock", paintClock},
    {"caption", paintCaption},
};

constexpr std::string_view pressedPrefix = "pressed|";

} // namespace

Bitmap render(std::string_view key, int width, int height) {
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    Canvas canvas(width, height);
    if (key.starts_with(pressedPrefix)) {
        Bitmap plain = render(key.substr(pressedPrefix.size()), width, height);
        paintPressed(canvas.cr(), plain, width, height);
        return canvas.toBitmap();
    }
    KeyFields fields(key);
    auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                             [&](const Kind& k) { return k.name == fields.kind(); });
    Painter painter = kind == std::end(kinds) ? paintPlaceholder : kind->painter;
    cairo_save(canvas.cr());
    painter(canvas.cr(), fields, width, height);
    cairo_restore(canvas.cr());
    return canvas.toBitmap();
}

} // namespace art
