// WordBoard: a TileBoard of picture words. A tile click says its word and shows its picture large. The
// words-1 kind writes the word and its meaning into the captions; the words-2 kind shows the meanings in
// fixed word labels and selects the word for the board's phrase buttons.
#pragma once

#include "lessons/charts/tile_board.h"
#include "lessons/picture/word_item.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarnavel {

enum class WordBoardKind { WordsOne, WordsTwo };

/// An item's tile and, on the words-2 kind, its word label.
struct WordTile {
    std::string_view tile;
    Rect place;
    std::string_view label = {};
    Rect labelPlace = {};
};

/// The places and looks that differ from board to board.
struct WordBoardLook {
    Rect picture;  ///< Image3, the big picture
    Rect english;  ///< Label1
    Rect japanese; ///< Label2
    double japanesePoints = 36;
    Color japaneseColour = kRed;
    bool japaneseOpaque = false;
};

inline constexpr Color kLightOrange = 0x0080C0FF;

/// The look of もの, たべもの and どうぶつ.
inline constexpr WordBoardLook kWordsOneLook{
    .picture = {336, 32, 257, 257}, .english = {96, 288, 729, 97}, .japanese = {656, 232, 337, 49}};

/// The look of こと and そのた.
inline constexpr WordBoardLook kSonotaLook{.picture = {376, 8, 241, 241},
                                           .english = {120, 256, 729, 81},
                                           .japanese = {592, 184, 337, 49},
                                           .japaneseColour = kLightOrange};

struct WordBoardSetup {
    std::string id;
    WordBoardKind kind = WordBoardKind::WordsOne;
    std::string menu;                         ///< the course menu the BackButton returns to
    std::string folder;                       ///< "\mono\"
    int fileOffset = 0;                       ///< item k's files are number k + fileOffset
    std::span<const WordTile> tiles;          ///< item k's tile is tiles[k - 1]
    std::function<const WordItem&(int)> word; ///< item k's word
    WordBoardLook look;
    std::vector<ControlDesign> extras; ///< the board's own further controls, on top of the others
};

/// A board of the words-1 kind: its look is kWordsOneLook, its files are numbered by item.
WordBoardSetup wordsOneBoard(std::string id, std::string_view folder, std::span<const WordTile> tiles,
                             std::function<const WordItem&(int)> word);

class WordBoard : public TileBoardScreen {
  public:
    explicit WordBoard(WordBoardSetup setup);
    ScreenDesign design() const override;
    void load() override;

  protected:
    /// The words-2 kind: the item last clicked since the board was shown, 0 before the first click.
    int selectedItem = 0;

    /// File number n of the board's folder with `extension`.
    std::string file(int n, std::string_view extension) const;
    /// A PhraseButton: while no item is selected, its press and its click do nothing at all; else the press
    /// shows the pressed face, and the click the plain face and then `phrase`. It has no MouseUp, so a press
    /// released outside keeps the pressed face until the next click.
    void addPhraseButton(const std::string& control, std::string plainFace, std::function<void()> phrase);
    /// The phrase of file number n: its recording, its picture in Image3 where it has one, its English in
    /// Label1 and its Japanese in Label2.
    void showPhrase(int n, const WordItem& phrase);
    /// The board's own step at the start of showWord.
    virtual void prepareWord() {}

  private:
    /// Says and shows the selected item: Label2 emptied, the recording, the picture, the English word.
    void showWord();

    WordBoardSetup setup_;
};

} // namespace zarnavel
