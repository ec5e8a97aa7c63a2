/*
 * Shows one page of the guide at a time and moves through it with four arrow buttons. The members
 * `chapter` and `page` hold the position: a turn changes them, then redraws picture, strip, star
 * and number from them. Chapter turns go to page 0 and end in chapterStart, page turns stay in
 * turnPage, and both draw through showPage. The turns check no range themselves. Hiding an arrow
 * at either end is what keeps the position inside the guide, so a change to the buttons'
 * visibility must keep to that.
 */
#include "shell/manual_screen.h"

#include "art/keys.h"
#include "shell/manual_assets.h"
#include "shell/manual_pages.h"

#include <string>

namespace zarnavel {

namespace {

using manual::kChapterColours;
using manual::kLastChapter;
using manual::kPagesPerChapter;

// The number has this colour only until the first chapter turn; a return to the cover gives it
// chapter 0's label colour instead.
constexpr Color kEntryNumberColor = 0x00FF00FF;
constexpr Color kHintColor = 0x0000C000;

// The chapter and page buttons play with a lower-case "play", as the entry does.
constexpr CommandWords kTurnWords{.play = "play"};

// The position grid: row 0 holds the cover's single cell, rows 1 to 8 ten cells each.
constexpr int kGridLeft = 768, kGridTop = 384, kCellPitch = 24, kCellSize = 17;

constexpr int cellLeft(int column) {
    return kGridLeft + kCellPitch * column;
}
// Row 8 starts at 384 + 24 * 8 = 576 and ends at 593, just above the strip at 608.
constexpr int cellTop(int row) {
    return kGridTop + kCellPitch * row;
}

// Visits 1 + 8 * 10 = 81 cells, one for each page of the guide.
template <class F> void forEachCell(F&& f) {
    for (int row = 0; row <= kLastChapter; ++row)
        for (int column = 0; column < (row == 0 ? 1 : kPagesPerChapter); ++column)
            f(row, column);
}

// The star's index within Image7: chapter 3, page 7 is 37. Indexes 1 to 9 stay unused, as the
// cover has one page.
int markIndex(int chapter, int page) {
    return 10 * chapter + page;
}

// Label2 is the cover's cell; Label3 to Label82 follow row by row.
std::string cellName(int row, int column) {
    // Row 2, column 4 gives 3 + 10 + 4, so Label17.
    return "Label" + std::to_string(row == 0 ? 2 : 3 + kPagesPerChapter * (row - 1) + column);
}

// Takes 0 for the cover up to 8; the index is not checked.
Color colourOf(int chapter) {
    return kChapterColours[static_cast<size_t>(chapter)].label;
}

} // namespace

PictureManual::PictureManual() : Screen("そつぎょう") {
    addBackButton("Image1", "タイトル", {.stopWord = "Close"});
    addPictureButton("Image3", manual::chapterButtonPicture(false));
    onClick("Image3", [this] { chapterBack(); });
    addPictureButton("Image4", manual::chapterButtonPicture(true));
    onClick("Image4", [this] { chapterNext(); });
    // The page buttons' pictures belong to the chapter shown, so their pressed look is chosen at the press.
    onMouseDown("Image5", [this] {
        showPicture(image("Image5"), pressedPicture(manual::pageButtonPicture(chapter, false)));
    });
    // turnPage puts the plain picture back after the pressed one.
    onClick("Image5", [this] { turnPage(-1); });
    onMouseDown("Image6", [this] {
        showPicture(image("Image6"), pressedPicture(manual::pageButtonPicture(chapter, true)));
    });
    onClick("Image6", [this] { turnPage(+1); });
    onTick("Timer1", [this] { hintBlink(); });
}

ScreenDesign PictureManual::design() const {
    ScreenDesign d{.backColor = kWindowBackground};
    auto& c = d.controls;
    c.push_back(Image("Image1", 944, 8, 65, 65).pic(art::closeFace()).hand());
    c.push_back(Image("Image9", 128, 8, 497, 41).pic(manual::bannerLook()));
    c.push_back(Image("Image8", 56, 56, 657, 65));
    c.push_back(Image("Image2", 32, 120, manual::kPageWidth, manual::kPageHeight)
                    .pic(manual::coverLook())
                    .bordered());
    c.push_back(Image("Image10", 40, 608, 817, 145).pic(art::caption("")));
    c.push_back(Image("Image3", 856, 160, 73, 57).pic(manual::chapterButtonLook(false)).hand());
    c.push_back(Label("Label1", 840, 232, 97, 41)
                    .text("1-0")
                    .size(36)
                    .centered()
                    .fore(kEntryNumberColor)
                    .back(kCaptionText));
    c.push_back(Image("Image5", 768, 216, 57, 73).pic(manual::pageButtonLook(false, kRed)).hand());
    c.push_back(Image("Image6", 952, 216, 57, 73).pic(manual::pageButtonLook(true, kRed)).hand());
    c.push_back(Image("Image4", 856, 288, 73, 57).pic(manual::chapterButtonLook(true)).hand());
    c.push_back(Label("Label83", 808, 352, 193, 25)
                    .text("↑ここをクリック↑")
                    .size(18)
                    .fore(kHintColor)
                    .back(kCaptionText));
    // The stars lie in front of their cells.
    forEachCell([&](int row, int column) {
        auto mark = Image("Image7", cellLeft(column), cellTop(row), kCellSize, kCellSize)
                        .pic(art::star(true))
                        .at(markIndex(row, column));
        // Only the cover's star starts visible, which agrees with the position that load sets.
        if (row > 0) mark.hidden();
        c.push_back(mark);
    });
    forEachCell([&](int row, int column) {
        c.push_back(Label(cellName(row, column), cellLeft(column), cellTop(row), kCellSize, kCellSize)
                        .back(kChapterColours[static_cast<size_t>(row)].row));
    });
    c.push_back(Timer("Timer1", 750));
    return d;
}

// The cover has no earlier chapter and no pages to turn, so only the chapter-next arrow stays.
void PictureManual::load() {
    playEntrySound("\\ongen\\title.wav", "play");
    image("Image3").setVisible(false);
    image("Image5").setVisible(false);
    image("Image6").setVisible(false);
    chapter = 0;
    page = 0;
    hintShown = 0;
}

void PictureManual::chapterNext() {
    // Any click here ends the hint for the rest of the visit.
    timer("Timer1").setEnabled(false);
    label("Label83").setVisible(false);
    showPicture(image("Image4"), manual::chapterButtonPicture(true));
    // A chapter opens on page 0: nothing to go back to, and page-next must return if page 9 had
    // hidden it.
    image("Image5").setVisible(false);
    image("Image6").setVisible(true);
    hideProgressMarks();
    page = 0;
    // Comes before loadPageButtons and colourOf, which read the new chapter. Image4 is hidden on
    // chapter 8, so this does not pass the end of the colour table.
    ++chapter;
    loadPageButtons();
    label("Label1").setForeColor(colourOf(chapter));
    if (chapter == 1) {
        image("Image3").setVisible(true);
        image("Image6").setVisible(true);
    } else if (chapter == kLastChapter) {
        image("Image3").setVisible(true);
        image("Image4").setVisible(false);
    }
    chapterStart();
}

void PictureManual::chapterBack() {
    showPicture(image("Image3"), manual::chapterButtonPicture(false));
    image("Image5").setVisible(false);
    hideProgressMarks();
    --chapter;
    page = 0;
    // Back on the cover the hidden page buttons keep the pictures of chapter 1.
    if (chapter > 0) loadPageButtons();
    label("Label1").setForeColor(colourOf(chapter));
    if (chapter == 0) {
        image("Image3").setVisible(false);
        image("Image4").setVisible(true);
        image("Image5").setVisible(false);
        image("Image6").setVisible(false);
    } else if (chapter < kLastChapter - 1) {
        // Page 9 of the chapter just left may have hidden page-next.
        image("Image6").setVisible(true);
        if (chapter == 1) image("Image3").setVisible(true);
    } else if (chapter == kLastChapter - 1) {
        // Chapter 7 is reached backwards only from chapter 8, where chapter-next was hidden.
        image("Image4").setVisible(true);
        image("Image6").setVisible(true);
    }
    chapterStart();
}

// The common end of both chapter turns; chapter and page must already hold the new position.
void PictureManual::chapterStart() {
    setNumberCaption();
    showPage();
    showPicture(image("Image9"), manual::bannerPicture(chapter));
    // A chapter turn leaves the heading empty on page 0, while turning back to page 0 from page 1
    // fills it.
    clearPicture(image("Image8"));
    playSound("\\ongen\\next.wav", kTurnWords);
}

void PictureManual::turnPage(int step) {
    const bool next = step > 0;
    showPicture(image(next ? "Image6" : "Image5"), manual::pageButtonPicture(chapter, next));
    page += step;
    hideProgressMarks();
    showPage();
    playSound("\\ongen\\point.wav", kTurnWords);
    setNumberCaption();
    // Leaving an end shows the opposite arrow again, and reaching one hides the arrow just used: 8
    // to 9 hides page-next, 1 to 0 hides page-back.
    if (next) {
        if (page > 0) image("Image5").setVisible(true);
        if (page == kPagesPerChapter - 1) image("Image6").setVisible(false);
    } else {
        if (page > 0) image("Image6").setVisible(true);
        if (page == 0) image("Image5").setVisible(false);
    }
    if (chapter > 0)
        showPicture(image("Image8"), manual::headingPicture(chapter, page));
    else
        clearPicture(image("Image8"));
}

void PictureManual::hintBlink() {
    // load leaves 0 here while the hint is in view, so the first tick keeps it visible and the
    // second hides it.
    hintShown = hintShown == 0 ? 1 : 0;
    label("Label83").setVisible(hintShown == 1);
}

// Clears all the stars rather than the current one, so callers may change the position before or
// after this call, but must call it before showPage lights the new star.
void PictureManual::hideProgressMarks() {
    forEachCell([this](int row, int column) { image("Image7", markIndex(row, column)).setVisible(false); });
}

void PictureManual::showPage() {
    showPicture(image("Image2"), manual::pagePicture(chapter, page));
    showPicture(image("Image10"), manual::stripPicture(chapter, page));
    image("Image7", markIndex(chapter, page)).setVisible(true);
}

// For chapters 1 to 8 only, as the cover has no page buttons of its own.
void PictureManual::loadPageButtons() {
    showPicture(image("Image5"), manual::pageButtonPicture(chapter, false));
    showPicture(image("Image6"), manual::pageButtonPicture(chapter, true));
}

// The caption counts the cover as 1, so it runs one ahead of `chapter`: the cover reads 1-0,
// chapter 1 opens as 2-0 and the last page is 9-9.
void PictureManual::setNumberCaption() {
    label("Label1").setCaption(std::to_string(chapter + 1) + "-" + std::to_string(page));
}

} // namespace zarnavel
