/*
 * Turns the description of a board into working tiles. Adding a board notes which item each
 * control stands for and binds the clicks; a click then looks up its item and runs the board's
 * steps in the order the board gives. The board is kept in the screen because the handlers read it
 * at click time, so adding a second one would replace the steps of the first.
 */
#include "lessons/charts/tile_board.h"

#include <charconv>
#include <set>

namespace zarnavel {

std::string numberedFile(std::string_view folder, int k, std::string_view extension) {
    std::string file(folder);
    file += std::to_string(k);
    file += extension;
    return file;
}

ItemFile numberedFiles(std::string folder, std::string extension) {
    return [folder = std::move(folder), extension = std::move(extension)](int k) {
        return numberedFile(folder, k, extension);
    };
}

TileRef alphabetTile(int k) {
    // Image3 is the large picture, so the tiles after Image2 stand one above their item.
    return {"Image" + std::to_string(k <= 2 ? k : k + 1)};
}

int alphabetItem(std::string_view control) {
    constexpr std::string_view prefix = "Image";
    if (!control.starts_with(prefix)) return 0;
    std::string_view digits = control.substr(prefix.size());
    int n = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The digits must fill the rest of the name, so that each tile has just one spelling.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.starts_with('0')) return 0;
    if (n == 1 || n == 2) return n;
    if (n >= 4 && n <= 27) return n - 1;
    return 0;
}

void TileBoardScreen::addTileBoard(TileBoard board) {
    board_ = std::move(board);
    std::set<std::string> bound;
    for (int k = board_.first; k <= board_.last; ++k) {
        TileRef t = board_.tileOf(k);
        // Noted before the skip below, so every array member has its item although only the first
        // binds a handler.
        items_[{t.name, t.index}] = k;
        if (!bound.insert(t.name).second) continue; // one handler serves every member of a control array
        if (board_.starPress) addStarPress(t.name);
        // The name is copied into the handler because t is gone after this pass.
        onClick(t.name, [this, name = t.name](const EventArgs& e) { presentItem(itemOf(name, e.index)); });
    }
}

int TileBoardScreen::itemOf(const std::string& control, int index) const {
    return items_.at({control, index});
}

Control& TileBoardScreen::tile(int k) const {
    TileRef t = board_.tileOf(k);
    return image(t.name, t.index);
}

// A step whose part the board leaves empty is passed over, so an order may name steps the board
// does not use.
void TileBoardScreen::presentItem(int k) {
    for (TileStep step : board_.order) {
        switch (step) {
        case TileStep::Recording:
            if (board_.recording) playSound(board_.recording(k));
            break;
        case TileStep::LargePicture:
            if (!board_.largePicture.empty() && board_.largeFile)
                showPicture(image(board_.largePicture), board_.largeFile(k));
            break;
        case TileStep::TileBack:
            if (board_.tileFile) showPicture(tile(k), board_.tileFile(k));
            break;
        case TileStep::Further:
            if (board_.further) board_.further(k);
            break;
        }
    }
}

} // namespace zarnavel
