/*
 * Composes the keys of lettering, buttons, characters and course pictures. Builders that take
 * values hand them to KeyWriter in a fixed order, while pressed and dimmed put a word before a
 * whole key and leave its bars alone. The named buttons and shorter overloads go through the
 * fuller ones with palette colours, so the same picture comes out as the same text. One table of
 * mood names serves both writing and reading a mood.
 */
#include "art/keys.h"

#include "art/key_format.h"
#include "art/palette.h"

#include <algorithm>
#include <iterator>

namespace art {

using detail::KeyWriter;

std::string face(std::string_view text, Rgb fill) {
    // The derived outline is written into the key, so passing that same outline explicitly gives
    // an identical key.
    return face(text, fill, palette::darker(fill, 0.45));
}

std::string face(std::string_view text, Rgb fill, Rgb outline) {
    return KeyWriter("face").add(text).add(fill).add(outline).str();
}

std::string button(std::string_view text, Rgb colour) {
    return KeyWriter("button").add(text).add(colour).str();
}

// The inner key keeps its bars: "button|A|ff0000" becomes "pressed|button|A|ff0000". Adding it
// through KeyWriter would fold it into one escaped field.
std::string pressed(std::string_view key) {
    return "pressed|" + std::string(key);
}

// Prefixes can stack, the last applied standing first: dimming a pressed close button gives
// "dimmed|pressed|close".
std::string dimmed(std::string_view key) {
    return "dimmed|" + std::string(key);
}

std::string closeFace() {
    return "close";
}
std::string startFace() {
    return button("スタート", palette::blue);
}
std::string stopFace() {
    return button("ストップ", palette::red);
}
std::string resetFace() {
    return button("リセット", palette::green);
}
std::string previousFace() {
    return button("◁ もどる", palette::orange);
}
std::string nextFace() {
    return button("つぎ ▷", palette::blue);
}

std::string roundButton(Rgb colour) {
    return KeyWriter("roundButton").add(colour).str();
}
std::string tab(Rgb colour) {
    return KeyWriter("tab").add(colour).str();
}
std::string marker(Rgb colour) {
    return KeyWriter("marker").add(colour).str();
}
std::string decoration(Rgb colour) {
    return KeyWriter("decoration").add(colour).str();
}
std::string menuFrame(Rgb border, Rgb outer) {
    return KeyWriter("frame").add(border).add(outer).str();
}
std::string menuFrame(Rgb border) {
    return menuFrame(border, palette::lighter(border, 0.55));
}
std::string logo(int part) {
    return KeyWriter("logo").add(part).str();
}
std::string rainbowFrame() {
    return "rainbowFrame";
}
std::string manualCover() {
    return "manualCover";
}
std::string greeting(std::string_view emoji, std::string_view text) {
    return KeyWriter("greeting").add(emoji).add(text).str();
}
std::string namePlate(std::string_view text) {
    return KeyWriter("plate").add(text).str();
}
std::string handCursor() {
    return "hand";
}

namespace {
// In the order of Mood, whose values index this table; a new mood needs its name at the matching
// place.
constexpr std::string_view kMoodNames[] = {"closed", "open", "puzzled", "amazed", "cross", "crying"};
}

std::string_view moodName(Mood mood) {
    return kMoodNames[static_cast<size_t>(mood)];
}

// The position of the matching name is the mood's value.
Mood moodNamed(std::string_view name) {
    for (size_t i = 0; i < std::size(kMoodNames); ++i)
        if (kMoodNames[i] == name) return static_cast<Mood>(i);
    return Mood::Closed;
}

std::string character(int n, Mood mood) {
    return KeyWriter("character").add(n).add(moodName(mood)).str();
}

// Word and gloss are written even when empty, so the gloss stays at field 3 whether or not there
// is a word.
std::string thing(std::string_view emoji, std::string_view word, std::string_view gloss) {
    return KeyWriter("thing").add(emoji).add(word).add(gloss).str();
}

std::string letter(std::string_view text, Rgb colour, Paper paper) {
    KeyWriter key("letter");
    key.add(text).add(colour);
    // Plain paper leaves the field out, so a plain letter has three fields and a lined one four.
    if (paper == Paper::Lined) key.add(std::string_view("lined"));
    return key.str();
}
// Shares its key with the letter of the same digits and colour.
std::string numeral(int n, Rgb colour) {
    return letter(std::to_string(n), colour);
}

std::string clockFace(int hour, int minute) {
    // The second modulo lifts negative hours: -1 gives 11, while 12 and 24 give 0. Minutes are
    // clamped rather than carried, so 75 gives 59 and the hour stays.
    return KeyWriter("clock").add(((hour % 12) + 12) % 12).add(std::clamp(minute, 0, 59)).str();
}

std::string sentence(std::string_view emoji, std::string_view text) {
    return KeyWriter("sentence").add(emoji).add(text).str();
}

std::string mouth(Mouth kind) {
    // In the order of Mouth, whose value picks the word.
    static constexpr const char* kinds[] = {"open", "closed", "crossed"};
    return KeyWriter("mouth").add(std::string_view(kinds[static_cast<int>(kind)])).str();
}

std::string star(bool on) {
    return KeyWriter("star").add(std::string_view(on ? "on" : "off")).str();
}
std::string feedbackBox(int frame) {
    // A frame outside 1 to 5 takes the nearer end.
    return KeyWriter("box").add(std::clamp(frame, 1, 5)).str();
}
std::string dictionary(bool open) {
    return KeyWriter("dictionary").add(std::string_view(open ? "open" : "closed")).str();
}

// Defaults are written out too: "Hi" in the default style gives
// "caption|Hi|000000|ffffff|0|regular|centre".
std::string caption(std::string_view text, const CaptionStyle& style) {
    return KeyWriter("caption")
        .add(text)
        .add(style.fore)
        .add(style.back)
        .add(style.points)
        .add(std::string_view(style.bold ? "bold" : "regular"))
        .add(std::string_view(style.centred ? "centre" : "left"))
        .str();
}

} // namespace art
