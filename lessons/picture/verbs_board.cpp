/*
 * Sets up a word board of 15 verbs with two extra buttons that show the selected verb in an
 * example phrase. The constructor hands the base board the tile table, a lookup from verb number
 * to word, the places of picture and texts, and the button images, then registers a phrase handler
 * for each button. The handlers work from selectedItem, so tile order, verb numbers and example
 * numbers have to agree.
 */
#include "lessons/picture/verbs_board.h"

#include "art/keys.h"
#include "lessons/picture/verb_words.h"

namespace zarnavel {
namespace {

// Verbs follow the tile order, not the control numbers: tile 5 is Image7 and tile 6 is Image6,
// while the label of tile k is k + 2 throughout.
constexpr std::array<WordTile, 15> kTiles{{
    {"Image1", {72, 408, 107, 107}, "Label3", {80, 528, 97, 25}},
    {"Image2", {200, 408, 105, 107}, "Label4", {184, 528, 129, 25}},
    {"Image4", {328, 408, 107, 107}, "Label5", {336, 528, 97, 25}},
    {"Image5", {456, 408, 107, 107}, "Label6", {464, 528, 97, 25}},
    {"Image7", {584, 408, 107, 107}, "Label7", {592, 528, 97, 25}},
    {"Image6", {712, 408, 109, 107}, "Label8", {720, 528, 97, 25}},
    {"Image8", {840, 408, 107, 107}, "Label9", {848, 528, 97, 25}},
    {"Image9", {8, 592, 109, 107}, "Label10", {24, 712, 97, 25}},
    {"Image10", {136, 592, 107, 107}, "Label11", {144, 712, 97, 25}},
    {"Image11", {264, 592, 107, 107}, "Label12", {272, 712, 97, 25}},
    {"Image12", {392, 592, 107, 107}, "Label13", {384, 712, 113, 25}},
    {"Image13", {520, 592, 107, 107}, "Label14", {528, 712, 97, 25}},
    {"Image14", {648, 592, 107, 107}, "Label15", {648, 712, 97, 25}},
    {"Image15", {776, 592, 107, 107}, "Label16", {784, 712, 97, 25}},
    {"Image16", {904, 592, 107, 107}, "Label17", {896, 712, 113, 25}},
}};
struct ExampleButton {
    const char* control;
    const char* face;
};
// The control names must match the two Image rows in the constructor's extras.
constexpr std::array<ExampleButton, 2> kExampleButtons{
    {{"Image25", "\\dousuru\\d1.jpg"}, {"Image17", "\\dousuru\\d2.jpg"}}};

} // namespace

std::string exampleFace(int e) {
    return e == 1 ? art::button("つかいかた①", art::Rgb{30, 110, 225})
                  : art::button("つかいかた②", art::Rgb{235, 90, 150});
}

VerbsBoard::VerbsBoard()
    : WordBoard({.id = "どうする",
                 .kind = WordBoardKind::WordsTwo,
                 .menu = "word2",
                 .folder = std::string(kVerbFolder),
                 .tiles = kTiles,
                 .word = [](int k) -> const WordItem& { return item(kVerbWords, k).verb; },
                 .look = {.picture = {304, 16, 265, 257},
                          .english = {96, 296, 729, 81},
                          .japanese = {576, 232, 409, 41},
                          .japanesePoints = 26.25,
                          .japaneseColour = kGreen,
                          .japaneseOpaque = true},
                 .extras = {Image("Image25", 640, 56, 185, 81).pic(exampleFace(1)).hand(),
                            Image("Image17", 640, 136, 185, 81).pic(exampleFace(2)).hand()}}) {
    // The handler outlives the loop, so e is captured by value. It counts from 0 here, while
    // exampleFace counts from 1.
    for (size_t e = 0; e < kExampleButtons.size(); ++e)
        addPhraseButton(kExampleButtons[e].control, kExampleButtons[e].face, [this, e] {
            // For verb 3 the second button gives 3 + 30 = 33. With 15 verbs the numbers 1-15,
            // 16-30 and 31-45 never overlap.
            showPhrase(selectedItem + kExampleOffsets[e], item(kVerbWords, selectedItem).examples[e]);
        });
}

} // namespace zarnavel
