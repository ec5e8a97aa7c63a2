/*
 * Puts the 26 capitals on a tile board and answers a click on one with that letter's word. The
 * constructor hands the board its file names by item number and an order of steps; the last step
 * calls back into showWord(), which fills the controls that the board was not given. design()
 * supplies what is seen before the first click.
 */
#include "lessons/charts/abc_word_chart.h"

#include "art/keys.h"
#include "lessons/charts/abc_words.h"
#include "lessons/charts/chart_pictures.h"

namespace zarnavel {
namespace {

// Rows 112 pixels apart; B is narrower, E, H and V wider, F and R taller.
constexpr std::array<Rect, 26> kTilePlaces{{
    {48, 424, 83, 83},  {152, 424, 81, 83}, {264, 424, 83, 83}, {368, 424, 83, 83}, {480, 424, 85, 83},
    {592, 424, 83, 85}, {696, 424, 83, 83}, {800, 424, 85, 83}, {896, 424, 83, 83}, {56, 536, 83, 83},
    {168, 536, 83, 83}, {280, 536, 83, 83}, {392, 536, 83, 83}, {512, 536, 83, 83}, {632, 536, 83, 83},
    {752, 536, 83, 83}, {872, 536, 83, 83}, {40, 648, 83, 85},  {144, 648, 83, 83}, {248, 648, 83, 83},
    {352, 648, 83, 83}, {456, 648, 85, 83}, {560, 648, 83, 83}, {664, 648, 83, 83}, {776, 648, 83, 83},
    {880, 648, 83, 83},
}};

} // namespace

AbcWordChart::AbcWordChart() : TileBoardScreen("abcもの") {
    // Further stands last, so showWord() runs after the tile, the recording and the large picture.
    // Each step gets the same k: for item 3 the files are \abc\3.jpg, \abcmono\3.wav and
    // \abcmono\3.jpg, then \smallabc\3.jpg.
    addTileBoard(
        {.recording = numberedFiles("\\abcmono\\", ".wav"),
         .largePicture = "Image3",
         .largeFile = numberedFiles("\\abcmono\\", ".jpg"),
         .tileFile = numberedFiles("\\abc\\", ".jpg"),
         .further = [this](int k) { showWord(k); },
         .order = {TileStep::TileBack, TileStep::Recording, TileStep::LargePicture, TileStep::Further}});
    addBackButton("Image28", "アルファベット", {.stopWord = "close", .restoreOnMouseUp = true});
}

ScreenDesign AbcWordChart::design() const {
    ScreenDesign d{.backColor = kWhite, .controls = letterTileRows(kTilePlaces, true)};
    // Image3 and Image29 get no picture and Label1 and Label2 no text, so they stay empty until a
    // tile is clicked.
    d.controls.insert(
        d.controls.end(),
        {
            Image("Image3", 336, 32, 257, 257).bordered(),
            Image("Image29", 120, 248, 145, 145),
            Label("Label1", 264, 288, 377, 97).size(60).fore(kButtonText).centered().transparent(),
            Label("Label2", 656, 232, 337, 49).size(36).fore(kRed).centered().transparent(),
            Label("Label3", 608, 312, 353, 57)
                .text(kCapitalNote)
                .size(18)
                .fore(0x0000C000)
                .centered()
                .transparent()
                .hidden(),
            Image("Image28", 944, 8, 61, 61).pic(art::closeFace()).hand(),
        });
    return d;
}

void AbcWordChart::load() {
    playEntrySound("\\ongen\\top.wav");
}

// The further effects of a click, after the tile, the word's recording and its picture.
void AbcWordChart::showWord(int k) {
    const AbcWord& word = abcWord(k);
    showPicture(image("Image29"), numberedFile("\\smallabc\\", k, ".jpg"));
    // Set on every click, not just for a proper noun, so the note goes away when another word
    // follows Japan.
    label("Label3").setVisible(word.properNoun);
    label("Label1").setCaption(std::string(word.english));
    label("Label2").setCaption(std::string(word.japanese));
}

} // namespace zarnavel
