/*
 * Lays out the numbers 0 to 100 and lets a click show and say one. The board is asked only to put
 * the tile's picture back; the caption and the sound come from the Further step. numberTile()
 * names the tiles for both the board and the design, so the two agree.
 */
#include "lessons/charts/number_chart.h"

#include "art/keys.h"
#include "lessons/charts/chart_pictures.h"
#include "lessons/charts/number_words.h"

namespace zarnavel {

// 0 takes the name after the hundred others, which is why the back button is Image102.
TileRef numberTile(int n) {
    return {"Image" + std::to_string(n == 0 ? 101 : n)};
}

NumberChart::NumberChart() : TileBoardScreen("すうじ") {
    addTileBoard({.first = 0,
                  .last = 100,
                  .tileOf = numberTile,
                  .tileFile = numberedFiles("\\kazu\\", ".jpg"),
                  .further =
                      [this](int n) {
                          // Must be set before playNumber(), which builds its file name from it.
                          currentNumber = n;
                          label("Label1").setCaption(numberWord(n));
                          playNumber();
                      },
                  .order = {TileStep::TileBack, TileStep::Further}});
    addBackButton("Image102", "かず", {.stopWord = "close", .restoreOnMouseUp = false});
}

ScreenDesign NumberChart::design() const {
    ScreenDesign d{.backColor = kWindowBackground};
    // Rows are 64 pixels apart on 65-pixel tiles: each tile shares a pixel row with the one below.
    for (int n = 1; n <= 100; ++n) {
        // Taking 1 off first keeps 10 at the end of row 0. For 37 the row is 3 and the column 6,
        // so the tile lies at left 600, top 304.
        int row = (n - 1) / 10, column = (n - 1) % 10;
        d.controls.push_back(Image(numberTile(n).name, 120 + 80 * column, 112 + 64 * row, 65, 65)
                                 .pic(numeralPicture(n))
                                 .hand());
    }
    d.controls.push_back(Image(numberTile(0).name, 120, 48, 65, 65).pic(numeralPicture(0)).hand());
    d.controls.push_back(
        Label("Label1", 264, 8, 585, 73).size(48).fore(kButtonText).centered().transparent());
    d.controls.push_back(Image("Image102", 944, 8, 57, 57).pic(art::closeFace()).hand());
    return d;
}

void NumberChart::load() {
    playEntrySound("\\ongen\\top.wav");
}

void NumberChart::playNumber() {
    playSound(numberedFile("\\kazu\\", currentNumber, ".wav"));
}

} // namespace zarnavel
