/*
 * Shows a book of page pictures and runs its mouths, all driven by one BookConfig. The screen
 * derives its controls, the visibility of its mouths and its sound files from the config's tables.
 * A page turn stops the flap, moves pageNumber and lays out the mouths again; a click stores
 * talkingMouth, starts the flap and plays the recording for the current page. The flap finds its
 * control through talkingMouth, so that has to be set before the flap starts. Mouths are known by
 * their image number, from 5 up.
 */
#include "lessons/explanation/explanation_book.h"

#include "art/keys.h"
#include "common/window.h"
#include "lessons/charts/tile_board.h"
#include "lessons/explanation/page_lines.h"

#include <algorithm>

namespace zarnavel {

namespace {

constexpr const char* kPage = "Image2";
constexpr const char* kBack = "Image3";
constexpr const char* kNext = "Image4";
constexpr const char* kPageNumber = "Label1";
constexpr const char* kTimer = "Timer1";
constexpr const char* kBackFace = "\\hako\\modoru.jpg";
constexpr const char* kNextFace = "\\hako\\tugi.jpg";
constexpr const char* kOpenMouth = "\\hako\\kuchi.jpg";
constexpr const char* kClosedMouth = "\\hako\\kuchitoji.jpg";

// Width and height match the 913 by 681 that addExplanationAssets gives for the page pictures, so
// change both together.
constexpr Rect kPageRect{16, 8, 913, 681};
constexpr int kMouthSize = 41;
constexpr art::Rgb kExampleBlue{25, 60, 170};

} // namespace

// The range test comes before the indexing, so page 0 or a page past the end shows no mouth.
bool BookConfig::shows(int page, int n) const {
    if (page < 1 || page > pageCount()) return false;
    const std::vector<int>& row = pages[static_cast<size_t>(page - 1)];
    return std::find(row.begin(), row.end(), n) != row.end();
}

// In the be-verb book Image5 plays recording 1 of be-1 on page 2 and recording 55 on page 8. A
// mouth with no page set, such as Image16, has page 0 and so takes elsewhere on every page of the
// book.
std::string BookConfig::recording(int n, int page) const {
    const MouthSound& s = mouth(n).sound;
    if (numbered) return numberedFile(pageFolder, s.number, ".wav");
    return page == s.page ? s.onPage : s.elsewhere;
}

void setNumberedMouths(BookConfig& book, int pageCount, const std::vector<NumberedMouth>& table) {
    book.numbered = true;
    book.pages.assign(static_cast<size_t>(pageCount), {});
    book.mouths.clear();
    for (const NumberedMouth& row : table) {
        book.mouths.push_back({row.left, row.top, {.number = row.number}});
        // lastMouth() already counts the mouth just added: the first row gives 5, the next 6. A
        // page outside 1 to pageCount makes at() throw.
        book.pages.at(static_cast<size_t>(row.page - 1)).push_back(book.lastMouth());
    }
}

// The paths are built from pageFolder, so set that first; bookPageKey looks the texts up by the
// same paths.
void setRecordings(BookConfig& book, const std::vector<std::string>& texts) {
    for (size_t k = 1; k <= texts.size(); ++k)
        book.said[numberedFile(book.pageFolder, static_cast<int>(k), ".wav")] = texts[k - 1];
}

// The lookups use at(), so a page without a notes entry, or a shown mouth whose recording is
// missing from said, throws instead of giving an incomplete page.
std::string bookPageKey(const BookConfig& book, int page) {
    std::vector<art::PageLine> lines = book.notes.at(static_cast<size_t>(page - 1));
    for (int n : book.pages.at(static_cast<size_t>(page - 1))) {
        const BookMouth& m = book.mouth(n);
        lines.push_back({.x = page::exampleLeft(m.left),
                         .y = page::exampleMiddle(m.top),
                         .text = book.said.at(book.recording(n, page)),
                         .pixels = 30,
                         .colour = kExampleBlue,
                         .bold = true});
    }
    return art::bookPage(kPageRect.width, kPageRect.height, lines);
}

std::string mouthName(int n) {
    return "Image" + std::to_string(n);
}

// The base reads config.id before config is moved from, because bases are initialised first. mouth
// is declared last in the class, so config_ and mouthFrame are ready when it is built.
ExplanationBook::ExplanationBook(BookConfig config)
    : Screen(config.id), config_(std::move(config)),
      mouth(*this, mouthFrame,
            {.timer = kTimer,
             .target = [this] { return talkingControl(); },
             .open = kOpenMouth,
             .closed = kClosedMouth,
             .schedule =
                 scheduleTable({{1, MouthShape::Closed}, {2, MouthShape::Open}, {3, MouthShape::Closed}}),
             // A talking mouth that names none would leave the timer counting on.
             .isLast = [this](int frame) { return frame == 4 && talkingControl() != nullptr; },
             .rest = MouthShape::Open,
             .zeroAtEnd = true}) {
    addBackButton("Image1", config_.backTarget);
    addPictureButton(kBack, kBackFace);
    onClick(kBack, [this] { turnPage(false); });
    addPictureButton(kNext, kNextFace);
    onClick(kNext, [this] { turnPage(true); });
    for (int n = config_.firstMouth(); n <= config_.lastMouth(); ++n) {
        addPictureButton(mouthName(n), kOpenMouth);
        onClick(mouthName(n), [this, n] { clickMouth(n); });
    }
    onTick(kTimer, [this] { mouth.tick(); });
}

ScreenDesign ExplanationBook::design() const {
    std::vector<ControlDesign> rows{
        Image("Image1", 944, 8, 65, 65).pic(art::closeFace()).hand(),
        Image(kBack, 320, 696, 113, 57).pic(art::previousFace()).hand().hidden(),
        Label(kPageNumber, 440, 696, 65, 49).text("1").size(36).centered().fore(kBlue).back(0x00C0FFFF),
        Image(kNext, 512, 696, 113, 57).pic(art::nextFace()).hand(),
    };
    for (int n = config_.firstMouth(); n <= config_.lastMouth(); ++n) {
        const BookMouth& m = config_.mouth(n);
        ControlDesign row = Image(mouthName(n), m.left, m.top, kMouthSize, kMouthSize)
                                .pic(art::mouth(art::Mouth::Open))
                                .hand();
        // A book with neither this flag nor loadShowsFirstPage starts with no mouth visible, which
        // suits the be-verb book: its page 1 has none.
        if (!config_.mouthsShownAtDesign) row.hidden();
        rows.push_back(std::move(row));
    }
    ControlDesign page = Image(kPage, kPageRect).pic(bookPageKey(config_, 1));
    if (config_.pageBorder) page.bordered();
    rows.push_back(std::move(page));
    rows.push_back(Timer(kTimer, 200, false));
    return {.backColor = kWindowBackground, .controls = std::move(rows)};
}

void ExplanationBook::load() {
    playEntrySound("\\ongen\\top.wav");
    pageNumber = 1;
    mouthFrame = 0;
    if (config_.loadShowsFirstPage)
        for (int n = config_.firstMouth(); n <= config_.lastMouth(); ++n)
            image(mouthName(n)).setVisible(config_.shows(1, n));
}

void ExplanationBook::turnPage(bool forward) {
    const char* button = forward ? kNext : kBack;
    showPicture(image(button), forward ? kNextFace : kBackFace);
    mouthFrame = 0;
    timer(kTimer).setEnabled(false);
    const int end = forward ? config_.pageCount() : 1;
    if (forward ? pageNumber < end : pageNumber > end) {
        // Both come back first, since leaving an end page must restore the button hidden there.
        // From page 7 of 8, next leads to 8 and is then hidden below.
        image(kBack).setVisible(true);
        image(kNext).setVisible(true);
        playSound("\\ongen\\point.wav");
        pageNumber += forward ? 1 : -1;
        label(kPageNumber).setCaption(std::to_string(pageNumber));
        showPicture(image(kPage), numberedFile(config_.pageFolder, pageNumber, ".jpg"));
        pageLayout();
    }
    if (pageNumber == end) image(button).setVisible(false);
}

void ExplanationBook::pageLayout() {
    // The turn may have stopped a flap on a closed mouth, so the open face is set again here.
    for (int n = config_.firstMouth(); n <= config_.lastMouth(); ++n)
        if (config_.reopens == PageReopens::EveryMouth || n == config_.firstMouth())
            showPicture(image(mouthName(n)), kOpenMouth);
    if (pageNumber < 1 || pageNumber > config_.pageCount()) return;
    for (int n = config_.firstMouth(); n <= config_.lastMouth(); ++n)
        image(mouthName(n)).setVisible(config_.shows(pageNumber, n));
}

void ExplanationBook::clickMouth(int n) {
    showPicture(image(mouthName(n)), kOpenMouth);
    talkingMouth = n;
    if (config_.numbered) soundNumber = config_.mouth(n).sound.number;
    // A running flap goes on from its count: the new mouth gets only the steps left.
    mouth.start(false, FlapRestart::KeepCountdown);
    if (config_.numbered)
        playMouthSound();
    else
        playSound(config_.recording(n, pageNumber));
}

void ExplanationBook::playMouthSound() {
    playSound(numberedFile(config_.pageFolder, soundNumber, ".wav"));
}

// Null until the first click, as talkingMouth starts at 0, and also while there is no window.
Control* ExplanationBook::talkingControl() const {
    if (talkingMouth < config_.firstMouth() || talkingMouth > config_.lastMouth() || !window())
        return nullptr;
    return window()->findControl(mouthName(talkingMouth));
}

} // namespace zarnavel
