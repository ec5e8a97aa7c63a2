/*
 * Sets up a board of 23 words and gives it one more button. The base class receives tiles, word
 * lookup and layout; the constructor body then binds Image25, which shows the phrase belonging to
 * whichever word is selected at the time of the click. Words and phrases come from the same table,
 * so one item number serves both.
 */
#include "lessons/picture/days_board.h"

#include "art/keys.h"
#include "lessons/picture/day_words.h"

namespace zarnavel {
namespace {

// The captions run evenly, entry k having Label k + 2, but the pictures do not: the fifth entry is
// Image7 and the sixth Image6, and from the seventh on it is Image k + 1. Go by an entry's
// position, not by its control's number.
constexpr std::array<WordTile, 23> kTiles{{
    {"Image1", {96, 352, 91, 91}, "Label3", {88, 448, 97, 25}},
    {"Image2", {200, 352, 89, 91}, "Label4", {192, 448, 97, 25}},
    {"Image4", {304, 352, 91, 91}, "Label5", {304, 448, 97, 25}},
    {"Image5", {416, 352, 91, 91}, "Label6", {408, 448, 97, 25}},
    {"Image7", {520, 352, 91, 91}, "Label7", {512, 448, 97, 25}},
    {"Image6", {624, 352, 93, 91}, "Label8", {616, 448, 97, 25}},
    {"Image8", {728, 352, 91, 91}, "Label9", {720, 448, 97, 25}},
    {"Image9", {24, 488, 93, 91}, "Label10", {24, 584, 97, 25}},
    {"Image10", {136, 488, 91, 91}, "Label11", {128, 584, 97, 25}},
    {"Image11", {248, 488, 91, 91}, "Label12", {240, 584, 97, 25}},
    {"Image12", {360, 488, 91, 91}, "Label13", {352, 584, 97, 25}},
    {"Image13", {472, 488, 91, 91}, "Label14", {464, 584, 97, 25}},
    {"Image14", {584, 488, 91, 91}, "Label15", {576, 584, 97, 25}},
    {"Image15", {696, 488, 91, 91}, "Label16", {688, 584, 97, 25}},
    {"Image16", {808, 488, 91, 91}, "Label17", {808, 584, 97, 25}},
    {"Image17", {56, 624, 91, 91}, "Label18", {48, 720, 97, 25}},
    {"Image18", {168, 624, 91, 91}, "Label19", {168, 720, 97, 25}},
    {"Image19", {280, 624, 91, 93}, "Label20", {272, 720, 97, 25}},
    {"Image20", {392, 624, 91, 91}, "Label21", {384, 720, 97, 25}},
    {"Image21", {560, 632, 91, 91}, "Label22", {560, 728, 97, 25}},
    {"Image22", {672, 632, 91, 91}, "Label23", {672, 728, 97, 25}},
    {"Image23", {784, 632, 91, 91}, "Label24", {784, 728, 97, 25}},
    {"Image24", {896, 632, 91, 91}, "Label25", {896, 728, 97, 25}},
}};
// The file the button shows; dayPhraseFace() gives the drawing for it.
constexpr const char* kPhraseFace = "\\day\\ni.jpg";

} // namespace

// Kept in one function so that the button's design picture and any other user of this face get the
// same drawing.
std::string dayPhraseFace() {
    return art::button("〜に", art::Rgb{30, 110, 225});
}

DaysBoard::DaysBoard()
    : WordBoard({.id = "ようび",
                 .kind = WordBoardKind::WordsTwo,
                 .menu = "word2",
                 .folder = std::string(kDayFolder),
                 .tiles = kTiles,
                 .word = [](int k) -> const WordItem& { return item(kDayWords, k).word; },
                 .look = {.picture = {336, 8, 241, 241},
                          .english = {96, 256, 729, 81},
                          .japanese = {592, 184, 337, 49},
                          .japaneseColour = kLightOrange},
                 .extras = {Image("Image25", 640, 88, 153, 81).pic(dayPhraseFace()).hand()}}) {
    // The phrase of item k is file k + 23, a sum: item 1 says "on Sunday" from file 24.
    addPhraseButton("Image25", kPhraseFace, [this] {
        // Both arguments start from the same item: with spring, item 20, selected, the file is 43
        // and the text "in spring".
        showPhrase(selectedItem + kDayPhraseOffset, item(kDayWords, selectedItem).phrase);
    });
}

} // namespace zarnavel
