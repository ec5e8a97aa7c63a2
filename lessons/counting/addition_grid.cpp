/*
 * Runs a timed addition exercise in which one cell at a time waits for the word of its sum. Start
 * draws the header numbers, wipes the grid, highlights cell 1 and starts the clock; from then on a
 * word click goes through checkCell, which either ignores it or fills the cell and moves
 * currentCell on. The last right word stops the clock, shows the banner and starts the one-shot
 * for the yes sound. currentCell is the gate: outside 1 to 25, word clicks do nothing.
 */
#include "lessons/counting/addition_grid.h"

#include "art/keys.h"
#include "lessons/charts/number_words.h"
#include "lessons/charts/tile_board.h"
#include "lessons/listening_quiz/score_tally.h"

namespace zarnavel {
namespace {

// Back colour of the cell that waits for its sum; checkCell turns the cell white again once it is
// filled.
constexpr Color kHighlight = 0x00C0E0FF;

// The height is not stored, since design() gives every word label the same 49.
struct WordPlace {
    int left, top, width;
    Color background;
};

/// The word label of number n is Label30 + n; the colours repeat every ten, and zero has three's.
// clang-format off
constexpr std::array<WordPlace, AdditionGrid::kHighestSum + 1> kWordPlaces{{
    {56, 480, 97, 0x00FFFFC0}, // 0
    {168, 480, 89, 0x00C0C0FF}, // 1
    {272, 480, 89, 0x0080C0FF}, // 2
    {376, 480, 113, 0x00FFFFC0}, // 3
    {504, 480, 97, 0x0080FF80}, // 4
    {616, 480, 89, 0x008080FF}, // 5
    {720, 480, 81, 0x00FFC0C0}, // 6
    {816, 480, 129, 0x00C0FFFF}, // 7
    {88, 552, 113, 0x00E0E0E0}, // 8
    {216, 552, 97, 0x00C0FFC0}, // 9
    {328, 552, 81, 0x00FFC0FF}, // 10
    {424, 552, 145, 0x00C0C0FF}, // 11
    {584, 552, 137, 0x0080C0FF}, // 12
    {736, 552, 177, 0x00FFFFC0}, // 13
    {128, 624, 177, 0x0080FF80}, // 14
    {320, 624, 145, 0x008080FF}, // 15
    {480, 624, 161, 0x00FFC0C0}, // 16
    {656, 624, 217, 0x00C0FFFF}, // 17
    {224, 696, 177, 0x00E0E0E0}, // 18
    {416, 696, 185, 0x00C0FFC0}, // 19
    {616, 696, 145, 0x00FFC0FF}, // 20
}};
// clang-format on

std::string cellName(int k) {
    // Cells are Label1 to Label25 and words Label30 to Label50. design() uses Label26 to Label29
    // and Label51 for captions and the banner, so a larger grid would collide with them.
    return "Label" + std::to_string(k);
}
std::string wordName(int n) {
    return "Label" + std::to_string(30 + n);
}
// Column headers are Image2 to Image6 and row headers Image7 to Image11, between the back button
// Image1 and the buttons Image12 and Image13.
std::string columnHeader(int c) {
    return "Image" + std::to_string(c + 1);
}
std::string rowHeader(int r) {
    return "Image" + std::to_string(r + 6);
}
// Cells count from 1, hence the k - 1 before dividing: cell 7 gives 6 / 5 + 1 = row 2 and 6 % 5 +
// 1 = column 2, while cell 5 stays in row 1 as column 5.
int rowOf(int k) {
    return (k - 1) / AdditionGrid::kSide + 1;
}
int columnOf(int k) {
    return (k - 1) % AdditionGrid::kSide + 1;
}

} // namespace

AdditionGrid::AdditionGrid() : Screen("ますけいさん") {
    addBackButton("Image1", "かず", {.stopWord = "close"});
    addPictureButton("Image12", "\\hako\\start.jpg");
    onClick("Image12", [this] { startClick(); });
    addPictureButton("Image13", "\\hako\\reset.jpg");
    onClick("Image13", [this] { resetClick(); });
    for (int n = 0; n <= kHighestSum; ++n)
        onClick(wordName(n), [this, n] { wordClick(n); });
    onTick("Timer3", [this] { clockTick(); });
    onOneShot("Timer2", OneShotStop::AfterStep, [this] { playSound("\\ongen\\yes.wav"); });
}

ScreenDesign AdditionGrid::design() const {
    std::vector<ControlDesign> rows{
        Image("Image1", 944, 8, 65, 65).pic(art::closeFace()).hand(),
        Image("Image12", 48, 56, 129, 49).pic(art::startFace()).hand(),
        Label("Label29", 48, 112, 129, 65)
            .text("たしざんをしてね。")
            .size(21.75)
            .fore(kGreen)
            .centered()
            .transparent(),
        Image("Image13", 48, 208, 121, 41).pic(art::resetFace()).hand(),
        ResultBanner::hiddenBanner("Label51", {688, 280, 313, 121}, true, 99.75).centered(),
        Label("Label26", 776, 88, 153, 49).text("Time").size(36).fore(kGreen).back(kCaptionText).centered(),
        Label("Label28", 896, 208, 89, 41).text("sec.").size(36).fore(kGreen).transparent(),
        Label("Label27", 744, 144, 209, 65)
            .text("0")
            .size(48)
            .fore(kRed)
            .back(kCaptionText)
            .centered()
            .bordered(),
    };
    for (int c = 1; c <= kSide; ++c)
        rows.push_back(Image(columnHeader(c), 312 + 72 * (c - 1), 8, 65, 65).pic(art::star(true)));
    for (int r = 1; r <= kSide; ++r)
        rows.push_back(Image(rowHeader(r), 240, 88 + 72 * (r - 1), 65, 65).pic(art::star(true)));
    // Cells and headers share a step of 72, so they line up: cell 7 lies at left 312 + 72 = 384,
    // under column 2's header, and at top 88 + 72 = 160, beside row 2's.
    for (int k = 1; k <= kCells; ++k)
        rows.push_back(Label(cellName(k), 312 + 72 * (columnOf(k) - 1), 88 + 72 * (rowOf(k) - 1), 65, 65)
                           .size(48)
                           .centered()
                           .back(kWhite)
                           .bordered());
    // Each row of words reads as one line, in one size.
    for (int n = 0; n <= kHighestSum; ++n) {
        const WordPlace& w = kWordPlaces[static_cast<size_t>(n)];
        rows.push_back(Label(wordName(n), w.left, w.top, w.width, 49)
                           .text(numberWord(n))
                           .size(36)
                           .centered()
                           .back(w.background)
                           .hand()
                           .inSentence("words at " + std::to_string(w.top)));
    }
    rows.push_back(Timer("Timer3", 1000, false)); // the clock
    rows.push_back(Timer("Timer2", 700, false));  // the yes sound after the last cell
    return {.backColor = kWhite, .controls = std::move(rows)};
}

// Nothing is reset: a grid left part way is taken up again at its cell, under the stars.
void AdditionGrid::load() {
    playEntrySound("\\ongen\\top.wav");
}

void AdditionGrid::startClick() {
    showPicture(image("Image12"), "\\hako\\start.jpg");
    // The draws run from 0 to 10, so no sum passes 10 + 10 = 20, the last word on the screen. A
    // higher bound needs kHighestSum and kWordPlaces to grow with it.
    for (int c = 1; c <= kSide; ++c)
        columnNumbers[static_cast<size_t>(c)] = randomBelow(11);
    for (int r = 1; r <= kSide; ++r)
        rowNumbers[static_cast<size_t>(r)] = randomBelow(11);
    for (int c = 1; c <= kSide; ++c)
        showPicture(image(columnHeader(c)),
                    numberedFile("\\kazu\\", columnNumbers[static_cast<size_t>(c)], ".jpg"));
    for (int r = 1; r <= kSide; ++r)
        showPicture(image(rowHeader(r)),
                    numberedFile("\\kazu\\", rowNumbers[static_cast<size_t>(r)], ".jpg"));
    restartGrid();
    // Has to follow restartGrid, whose clearGrid paints every cell white.
    label(cellName(1)).setBackColor(kHighlight);
    // On a running clock this keeps its countdown.
    timer("Timer3").setEnabled(true);
}

// The numbers stay, covered by the stars, and still judge the words.
void AdditionGrid::resetClick() {
    showPicture(image("Image13"), "\\hako\\reset.jpg");
    // Unlike Start, this highlights no cell and leaves the clock stopped at 0.
    restartGrid();
    for (int c = 1; c <= kSide; ++c)
        showPicture(image(columnHeader(c)), kStarPicture);
    for (int r = 1; r <= kSide; ++r)
        showPicture(image(rowHeader(r)), kStarPicture);
    timer("Timer3").setEnabled(false);
}

// The part that Start and Reset share. The header numbers, their pictures and the clock's timer
// are left to the caller, because the two buttons treat them differently.
void AdditionGrid::restartGrid() {
    clearGrid();
    label("Label51").setVisible(false);
    currentCell = 1;
    elapsedSeconds = 0;
    label("Label27").setCaption("0");
}

void AdditionGrid::wordClick(int number) {
    chosenNumber = number;
    checkCell();
}

void AdditionGrid::checkCell() {
    // Catches 0, before the first Start or Reset, and 26, after the last cell; either would index
    // outside the grid below.
    if (currentCell < 1 || currentCell > kCells) return;
    // A copy, because acceptCell moves currentCell on while this cell's number is still needed.
    const int k = currentCell;
    // With 4 for row 2 and 3 for column 2, cell 7 takes only the word seven. A wrong word changes
    // nothing: the cell stays current and the clock runs on.
    if (chosenNumber !=
        rowNumbers[static_cast<size_t>(rowOf(k))] + columnNumbers[static_cast<size_t>(columnOf(k))])
        return;
    label(cellName(k)).setCaption(std::to_string(chosenNumber));
    label(cellName(k)).setBackColor(kWhite);
    if (k < kCells) {
        label(cellName(k + 1)).setBackColor(kHighlight);
        acceptCell();
        return;
    }
    // Takes currentCell to 26, so later words are ignored until restartGrid sets it back to 1.
    acceptCell();
    label("Label51").setVisible(true);
    timer("Timer3").setEnabled(false);
    // The 700 ms delay lets the number that acceptCell has just started be heard before the yes
    // sound.
    timer("Timer2").setEnabled(true);
}

void AdditionGrid::acceptCell() {
    playSound(numberedFile("\\kazu\\", chosenNumber, ".wav"));
    ++currentCell;
}

void AdditionGrid::clearGrid() {
    for (int k = 1; k <= kCells; ++k) {
        label(cellName(k)).setCaption("");
        label(cellName(k)).setBackColor(kWhite);
    }
}

// Timer3 fires every 1000 ms, so the number of ticks serves as the time in seconds.
void AdditionGrid::clockTick() {
    ++elapsedSeconds;
    label("Label27").setCaption(std::to_string(elapsedSeconds));
}

} // namespace zarnavel
