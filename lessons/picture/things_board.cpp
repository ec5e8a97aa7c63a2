/*
 * Builds the setup of the things board by handing wordsOneBoard the 24 tile places and a lookup
 * from item number to word.
 */
#include "lessons/picture/things_board.h"

#include "lessons/picture/thing_words.h"

namespace zarnavel {
namespace {

// Tile order has to follow kThingWords, not the control numbers: Image3 is skipped, so from the
// third tile on the control number is one ahead, and Image4 is tile 3, the eraser.
constexpr std::array<WordTile, 24> kTiles{{
    {"Image1", {48, 424, 83, 83}},    {"Image2", {160, 424, 89, 83}},  {"Image4", {264, 416, 91, 91}},
    {"Image5", {376, 432, 91, 83}},   {"Image6", {488, 432, 83, 83}},  {"Image7", {592, 424, 91, 91}},
    {"Image8", {696, 432, 83, 91}},   {"Image9", {800, 440, 91, 83}},  {"Image10", {912, 432, 91, 83}},
    {"Image11", {56, 536, 91, 91}},   {"Image12", {168, 536, 91, 83}}, {"Image13", {280, 528, 83, 91}},
    {"Image14", {392, 536, 83, 83}},  {"Image15", {512, 536, 83, 83}}, {"Image16", {608, 536, 117, 83}},
    {"Image17", {744, 536, 91, 83}},  {"Image18", {872, 536, 91, 91}}, {"Image19", {80, 648, 123, 85}},
    {"Image20", {224, 648, 115, 83}}, {"Image21", {360, 648, 99, 75}}, {"Image22", {472, 648, 99, 75}},
    {"Image23", {592, 640, 91, 83}},  {"Image24", {712, 640, 91, 91}}, {"Image25", {832, 640, 91, 91}},
}};

} // namespace

WordBoardSetup thingsBoard() {
    return wordsOneBoard("もの", kThingFolder, kTiles,
                         [](int k) -> const WordItem& { return item(kThingWords, k); });
}

} // namespace zarnavel
