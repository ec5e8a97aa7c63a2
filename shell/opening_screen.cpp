#include "shell/opening_screen.h"

#include "art/keys.h"
#include "shell/title_screen.h"

#include <array>
#include <string>

namespace zarnavel {

namespace {

constexpr Color kBarColor = 0x00FFC0FF;

constexpr std::array<int, 9> kDecorationLefts{56, 160, 272, 368, 472, 576, 680, 784, 888};

// The same faces as the plain button files, so a click changes nothing in their look.
constexpr art::Rgb kRedOrange{255, 85, 30};
constexpr art::Rgb kQuitBlue{30, 110, 225};

constexpr art::Rgb kLogoRed{235, 60, 60};

// Image15 to Image21: each is larger than the one before, so the goodbye picture grows.
constexpr std::array<Rect, 7> kGoodbyeSlots{{
    {464, 400, 73, 33},
    {432, 360, 145, 49},
    {376, 296, 249, 73},
    {312, 208, 401, 113},
    {224, 112, 561, 129},
    {144, 160, 705, 217},
    {72, 176, 825, 305},
}};
constexpr int kFirstSlotTick = 10;

std::string imageName(int number) {
    return "Image" + std::to_string(number);
}

// Where the logos come to rest, and where the intro parks them.
constexpr int kLogo1Rest = 208, kLogo1Parked = -576, kLogo1Top = 48;
constexpr int kLogo2Rest = 176, kLogo2Parked = 992, kLogo2Top = 304;

} // namespace

OpeningScreen::OpeningScreen() : Screen("オープニング") {
    onMouseDown("Image13", [this] { pressStart(); });
    onClick("Image13", [this] { clickStart(); });
    addPictureButton("Image14", "\\hako\\yame.jpg");
    onClick("Image14", [this] { clickQuit(); });
    onStepTick("Timer1", introTick, [this](int k) { introStep(k); });
    onStepTick("Timer2", goodbyeTick, [this](int k) { goodbyeStep(k); });
    onTick("Timer3", [this] { slideStep(); });
}

std::string OpeningScreen::iconPicture() {
    return art::letter("Z", kLogoRed); // the first letter of the logo, in its colour
}

ScreenDesign OpeningScreen::design() const {
    ScreenDesign d{.backColor = kWhite};
    auto& c = d.controls;
    c.push_back(PictureBox("Picture1", 8, 8, 1001, 33, kBarColor));
    c.push_back(PictureBox("Picture2", 8, 720, 1001, 33, kBarColor));
    c.push_back(Image("Image1", kLogo1Parked, kLogo1Top, 625, 249).pic(art::logo(1)));
    c.push_back(Image("Image2", kLogo2Parked, kLogo2Top, 665, 257).pic(art::logo(2)));
    c.push_back(Image("Image3", 392, 648, 225, 57).pic(art::namePlate("Zarnavel")));
    // The decorations are the title's tab pictures, in its course order.
    for (int i = 0; i < static_cast<int>(kDecorationLefts.size()); ++i)
        c.push_back(
            Image(imageName(4 + i), kDecorationLefts[i], 568, 81, 57).pic(courseTab(titleCourses()[i])));
    c.push_back(Image("Image13", 168, 648, 129, 49).pic(art::button("スタート", kRedOrange)).hand());
    c.push_back(Image("Image14", 712, 648, 129, 49).pic(art::button("おわる", kQuitBlue)).hand());
    for (int i = 0; i < static_cast<int>(kGoodbyeSlots.size()); ++i) {
        const Rect& s = kGoodbyeSlots[i];
        c.push_back(Image(imageName(15 + i), s));
    }
    c.push_back(Label("Label1", 200, 504, 273, 25)
                    .text("つくった ひと: Zarnavel の なかま")
                    .size(14.25)
                    .fore(kBlue)
                    .transparent()
                    .hidden());
    c.push_back(Label("Label2", 200, 528, 641, 33)
                    .text("おんがく と こえ: Zarnavel が じどうで つくりました")
                    .size(14.25)
                    .fore(kBlue)
                    .transparent()
                    .hidden());
    // Timer2 stands before Timer3: when both fall due at one instant, the goodbye step comes first.
    c.push_back(Timer("Timer1", 100));
    c.push_back(Timer("Timer2", 80));
    c.push_back(Timer("Timer3", 100));
    return d;
}

void OpeningScreen::load() {
    introTick = logoOffset1 = logoOffset2 = goodbyeTick = 0;
    quitting = false;
    label("Label1").setVisible(false);
    label("Label2").setVisible(false);
    timer("Timer1").setEnabled(true);
    timer("Timer2").setEnabled(false);
    timer("Timer3").setEnabled(false);

    // Only opened here: the first intro tick plays it.
    SoundPlayer& p = player();
    p.DeviceType = "WaveAudio";
    p.FileName = assetPath("\\ongen\\opn.wav");
    p.Notify = false;
    p.Wait = true;
    p.Shareable = false;
    p.Command("open");

    // Both results are ignored: a failed read leaves the saved mode at zero, a failed switch runs on.
    DisplayMode& saved = savedDisplayMode;
    displayModes().getDisplay(saved.width, saved.height, saved.bitsPerPixel, saved.refreshRate);
    DisplayMode wanted{1024, 768, 32, 60};
    displayModes().setDisplay(wanted.width, wanted.height, wanted.bitsPerPixel, wanted.refreshRate);
}

void OpeningScreen::putLogosAtRest() {
    image("Image1").move(kLogo1Rest, kLogo1Top);
    image("Image2").move(kLogo2Rest, kLogo2Top);
    logoOffset1 = 0;
    logoOffset2 = 0;
}

void OpeningScreen::introStep(int k) {
    if (k == 1) player().Command("play");
    if (k >= 10 && k <= 29) {
        logoOffset1 += 50;
        image("Image1").move(logoOffset1 + kLogo1Parked, kLogo1Top);
    }
    if (k >= 25 && k <= 40) {
        logoOffset2 += 70;
        image("Image2").move(kLogo2Parked - logoOffset2, kLogo2Top);
    }
    if (k == 47) {
        putLogosAtRest();
        timer("Timer1").setEnabled(false);
    }
}

void OpeningScreen::pressStart() {
    if (quitting) return;
    showPicture(image("Image13"), "\\hako\\hajimeon.jpg");
}

void OpeningScreen::clickStart() {
    if (quitting) return;
    showPicture(image("Image13"), "\\hako\\hajime.jpg");
    stopSound("Close");
    // The title covers this screen, which stays open with its timers running underneath.
    showScreen("タイトル");
}

void OpeningScreen::clickQuit() {
    quitting = true;
    showPicture(image("Image14"), "\\hako\\yame.jpg");
    if (timer("Timer2").enabled()) return;
    putLogosAtRest();

    SoundPlayer& p = player();
    p.FileName = assetPath("\\ongen\\ending.wav");
    p.Notify = false;
    p.Wait = true;
    p.Shareable = false;
    p.Command("close");
    p.Command("open");
    p.Command("play");

    timer("Timer1").setEnabled(false);
    timer("Timer2").setEnabled(true);
    timer("Timer3").setEnabled(true);
}

void OpeningScreen::goodbyeStep(int k) {
    int slot = k - kFirstSlotTick;
    if (slot >= 0 && slot < static_cast<int>(kGoodbyeSlots.size())) {
        // The next slot gets the picture before the previous one loses it: one slot always shows it.
        showPicture(image(imageName(15 + slot)), "\\hako\\bye.jpg");
        if (slot > 0) clearPicture(image(imageName(14 + slot)));
    }
    if (k == 14) {
        label("Label1").setVisible(true);
        label("Label2").setVisible(true);
    }
    if (k == 50) {
        timer("Timer2").setEnabled(false);
        DisplayMode& saved = savedDisplayMode;
        displayModes().setDisplay(saved.width, saved.height, saved.bitsPerPixel, saved.refreshRate);
        endProgram();
    }
}

void OpeningScreen::slideStep() {
    logoOffset1 += 100;
    image("Image1").move(kLogo1Rest + logoOffset1, kLogo1Top);
    image("Image2").move(kLogo2Rest - logoOffset1, kLogo2Top);
}

} // namespace zarnavel
