/*
 * Turns a key into a bitmap by looking up its kind in a table of painters and running the match on
 * a fresh canvas. Look prefixes are peeled off the key first. Without any, the painter draws
 * straight into the placed canvas; with some, the plain picture is drawn at its own size, each
 * look repaints it as a bitmap, and the result is placed last. The functions that report lettering
 * run the same drawing and keep only the text.
 */
#include "art/render.h"

#include "art/canvas.h"
#include "art/painters.h"
#include "art/text.h"

#include <algorithm>
#include <string_view>
#include <vector>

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

// A look drawn over the whole plain picture, asked for by a prefix of its key.
using LookPainter = void (*)(cairo_t*, const Bitmap&, double, double);
struct Look {
    std::string_view prefix;
    LookPainter painter;
};
// Each prefix includes its bar, so "pressed|star" leaves "star". Neither prefix begins the other,
// so the order of this table does not matter.
constexpr Look looks[] = {
    {"pressed|", paintPressed},
    {"dimmed|", paintDimmed},
};

// The look that `key` begins with, its prefix taken off; none when it begins with no look.
LookPainter takeLook(std::string_view& key) {
    for (const Look& look : looks)
        if (key.starts_with(look.prefix)) {
            // Shortens the caller's own view, which is how repeated calls walk through stacked
            // prefixes.
            key.remove_prefix(look.prefix.size());
            return look.painter;
        }
    return nullptr;
}

// Limits only the bitmap's size, to between 1 and 8192 a side; the rest of the placement passes
// through unchanged.
Placement clamped(Placement placed) {
    placed.width = std::clamp(placed.width, 1, 8192);
    placed.height = std::clamp(placed.height, 1, 8192);
    return placed;
}

Bitmap renderPlain(std::string_view key, int width, int height, const Placement& placed) {
    Canvas canvas(placed.width, placed.height);
    KeyFields fields(key);
    auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                             [&](const Kind& k) { return k.name == fields.kind(); });
    Painter painter = kind == std::end(kinds) ? paintPlaceholder : kind->painter;
    cairo_save(canvas.cr());
    // Entered before painting, so the painter works in width by height units whatever the size of
    // the canvas.
    enterPlacement(canvas.cr(), placed, width, height);
    painter(canvas.cr(), fields, width, height);
    cairo_restore(canvas.cr());
    return canvas.toBitmap();
}

} // namespace

Bitmap render(std::string_view key, int width, int height) {
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    // Built from the clamped sizes, so it equals `own` in the overload below: a width of 0 is 1 in
    // both, and a picture with looks returns without being scaled again.
    return render(key, width, height, Placement{width, height});
}

Bitmap render(std::string_view key, int width, int height, const Placement& placed) {
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    // The looks from the inside out: however many prefixes a key has, it needs no deeper stack.
    std::vector<LookPainter> outsideIn;
    // For "pressed|dimmed|star" this collects pressed, then dimmed, and leaves "star" as the key.
    while (LookPainter look = takeLook(key))
        outsideIn.push_back(look);
    if (outsideIn.empty()) return renderPlain(key, width, height, clamped(placed));
    const Placement own{width, height};
    Bitmap picture = renderPlain(key, width, height, own);
    // Backwards, so the prefix nearest the kind is applied first: in "pressed|dimmed|star" the
    // star is dimmed, then that picture is pressed.
    for (auto look = outsideIn.rbegin(); look != outsideIn.rend(); ++look) {
        Canvas canvas(width, height);
        (*look)(canvas.cr(), picture, width, height);
        picture = canvas.toBitmap();
    }
    if (placed == own) return picture;
    // Pressed or dimmed at its own size, then placed.
    Canvas canvas(clamped(placed).width, clamped(placed).height);
    enterPlacement(canvas.cr(), placed, width, height);
    paintBitmap(canvas.cr(), picture, 0, 0, width, height);
    return canvas.toBitmap();
}

std::vector<std::string> writtenTexts(std::string_view key) {
    WrittenTexts written;
    // Drawn for its lettering alone; the bitmap is dropped. `written` is declared first so that it
    // exists while the painters run.
    render(key, 100, 100);
    return written.texts();
}

std::vector<WrittenLine> writtenLines(std::string_view key, int width, int height) {
    WrittenTexts written;
    render(key, width, height);
    return written.lines();
}

} // namespace art
