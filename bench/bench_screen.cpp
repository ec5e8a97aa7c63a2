/*
 * Builds a crowded grid of pictures and labels and paces timed runs over it. `design()` lays out
 * the controls, and `load()` fills the first half of the pictures from files, which
 * `writeBenchFiles` must have put below the install folder beforehand. `idle` and `clicks` each
 * store a step function that Timer1 calls with its tick count. They share that function, the count
 * and the timer, so starting one run replaces the other.
 */
#include "bench/bench_screen.h"

#include "art/jpeg.h"
#include "art/keys.h"
#include "art/render.h"
#include "test_support/wav_file.h"

#include <filesystem>

namespace zarnavel::bench {

namespace {

constexpr int kColumns = 13;

// Cells fill row by row, 78 by 62 apart, which leaves gaps of 6 and 4. Tile 14 is column 1 of row
// 1, at left 86 and top 142.
Rect tile(int k) {
    return {8 + (k % kColumns) * 78, 80 + (k / kColumns) * 62, 72, 58};
}

// The remainder by 5 picks the sort of drawing, so neighbouring pictures differ. The remainders in
// the colour keep red within 40 to 239 and blue within 51 to 200, inside a byte.
std::string designKey(int k) {
    const art::Rgb colour{static_cast<uint8_t>(40 + k * 13 % 200), 90,
                          static_cast<uint8_t>(200 - k * 7 % 150)};
    switch (k % 5) {
    case 0:
        return art::letter(std::string(1, static_cast<char>('A' + k % 26)), colour);
    case 1:
        return art::numeral(k, colour);
    case 2:
        return art::character(1 + k % 5, art::Mood::Open);
    case 3:
        return art::clockFace(k % 12 + 1, (k * 5) % 60);
    default:
        return art::face("ことば", colour);
    }
}

} // namespace

BenchScreen::BenchScreen() : Screen("bench") {
    // The handler is set once here and looks up `step_` at each tick. The check matters because
    // calling an empty `std::function` throws.
    onStepTick("Timer1", ticks_, [this](int k) {
        if (step_) step_(k);
    });
    onClick(kSpeaking, [this] { playSound(kClickSound); });
}

std::string BenchScreen::pictureFile(int k) {
    return "\\bench\\" + std::to_string(k) + ".jpg";
}

ScreenDesign BenchScreen::design() const {
    ScreenDesign design{.backColor = kWhite};
    for (int k = 0; k < kLabels; ++k) {
        // Every fourth tile gets a label, 34 below the tile's top. At 140 wide it reaches over the
        // next tile too, so text and pictures overlap.
        Rect r = tile(k * 4);
        auto row = Label("Label" + std::to_string(k + 1), r.left, r.top + 34, 140, 24)
                       .text("English " + std::to_string(k) + " えいご")
                       .size(k % 2 ? 14.25 : 12)
                       .fore(kBlue)
                       .centered();
        if (k % 3 == 0) row.transparent();
        design.controls.push_back(row);
    }
    for (int k = 0; k < kPictures; ++k) {
        Rect r = tile(k);
        auto row = Image("Image" + std::to_string(k + 1), r.left, r.top, r.width, r.height).hand();
        // Pictures 0 to 64 get no design picture here, as `load()` gives them their files; 65 to
        // 129 are drawn from keys.
        if (k >= kFilePictures) row.pic(designKey(k));
        if (k % 10 == 0) row.bordered();
        design.controls.push_back(row);
    }
    design.controls.push_back(PictureBox("Picture1", 8, 8, 1001, 33, 0x00FFC0FF));
    // Interval 0 and disabled: the timer stays still until `idle` or `clicks` starts it.
    design.controls.push_back(Timer("Timer1", 0, false));
    return design;
}

void BenchScreen::load() {
    for (int k = 0; k < kFilePictures; ++k)
        showPicture(image("Image" + std::to_string(k + 1)), pictureFile(k));
}

void BenchScreen::change(int step) {
    // The step number makes the text differ from the one before, so `setCaption` does not return
    // early and the window is touched.
    label("Label" + std::to_string(step % kLabels + 1)).setCaption("step " + std::to_string(step));
    Control& moving = image("Image" + std::to_string(step % kPictures + 1));
    Rect r = tile(step % kPictures);
    moving.move(r.left + step % 2, r.top);
}

void BenchScreen::idle(int seconds, std::function<void()> mark) {
    // The count restarts, so tick 1 ends the settling second. With `seconds` at 5, `mark` runs at
    // ticks 1 and 6, five seconds apart.
    ticks_ = 0;
    step_ = [this, seconds, mark = std::move(mark)](int k) {
        if (k == 1 || k == seconds + 1) mark();
        if (k == seconds + 1) endProgram();
    };
    timer("Timer1").setInterval(1000);
    timer("Timer1").setEnabled(true);
}

void BenchScreen::clicks(int count, int gap, std::function<void()> click) {
    ticks_ = 0;
    step_ = [this, count, click = std::move(click)](int k) {
        if (k > count) endProgram();
        click();
    };
    // The timer may still be running from an earlier run; setting the interval then restarts its
    // countdown.
    timer("Timer1").setInterval(gap);
    timer("Timer1").setEnabled(true);
}

Rect BenchScreen::speakingPlace() const {
    return image(kSpeaking).rect();
}

void writeBenchFiles(const std::string& folder) {
    std::filesystem::create_directories(std::filesystem::path(folder) / "bench");
    for (int k = 0; k < BenchScreen::kFilePictures; ++k) {
        // Even numbers give numerals and odd ones stars, whose flag alternates: true for 1, false
        // for 3, true for 5.
        std::string key = k % 2 ? art::star(k % 4 == 1) : art::numeral(k, art::Rgb{200, 60, 30});
        art::saveJpeg(art::render(key, 189, 189), folder + "/bench/" + std::to_string(k) + ".jpg");
    }
    // A short word's worth of sound, made as the pack's voices are.
    test_support::writeBytes(folder + "/bench/click.wav", test_support::toneWav(0.3));
}

} // namespace zarnavel::bench
