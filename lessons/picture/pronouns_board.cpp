/*
 * Sets up a WordBoard for the 20 pronouns and be-forms and adds a usage button, Image25.
 * selectedItem drives the addition: prepareWord() shows the button for a word with a usage, and a
 * click turns the same item into a usage number and shows that phrase. The plain words reach the
 * base through the setup's word function, while a usage is handed over only by showPhrase().
 */
#include "lessons/picture/pronouns_board.h"

#include "art/keys.h"
#include "lessons/picture/pronoun_words.h"

namespace zarnavel {
namespace {

// Lines of 7, 6 and 7 tiles. The order follows the screen and not the control numbers: Image7
// comes before Image6, and no row uses Image3.
constexpr std::array<WordTile, 20> kTiles{{
    {"Image1", {72, 352, 91, 91}, "Label3", {64, 448, 97, 25}},
    {"Image2", {200, 352, 89, 91}, "Label4", {192, 448, 97, 25}},
    {"Image4", {328, 352, 91, 91}, "Label5", {320, 448, 97, 25}},
    {"Image5", {456, 352, 91, 91}, "Label6", {448, 448, 97, 25}},
    {"Image7", {584, 352, 91, 91}, "Label7", {568, 448, 129, 25}},
    {"Image6", {712, 352, 93, 91}, "Label8", {712, 448, 97, 25}},
    {"Image8", {840, 352, 91, 91}, "Label9", {832, 448, 97, 25}},
    {"Image9", {128, 488, 93, 91}, "Label10", {120, 584, 97, 25}},
    {"Image10", {256, 488, 91, 91}, "Label11", {256, 584, 97, 25}},
    {"Image11", {384, 488, 91, 91}, "Label12", {376, 584, 97, 25}},
    {"Image12", {512, 488, 91, 91}, "Label13", {512, 584, 97, 25}},
    {"Image13", {640, 488, 91, 91}, "Label14", {632, 584, 121, 25}},
    {"Image14", {768, 488, 91, 91}, "Label15", {768, 584, 97, 25}},
    {"Image15", {72, 624, 91, 91}, "Label16", {48, 720, 129, 25}},
    {"Image16", {200, 624, 91, 91}, "Label17", {184, 720, 129, 25}},
    {"Image17", {328, 624, 91, 91}, "Label18", {328, 720, 97, 25}},
    {"Image18", {456, 624, 91, 91}, "Label19", {440, 720, 113, 25}},
    {"Image19", {584, 624, 91, 93}, "Label20", {576, 720, 97, 25}},
    {"Image20", {712, 624, 91, 91}, "Label21", {704, 720, 97, 25}},
    {"Image21", {840, 624, 91, 91}, "Label22", {840, 720, 97, 25}},
}};
constexpr const char* kUsageFace = "\\naniga\\tukai.jpg";

} // namespace

std::string usageFace() {
    return art::button("つかいかた", art::Rgb{40, 170, 70});
}

PronounsBoard::PronounsBoard()
    : WordBoard({.id = "なにが",
                 .kind = WordBoardKind::WordsTwo,
                 .menu = "word2",
                 .folder = std::string(kPronounFolder),
                 .tiles = kTiles,
                 .word = [](int k) -> const WordItem& { return item(kPronounWords, k).word; },
                 .look = {.picture = {392, 8, 241, 241},
                          .english = {208, 256, 617, 81},
                          .japanese = {648, 184, 353, 49},
                          .japanesePoints = 26.25,
                          .japaneseColour = kGreen,
                          .japaneseOpaque = true},
                 .extras = {Image("Image25", 672, 72, 225, 81).pic(usageFace()).hand().hidden()}}) {
    addPhraseButton("Image25", kUsageFace, [this] {
        int n = usageNumber(selectedItem);
        if (n == 0) return; // the button shows only for a word with a usage
        showPhrase(n, item(kPronounWords, selectedItem).usage);
    });
}

void PronounsBoard::prepareWord() {
    // This is the same test as in the click, so button and phrase agree. A word without a usage
    // gives 0, which hides a button still showing from the word before.
    image("Image25").setVisible(usageNumber(selectedItem) != 0);
}

} // namespace zarnavel
