#include "art/render.h"

#include "art/canvas.h"
#include "art/painters.h"
#include "art/text.h"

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
    {"roundButton", paintRoundButton},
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
    {"clockSpin", paintClockSpin},
    {"caption", paintCaption},
    {"template", paintTemplate},
    {"eraser", paintEraser},
    {"bookPage", paintBookPage},
    {"scene", paintScene},
    {"arrangement", paintArrangement},
    {"calendar", paintCalendar},
    {"dog", paintDog},
    {"baseballKit", paintBaseballKit},
    {"flagBoy", paintFlagBoy},
    {"flag", paintFlag},
    {"castAmong", paintCastAmong},
    {"hill", paintHill},
    {"runner", paintRunner},
    {"cook", paintCook},
    {"screen", paintScreen},
};

constexpr std::string_view pressedPrefix = "pressed|";

Bitmap renderPlain(std::string_view key, int width, int height) {
    Canvas canvas(width, height);
    KeyFields fields(key);
    auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                             [&](const Kind& k) { return k.name == fields.kind(); });
    Painter painter = kind == std::end(kinds) ? paintPlaceholder : kind->painter;
    cairo_save(canvas.cr());
    painter(canvas.cr(), fields, width, height);
    cairo_restore(canvas.cr());
    return canvas.toBitmap();
}

} // namespace

Bitmap render(std::string_view key, int width, int height) {
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    // Pressed from the inside out: however many prefixes a key has, it needs no deeper stack.
    size_t presses = 0;
    while (key.starts_with(pressedPrefix)) {
        key.remove_prefix(pressedPrefix.size());
        ++presses;
    }
    Bitmap picture = renderPlain(key, width, height);
    for (; presses > 0; --presses) {
        Canvas canvas(width, height);
        paintPressed(canvas.cr(), picture, width, height);
        picture = canvas.toBitmap();
    }
    return picture;
}

std::vector<std::string> writtenTexts(std::string_view key) {
    WrittenTexts written;
    render(key, 100, 100);
    return written.texts();
}

} // namespace art
