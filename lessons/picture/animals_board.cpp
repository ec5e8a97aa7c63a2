/*
 * Joins 26 picture tiles, each a control name and a rectangle, to the animal word list.
 * animalsBoard() only gathers folder, tiles and word lookup; wordsOneBoard() turns them into the
 * setup.
 */
#include "lessons/picture/animals_board.h"

#include "lessons/picture/animal_words.h"

namespace zarnavel {
namespace {

// There is no Image3 here, so from the third entry on the control's number is one above its
// position: entry 3 is Image4.
constexpr std::array<WordTile, 26> kTiles{{
    {"Image1", {48, 424, 83, 83}},   {"Image2", {160, 424, 73, 75}},  {"Image4", {264, 416, 91, 91}},
    {"Image5", {376, 432, 91, 83}},  {"Image6", {488, 432, 83, 83}},  {"Image7", {592, 424, 91, 91}},
    {"Image8", {696, 432, 83, 91}},  {"Image9", {800, 424, 99, 99}},  {"Image10", {912, 432, 91, 83}},
    {"Image11", {56, 528, 91, 99}},  {"Image12", {168, 536, 91, 83}}, {"Image13", {280, 528, 83, 91}},
    {"Image14", {392, 536, 83, 83}}, {"Image15", {512, 536, 83, 83}}, {"Image16", {632, 536, 83, 83}},
    {"Image17", {744, 536, 91, 83}}, {"Image18", {872, 536, 91, 91}}, {"Image19", {40, 648, 91, 77}},
    {"Image20", {152, 648, 83, 75}}, {"Image21", {248, 648, 91, 75}}, {"Image22", {360, 648, 83, 75}},
    {"Image23", {464, 648, 83, 83}}, {"Image24", {576, 648, 91, 91}}, {"Image25", {688, 640, 91, 91}},
    {"Image26", {792, 640, 99, 91}}, {"Image27", {904, 640, 91, 91}},
}};

} // namespace

WordBoardSetup animalsBoard() {
    // The lookup takes k from 1 and returns a reference into the constant table, so nothing is
    // copied.
    return wordsOneBoard("どうぶつ", kAnimalFolder, kTiles,
                         [](int k) -> const WordItem& { return item(kAnimalWords, k); });
}

} // namespace zarnavel
