// The TileBoard mechanic as other boards configure it: a control array, its own order, no star.
#include "host/headless/harness.h"
#include "lessons/charts/tile_board.h"

#include <gtest/gtest.h>

namespace zarnavel {
namespace {

using Strings = std::vector<std::string>;

/// A board of five keys in one control array, with its effect before its recording and no star.
class KeyBoard : public TileBoardScreen {
  public:
    explicit KeyBoard(bool star) : TileBoardScreen("keys") {
        // No tile file is given and TileBack is not in the order, so nothing puts a tile's picture
        // back after a press.
        addTileBoard({.first = 1,
                      .last = 5,
                      .tileOf =
                          [](int k) {
                              // Items count from 1 but array members from 0, so item 3 is member 2
                              // of "Key".
                              return TileRef{"Key", k - 1};
                          },
                      .recording = numberedFiles("\\keys\\", ".wav"),
                      .largePicture = "Big",
                      .largeFile = numberedFiles("\\keys\\", ".jpg"),
                      .further = [this](int k) { shown.push_back(k); },
                      .starPress = star,
                      .order = {TileStep::Further, TileStep::LargePicture, TileStep::Recording}});
    }
    // The members' indices must match those given by tileOf, 0 to 4, for a click to find its item.
    ScreenDesign design() const override {
        ScreenDesign d;
        for (int i = 0; i < 5; ++i)
            d.controls.push_back(Image("Key", 100 * i, 0, 80, 80).at(i).pic("key"));
        d.controls.push_back(Image("Big", 0, 200, 300, 300));
        return d;
    }
    // Items handed to the Further step, in click order, for the tests to read.
    std::vector<int> shown;
};

// Pressing member 2 must give item 3 in all three steps: the further action, the large picture and
// the recording.
TEST(TileBoard, ArrayMembersAreItemsAndTheStepsRunInTheBoardsOrder) {
    headless::Harness h;
    auto& board = h.add<KeyBoard>(true);
    h.show("keys");
    h.press("Key", 2);
    EXPECT_EQ(h.picture("Key", 2), "\\hako\\hosi.jpg");
    h.release("Key", 2);
    EXPECT_EQ(board.shown, (std::vector<int>{3}));
    EXPECT_EQ(h.played(), (Strings{"\\keys\\3.wav"}));
    EXPECT_EQ(h.picture("Big"), "\\keys\\3.jpg");
    EXPECT_EQ(h.picture("Key", 2), "\\hako\\hosi.jpg") << "without a tile picture back the star stays";
    // Only the star and the large picture were asked for, so no step touched the tile after the
    // press.
    EXPECT_EQ(h.picturesAsked(), (Strings{"\\hako\\hosi.jpg", "\\keys\\3.jpg"}));
}

// A press with the right button shows the star too where a board has one, so here it must leave
// the designed picture and ask for nothing.
TEST(TileBoard, ABoardWithoutStarPressKeepsItsTilesAsDesigned) {
    headless::Harness h;
    h.add<KeyBoard>(false);
    h.show("keys");
    h.press("Key", 0, RightButton);
    EXPECT_EQ(h.picture("Key", 0), "design:key");
    EXPECT_TRUE(h.picturesAsked().empty());
}

TEST(TileBoard, NumberedFilesJoinFolderNumberAndExtension) {
    EXPECT_EQ(numberedFile("\\abc\\", 26, ".jpg"), "\\abc\\26.jpg");
    // The returned function is called with 0, which gets no special treatment.
    EXPECT_EQ(numberedFiles("\\kazu\\", ".wav")(0), "\\kazu\\0.wav");
}

} // namespace
} // namespace zarnavel
