#include "lessons/charts/chart_pictures.h"

#include "art/arrangement_keys.h"
#include "art/keys.h"
#include "lessons/charts/abc_words.h"
#include "lessons/charts/tile_board.h"

namespace zarnavel {
namespace {

// Neighbouring letters differ in colour so that the chart reads as separate tiles.
constexpr std::array<art::Rgb, 6> kLetterColours{
    {{228, 50, 50}, {255, 140, 30}, {40, 170, 70}, {30, 110, 225}, {150, 70, 200}, {235, 70, 150}}};

// One colour per row of the number chart; 0 has a row of its own above 1 to 10.
constexpr std::array<art::Rgb, 11> kRowColours{{{90, 90, 90},
                                                {228, 50, 50},
                                                {255, 140, 30},
                                                {200, 160, 0},
                                                {40, 170, 70},
                                                {0, 160, 160},
                                                {30, 110, 225},
                                                {90, 70, 200},
                                                {150, 70, 200},
                                                {235, 70, 150},
                                                {150, 90, 40}}};

} // namespace

std::string letterPicture(int k, bool capital) {
    return art::letter(writtenLetter(k, capital), kLetterColours[static_cast<size_t>((k - 1) % 6)],
                       letterPaper(capital));
}

std::string numeralPicture(int n) {
    return numeralPicture(n, rowColourOf(n));
}

std::string numeralPicture(int n, art::Rgb colour) {
    return art::numeral(n, colour);
}

art::Rgb rowColourOf(int n) {
    int row = n == 0 ? 0 : (n - 1) / 10 + 1;
    return kRowColours[static_cast<size_t>(row)];
}

std::string abcWordPicture(int k) {
    // Wordless: the chart shows the word in its labels, and the quiz and the speller ask for it.
    const AbcWord& word = abcWord(k);
    return word.drawing.empty() ? art::thing(word.emoji) : art::arrangement(word.drawing);
}

std::string abcTogglePicture() {
    return art::face("ABC", art::Rgb{30, 110, 225});
}

std::vector<ControlDesign> letterTileRows(const std::array<Rect, 26>& places, bool capital) {
    std::vector<ControlDesign> rows;
    for (int k = 1; k <= 26; ++k) {
        const Rect& r = places[static_cast<size_t>(k - 1)];
        rows.push_back(Image(alphabetTile(k).name, r).pic(letterPicture(k, capital)).hand());
    }
    return rows;
}

} // namespace zarnavel
