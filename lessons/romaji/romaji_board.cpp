/*
 * Runs the romaji board: a clicked key speaks its syllable and puts it in the next slot, and the
 * mouth button reads the slots back in turn. The keys and the read-back meet in slotSyllable,
 * which addSyllable() fills and Timer1's ticks walk through. readBackIndex is the position of that
 * walk and rests at 0, so every way of ending a read-back must set it to 0 and also disable the
 * timer.
 */
#include "lessons/romaji/romaji_board.h"

#include "art/keys.h"
#include "lessons/romaji/romaji_keyboard.h"

namespace zarnavel {
namespace {

constexpr const char* kMouthOpen = "\\hako\\kuchi.jpg";
constexpr const char* kMouthClosed = "\\hako\\kuchitoji.jpg";

// Slots 1 to 14 form the upper row and 15 to 24 the lower one. Slot 14 starts at 120 + 56 * 13 =
// 848; slot 15 goes back to 368, one row down, and slot 24 ends the row at 872.
Rect slotPlace(int k) {
    // 57-pixel slots 56 pixels apart: neighbours share their border line.
    if (k <= 14) return {120 + 56 * (k - 1), 32, 57, 57};
    return {368 + 56 * (k - 15), 88, 57, 57};
}

} // namespace

std::string RomajiBoard::slotName(int k) {
    return "Image" + std::to_string(103 + k);
}

RomajiBoard::RomajiBoard() : TileBoardScreen("ローマじ") {
    addTileBoard({.first = kFirstSyllable,
                  .last = kLastSyllable,
                  .tileOf = keyOf,
                  .tileFile = syllablePicture,
                  .further = [this](int n) { addSyllable(n); },
                  .order = {TileStep::TileBack, TileStep::Further}});
    // The sound goes on as this screen closes; it ends with the player.
    addBackButton("Image103", "アルファベット", {.stopWord = ""});
    addPictureButton("Image128", "\\hako\\reset.jpg");
    onClick("Image128", [this] { resetBoard(); });
    addPictureButton("Image129", kMouthOpen);
    onClick("Image129", [this] {
        showPicture(image("Image129"), kMouthOpen);
        timer("Timer1").setEnabled(true); // a running read-back keeps its pace
    });
    onStepTick("Timer1", readBackIndex, [this](int p) { readBackTick(p); });
}

ScreenDesign RomajiBoard::design() const {
    ScreenDesign d{.backColor = kWindowBackground,
                   .controls = {
                       Image("Image103", 944, 8, 65, 65).pic(art::closeFace()).hand(),
                       Image("Image128", 8, 8, 97, 41).pic(art::resetFace()).hand(),
                       Image("Image129", 32, 56, 49, 49).pic(art::mouth(art::Mouth::Open)).hand(),
                   }};
    for (int k = 1; k <= kSlots; ++k) {
        Rect r = slotPlace(k);
        d.controls.push_back(Image(slotName(k), r).bordered());
    }
    d.controls.push_back(Timer("Timer1", 300));
    for (ControlDesign& key : keyboardDesign())
        d.controls.push_back(std::move(key));
    return d;
}

void RomajiBoard::load() {
    playEntrySound("\\ongen\\top.wav");
    zeroVariables();
    timer("Timer1").setEnabled(false);
}

// Touches neither the timer nor the slot pictures; load() and resetBoard() stop the timer
// themselves.
void RomajiBoard::zeroVariables() {
    currentSyllable = 0;
    slotSyllable.fill(0);
    syllableCount = 0;
    readBackIndex = 0;
}

void RomajiBoard::addSyllable(int n) {
    currentSyllable = n;
    playSound(syllableRecording(n));
    // The count stops at 25. The 24th key fills slot 24; the 25th raises the count to 25 and
    // returns below, and later keys leave it there. The sound comes before this check, so a key
    // still speaks when the row is full.
    if (syllableCount <= kSlots) ++syllableCount;
    const int k = syllableCount;
    if (k > kSlots) return;
    showPicture(image(slotName(k)), syllablePicture(n));
    slotSyllable[static_cast<size_t>(k - 1)] = n;
}

void RomajiBoard::resetBoard() {
    // The sound plays on: a reset only empties the row.
    showPicture(image("Image128"), "\\hako\\reset.jpg");
    zeroVariables();
    timer("Timer1").setEnabled(false);
    showPicture(image("Image129"), kMouthOpen);
    for (int k = 1; k <= kSlots; ++k)
        clearPicture(image(slotName(k)));
}

void RomajiBoard::readBackTick(int p) {
    readBackStep(slotSyllable[static_cast<size_t>(p - 1)]);
    // A full row has no empty slot to end the read-back, so the last slot ends it here.
    if (p == kSlots) {
        showPicture(image("Image129"), kMouthOpen);
        timer("Timer1").setEnabled(false);
        readBackIndex = 0;
    }
}

void RomajiBoard::readBackStep(int n) {
    currentSyllable = n;
    // An empty slot asks for "0.wav", which does not exist: it only cuts off the syllable before.
    playSound(syllableRecording(n));
    // Must come before the index is cleared below, as the mouth follows the step's parity: open on
    // odd steps, closed on even ones.
    showPicture(image("Image129"), readBackIndex % 2 == 1 ? kMouthOpen : kMouthClosed);
    // The first empty slot ends the read-back. With three syllables, ticks 1 to 3 speak and tick 4
    // finds 0 and stops. The blank key is stored as 106, not 0, so it does not end the row.
    if (n == 0) {
        readBackIndex = 0;
        showPicture(image("Image129"), kMouthOpen);
        timer("Timer1").setEnabled(false);
    }
}

} // namespace zarnavel
