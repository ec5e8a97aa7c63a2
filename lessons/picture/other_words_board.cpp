#include "lessons/picture/other_words_board.h"

#include "lessons/picture/sonota_words.h"

namespace zarnavel {
namespace {

// The fifth and seventh labels of the first line sit at top 440 instead of 448 to leave room for
// the notes: such a label ends at 465, its note runs from 464 to 481, and the next pictures start
// at 488.
constexpr std::array<WordTile, 21> kTiles{{
    {"Image1", {56, 352, 91, 91}, "Label3", {56, 448, 97, 25}},
    {"Image2", {192, 352, 89, 91}, "Label4", {192, 448, 97, 25}},
    {"Image4", {328, 352, 91, 91}, "Label5", {328, 448, 97, 25}},
    {"Image5", {464, 352, 91, 91}, "Label6", {456, 448, 97, 25}},
    {"Image7", {600, 352, 91, 91}, "Label7", {584, 440, 113, 25}},
    {"Image6", {736, 352, 93, 91}, "Label8", {736, 448, 97, 25}},
    {"Image8", {872, 352, 91, 91}, "Label9", {872, 440, 97, 25}},
    {"Image9", {56, 488, 93, 91}, "Label10", {48, 584, 105, 25}},
    {"Image10", {192, 488, 91, 91}, "Label11", {184, 584, 97, 25}},
    {"Image11", {328, 488, 91, 91}, "Label12", {320, 584, 97, 25}},
    {"Image12", {456, 488, 91, 91}, "Label13", {448, 584, 97, 25}},
    {"Image13", {600, 488, 91, 91}, "Label14", {592, 584, 113, 25}},
    {"Image14", {736, 488, 91, 91}, "Label15", {736, 584, 97, 25}},
    {"Image15", {872, 488, 91, 91}, "Label16", {864, 584, 97, 25}},
    {"Image16", {56, 624, 91, 91}, "Label17", {48, 712, 113, 41}},
    {"Image17", {192, 624, 91, 91}, "Label18", {184, 720, 113, 25}},
    {"Image18", {320, 624, 91, 91}, "Label19", {320, 720, 97, 25}},
    {"Image19", {456, 624, 91, 93}, "Label20", {456, 720, 97, 25}},
    {"Image20", {600, 624, 91, 91}, "Label21", {600, 720, 97, 25}},
    {"Image21", {736, 624, 91, 91}, "Label22", {736, 720, 97, 25}},
    {"Image22", {872, 624, 91, 91}, "Label23", {864, 712, 97, 41}},
}};
ControlDesign note(std::string name, int left, int top, std::string text) {
    return Label(std::move(name), left, top, 137, 17)
        .text(std::move(text))
        .size(12)
        .fore(kButtonText)
        .back(kCaptionText)
        .centered();
}

} // namespace

// fileOffset moves this board's numbers past the nouns' files 1 to 26: word 1 goes with file 27
// and word 21 with file 47. The notes take Label24 and Label25, the first numbers after the tiles'
// last label, Label23.
WordBoardSetup otherWordsBoard() {
    return {.id = "そのた",
            .kind = WordBoardKind::WordsTwo,
            .menu = "word2",
            .folder = std::string(kSonotaFolder),
            .fileOffset = kOtherWordsOffset,
            .tiles = kTiles,
            .word = [](int k) -> const WordItem& { return item(kOtherWords, k); },
            .look = kSonotaLook,
            // Under "very much" and "any", whose words are the same as the words before them.
            .extras = {note("Label24", 576, 464, "（さいごにつくとき）"),
                       note("Label25", 848, 464, "（きくぶんのとき）")}};
}

} // namespace zarnavel
