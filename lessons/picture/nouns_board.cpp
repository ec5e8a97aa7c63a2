/*
 * Describes the nouns board as data for WordBoard, with no screen class of its own. Each kTiles
 * row holds a picture's control name and rectangle, then those of its word label. The table
 * follows the screen from left to right and line by line, not the control numbers, so Image7
 * stands before Image6. The tiles form lines of 9, 8 and 9 at tops 352, 488 and 624, with the
 * middle line shifted 56 to the right.
 */
#include "lessons/picture/nouns_board.h"

#include "lessons/picture/sonota_words.h"

namespace zarnavel {
namespace {

// The last three tiles of the bottom row are Image29, Image27 and Image26; there is no Image25.
constexpr std::array<WordTile, 26> kTiles{{
    {"Image1", {16, 352, 91, 91}, "Label3", {16, 448, 97, 25}},
    {"Image2", {128, 352, 89, 91}, "Label4", {120, 448, 97, 25}},
    {"Image4", {240, 352, 91, 91}, "Label5", {232, 448, 97, 25}},
    {"Image5", {352, 352, 91, 91}, "Label6", {344, 448, 97, 25}},
    {"Image7", {464, 352, 91, 91}, "Label7", {456, 448, 113, 25}},
    {"Image6", {576, 352, 93, 91}, "Label8", {576, 448, 97, 25}},
    {"Image8", {688, 352, 91, 91}, "Label9", {680, 448, 97, 25}},
    {"Image9", {800, 352, 93, 91}, "Label10", {776, 448, 145, 25}},
    {"Image10", {912, 352, 91, 91}, "Label11", {920, 448, 97, 25}},
    {"Image11", {72, 488, 91, 91}, "Label12", {64, 584, 97, 25}},
    {"Image12", {184, 488, 91, 91}, "Label13", {176, 584, 97, 25}},
    {"Image13", {296, 488, 91, 91}, "Label14", {280, 584, 129, 25}},
    {"Image14", {408, 488, 91, 91}, "Label15", {424, 584, 97, 25}},
    {"Image15", {520, 488, 91, 91}, "Label16", {520, 584, 97, 25}},
    {"Image16", {632, 488, 91, 91}, "Label17", {624, 584, 113, 25}},
    {"Image17", {744, 488, 91, 91}, "Label18", {736, 584, 113, 25}},
    {"Image18", {856, 488, 91, 91}, "Label19", {856, 584, 97, 25}},
    {"Image19", {16, 624, 91, 93}, "Label20", {8, 720, 97, 25}},
    {"Image20", {128, 624, 91, 91}, "Label21", {120, 720, 97, 25}},
    {"Image21", {240, 624, 91, 91}, "Label22", {240, 720, 97, 25}},
    {"Image22", {352, 624, 91, 91}, "Label23", {352, 720, 97, 25}},
    {"Image23", {464, 624, 91, 91}, "Label24", {456, 720, 97, 25}},
    {"Image24", {576, 624, 91, 91}, "Label25", {568, 712, 105, 41}},
    {"Image29", {688, 624, 91, 91}, "Label28", {704, 712, 65, 41}},
    {"Image27", {800, 624, 91, 91}, "Label27", {800, 720, 97, 25}},
    {"Image26", {912, 624, 91, 91}, "Label26", {896, 720, 113, 25}},
}};
} // namespace

// The written return type makes the word function pass on a reference; without it the lambda would
// return a copy of the word. The table has one tile for each of the files 1 to 26, so a new noun
// needs a row in kTiles too.
WordBoardSetup nounsBoard() {
    return {.id = "こと",
            .kind = WordBoardKind::WordsTwo,
            .menu = "word2",
            .folder = std::string(kSonotaFolder),
            .tiles = kTiles,
            .word = [](int k) -> const WordItem& { return item(kNounWords, k); },
            .look = kSonotaLook};
}

} // namespace zarnavel
