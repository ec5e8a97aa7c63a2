/*
 * Turns a WordBoardSetup into a board of clickable word tiles. The constructor registers what a
 * click does and design lays out the controls; both read the same tile span, where item k is
 * tiles[k - 1]. On the words-1 kind a click runs the recording and picture steps and then writes
 * the captions, while on the words-2 kind its one step stores selectedItem and showWord does the
 * rest. That selection then decides whether the phrase buttons react.
 */
#include "lessons/picture/word_board.h"

#include "art/keys.h"

namespace zarnavel {

namespace {

constexpr double kWordLabelPoints = 15.75;

ControlDesign placed(std::string_view name, Kind kind, const Rect& r) {
    return makeControl(std::string(name), kind, r);
}

} // namespace

WordBoardSetup wordsOneBoard(std::string id, std::string_view folder, std::span<const WordTile> tiles,
                             std::function<const WordItem&(int)> word) {
    return {.id = std::move(id),
            .kind = WordBoardKind::WordsOne,
            .menu = "word1",
            .folder = std::string(folder),
            .tiles = tiles,
            .word = std::move(word),
            .look = kWordsOneLook};
}

// The base receives the id before setup_ takes over the rest by move; bases are built first, so
// the id is still intact at that point.
WordBoard::WordBoard(WordBoardSetup setup) : TileBoardScreen(setup.id), setup_(std::move(setup)) {
    const bool wordsOne = setup_.kind == WordBoardKind::WordsOne;
    // The callbacks capture this, so the board must stay at its address while they are registered.
    // tileOf copies the span but not the tiles, so the table behind it must outlive the board.
    // fileOffset shifts recording and picture alike: with an offset of 20, item 3 uses file number
    // 23.
    TileBoard board{
        .first = 1,
        .last = static_cast<int>(setup_.tiles.size()),
        .tileOf = [tiles = setup_.tiles](int k) { return TileRef{std::string(tiles[k - 1].tile)}; },
        .recording = [this](int k) { return file(k + setup_.fileOffset, ".wav"); },
        .largePicture = "Image3",
        .largeFile = [this](int k) { return file(k + setup_.fileOffset, ".jpg"); },
        .starPress = false,
    };
    if (wordsOne) {
        board.further = [this](int k) {
            label("Label1").setCaption(std::string(setup_.word(k).english));
            label("Label2").setCaption(std::string(setup_.word(k).japanese));
        };
        board.order = {TileStep::Recording, TileStep::LargePicture, TileStep::Further};
    } else {
        board.further = [this](int k) {
            selectedItem = k;
            showWord();
        };
        // Further stands alone because showWord plays the recording and shows the picture itself;
        // listing those steps here as well would repeat them.
        board.order = {TileStep::Further};
    }
    addTileBoard(std::move(board));
    addBackButton("Image28", setup_.menu, {.stopWord = "close", .restoreOnMouseUp = wordsOne});
}

ScreenDesign WordBoard::design() const {
    const WordBoardLook& look = setup_.look;
    const bool wordsOne = setup_.kind == WordBoardKind::WordsOne;
    ScreenDesign d{.backColor = kWhite};
    d.controls.push_back(Image("Image28", 944, 8, 61, 61).pic(art::closeFace()).hand());
    // Controls added earlier lie in front of later ones, so the extras go in ahead of the
    // captions, word labels and tiles to stay on top of them.
    d.controls.insert(d.controls.end(), setup_.extras.begin(), setup_.extras.end());
    ControlDesign english =
        placed("Label1", Kind::Label, look.english).size(60).fore(kButtonText).back(kWhite).centered();
    if (wordsOne) english.transparent();
    d.controls.push_back(english);
    ControlDesign japanese = placed("Label2", Kind::Label, look.japanese)
                                 .size(look.japanesePoints)
                                 .fore(look.japaneseColour)
                                 .back(kWhite)
                                 .centered();
    if (!look.japaneseOpaque) japanese.transparent();
    d.controls.push_back(japanese);
    // The word labels lie above the tiles: where a label's top meets a tile's foot, the label's words show.
    for (size_t i = 0; i < setup_.tiles.size(); ++i) {
        const WordTile& t = setup_.tiles[i];
        // An item with no label name gets no word label here, but the next loop still adds its
        // tile.
        if (t.label.empty()) continue;
        d.controls.push_back(placed(t.label, Kind::Label, t.labelPlace)
                                 .text(std::string(setup_.word(static_cast<int>(i) + 1).japanese))
                                 .size(kWordLabelPoints)
                                 .fore(kButtonText)
                                 .back(kCaptionText)
                                 .centered());
    }
    for (size_t i = 0; i < setup_.tiles.size(); ++i) {
        const WordTile& t = setup_.tiles[i];
        d.controls.push_back(placed(t.tile, Kind::Image, t.place)
                                 .pic(wordPicture(setup_.word(static_cast<int>(i) + 1)))
                                 .hand());
    }
    d.controls.push_back(placed("Image3", Kind::Image, look.picture).bordered());
    return d;
}

void WordBoard::load() {
    playEntrySound("\\ongen\\top.wav");
    // Dropping the selection on load keeps the phrase buttons idle until a tile is clicked again.
    if (setup_.kind == WordBoardKind::WordsTwo) selectedItem = 0;
}

std::string WordBoard::file(int n, std::string_view extension) const {
    return numberedFile(setup_.folder, n, extension);
}

// The click callback must have set selectedItem first, as the lookups below depend on it.
// prepareWord runs before anything changes, so a derived board can put its own controls in order,
// and emptying Label2 removes the meaning left by an earlier phrase.
void WordBoard::showWord() {
    prepareWord();
    label("Label2").setCaption("");
    playSound(board().recording(selectedItem));
    showPicture(image("Image3"), board().largeFile(selectedItem));
    label("Label1").setCaption(std::string(setup_.word(selectedItem).english));
}

// Here n is the final file number: fileOffset is not added, unlike in the constructor's item
// callbacks. A phrase without a picture leaves Image3 as it was.
void WordBoard::showPhrase(int n, const WordItem& phrase) {
    if (!phrase.picture.empty()) showPicture(image("Image3"), file(n, ".jpg"));
    playSound(file(n, ".wav"));
    label("Label1").setCaption(std::string(phrase.english));
    label("Label2").setCaption(std::string(phrase.japanese));
}

void WordBoard::addPhraseButton(const std::string& control, std::string plainFace,
                                std::function<void()> phrase) {
    // The pressed face is worked out once, at registration, whereas selectedItem is read at each
    // press and so follows the latest click.
    onMouseDown(control, [this, control, pressed = pressedPicture(plainFace)] {
        if (selectedItem >= 1) showPicture(image(control), pressed);
    });
    onClick(control, [this, control, plainFace, phrase = std::move(phrase)] {
        if (selectedItem < 1) return;
        showPicture(image(control), plainFace);
        phrase();
    });
}

} // namespace zarnavel
