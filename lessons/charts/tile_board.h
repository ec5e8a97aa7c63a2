// TileBoard: one picture tile per item; a click on a tile speaks its item and shows it. Each board
// configures what an item plays and shows, and in which order.
#pragma once

#include "lessons/charts/star_press.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarnavel {

/// A tile: an Image by name, a member of a control array when `index` >= 0.
struct TileRef {
    std::string name;
    int index = -1;
    friend bool operator==(const TileRef&, const TileRef&) = default;
};

/// A numbered asset file: `folder`, k in decimal, `extension` ("\abc\", 3, ".wav" gives "\abc\3.wav").
std::string numberedFile(std::string_view folder, int k, std::string_view extension);

/// The asset file of each item.
using ItemFile = std::function<std::string(int)>;
/// The numbered files of one folder: item k's file is numberedFile(folder, k, extension).
ItemFile numberedFiles(std::string folder, std::string extension);

/// The tile of item k (1 to 26) on the boards whose Image3 is the large picture: Image1, Image2, then
/// Image4 to Image27 for items 3 to 26.
TileRef alphabetTile(int k);
/// The item of an Image on those boards; 0 for any other name, Image3 among them.
int alphabetItem(std::string_view control);

/// The steps of presentItem; a board lists the ones it has, in its order.
enum class TileStep {
    Recording,    ///< play the item's recording
    LargePicture, ///< load the item's picture into the large picture
    TileBack,     ///< load the tile picture back into the clicked tile
    Further,      ///< the board's own further effects
};

/// What a board gives the mechanic. A step whose setting is empty is skipped.
struct TileBoard {
    int first = 1, last = 26;                          ///< the items, first to last
    std::function<TileRef(int)> tileOf = alphabetTile; ///< the tile of each item
    ItemFile recording;                                ///< the WAV of item k
    std::string largePicture;                          ///< the Image that shows an item large, empty for none
    ItemFile largeFile;                                ///< the picture of item k shown there
    ItemFile tileFile;                                 ///< the picture loaded back into the clicked tile
    std::function<void(int)> further;                  ///< further effects for item k
    bool starPress = true;                             ///< whether the tiles have the StarPress look
    std::vector<TileStep> order{TileStep::Recording, TileStep::LargePicture, TileStep::TileBack,
                                TileStep::Further};
};

/// A screen that is a TileBoard. It keeps no state beyond its configuration: what the controls show is
/// the board's only memory.
class TileBoardScreen : public StarPressScreen {
  public:
    using StarPressScreen::StarPressScreen;

  protected:
    /// Makes this screen the board `board`: each tile's MouseDown is StarPress (when the board has it)
    /// and its Click runs presentItem for the tile's item. Call once, from the constructor.
    void addTileBoard(TileBoard board);
    /// Speaks and shows item k: the board's steps in the board's order. Reads and keeps nothing.
    void presentItem(int k);
    /// The tile of item k in the open window.
    Control& tile(int k) const;
    /// The board's configuration.
    const TileBoard& board() const { return board_; }

  private:
    int itemOf(const std::string& control, int index) const;

    TileBoard board_;
    std::map<std::pair<std::string, int>, int> items_; // tile to item
};

} // namespace zarnavel
