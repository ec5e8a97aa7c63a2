/*
 * Serves both letter charts with one class; the style given to the constructor decides the id, the
 * picture folder, the toggle's place and how the back button behaves. Tile clicks run through the
 * board's steps, while the toggle in Image29 has two handlers of its own: the press picks a
 * picture and the click swaps all the tiles. Both go by tilesCovered.
 */
#include "lessons/charts/letter_chart.h"

#include "art/keys.h"
#include "lessons/charts/chart_pictures.h"

namespace zarnavel {
namespace {

// Goes into the toggle itself as well as every tile when the letters are hidden.
constexpr const char* kCoveredTile = "\\hako\\hosioff.jpg";
constexpr const char* kToggleShown = "\\hako\\abc.jpg";
constexpr const char* kTogglePressed = "\\hako\\abcon.jpg";

// Rows of 9, 8 and 9 tiles; the lefts follow no fixed step.
constexpr std::array<Rect, 26> kTilePlaces{{
    {48, 424, 83, 83},  {152, 424, 81, 83}, {256, 424, 83, 83}, {368, 424, 83, 83}, {480, 424, 85, 83},
    {592, 424, 83, 83}, {696, 424, 83, 83}, {800, 424, 85, 83}, {904, 424, 83, 83}, {72, 528, 83, 83},
    {176, 528, 83, 83}, {280, 528, 83, 83}, {392, 528, 83, 83}, {504, 528, 83, 83}, {624, 528, 83, 83},
    {736, 528, 83, 83}, {848, 528, 83, 83}, {40, 632, 83, 85},  {144, 632, 83, 83}, {248, 632, 83, 83},
    {360, 632, 85, 83}, {464, 632, 83, 83}, {576, 632, 85, 83}, {688, 632, 83, 83}, {800, 632, 83, 83},
    {904, 632, 83, 83},
}};

} // namespace

LetterChart::LetterChart(const LetterChartStyle& style) : TileBoardScreen(style.id), style_(style) {
    ItemFile letterFile = numberedFiles(style.pictureFolder, ".jpg");
    // Both charts say a letter with the same recording.
    addTileBoard({.recording = numberedFiles("\\abc\\", ".wav"),
                  .largePicture = "Image3",
                  .largeFile = letterFile,
                  .tileFile = letterFile,
                  .order = {TileStep::Recording, TileStep::LargePicture, TileStep::TileBack}});
    // The press sees the state before the click changes it: with the letters shown it gives the
    // pressed ABC, with them hidden the star.
    onMouseDown("Image29",
                [this] { showPicture(image("Image29"), tilesCovered == 0 ? kTogglePressed : kStarPicture); });
    onClick("Image29", [this] { toggleCover(); });
    addBackButton("Image28", "アルファベット",
                  {.stopWord = "close", .restoreOnMouseUp = style.backRestoresOnMouseUp});
}

ScreenDesign LetterChart::design() const {
    ScreenDesign d{.backColor = kWhite, .controls = letterTileRows(kTilePlaces, style_.capitals)};
    d.controls.push_back(Image("Image3", 312, 32, 353, 345).bordered());
    d.controls.push_back(
        Image("Image29", style_.toggleLeft, style_.toggleTop, 89, 89).pic(abcTogglePicture()).hand());
    d.controls.push_back(Image("Image28", 944, 8, 61, 61).pic(art::closeFace()).hand());
    return d;
}

void LetterChart::load() {
    playEntrySound("\\ongen\\top.wav");
    // design() shows the letters, so the state must start at 0; a 1 left from the last visit would
    // make the first toggle click uncover instead of cover.
    tilesCovered = 0;
}

void LetterChart::toggleCover() {
    // Taken once, before tilesCovered changes, because the toggle's picture, the new state and
    // every tile depend on it.
    const bool cover = tilesCovered == 0;
    showPicture(image("Image29"), cover ? kCoveredTile : kToggleShown);
    tilesCovered = cover ? 1 : 0;
    for (int k = board().first; k <= board().last; ++k)
        showPicture(tile(k), cover ? std::string(kCoveredTile) : board().tileFile(k));
}

} // namespace zarnavel
