/*
 * Holds the table of nine courses and the title screen that is built from it. The constructor and
 * design() both walk the table, so a course's controls, pictures and target screen are changed in
 * one row. Mouse down runs press(), which shows the pressed pair, and a click runs open(), which
 * resets the button and leaves for the course's screen. The pressed look lives only in the
 * pictures shown, not in a field.
 */
#include "shell/title_screen.h"

#include "art/keys.h"

namespace zarnavel {

namespace {

// The tabs are the same pictures as the start-up screen's row of decorations, colour for colour.
// clang-format off
constexpr std::array<CourseRow, 9> kCourses{{
    {1, "Image1", {136, 280, 249, 65}, "アルファベット", "Image13", {56, 280, 65, 57}, {230, 40, 40},
     "\\hako\\aka1.jpg", "アルファベット"},
    {2, "Image2", {136, 384, 249, 65}, "たんご Ⅰ", "Image21", {56, 384, 65, 49}, {40, 90, 220},
     "\\hako\\ao1.jpg", "word1"},
    {3, "Image3", {136, 488, 265, 73}, "えいごをはなそう", "Image20", {56, 496, 65, 57}, {150, 200, 40},
     "\\hako\\kimidori1.jpg", "えいご"},
    {4, "Image4", {136, 600, 257, 65}, "かず", "Image19", {56, 608, 65, 49}, {150, 90, 40},
     "\\hako\\cha1.jpg", "かず"},
    {5, "Image5", {560, 280, 305, 65}, "たんご Ⅱ", "Image18", {456, 288, 65, 49}, {250, 210, 20},
     "\\hako\\ki1.jpg", "word2"},
    {6, "Image6", {560, 384, 313, 65}, "「…」は「…」です。", "Image17", {456, 392, 65, 49}, {245, 130, 180},
     "\\hako\\momo1.jpg", "ビーどうし"},
    {7, "Image7", {536, 488, 425, 73}, "だれは・どうする・なにを・どのように", "Image16", {456, 504, 65, 49},
     {30, 160, 70}, "\\hako\\midori1.jpg", "いっぱんどうし"},
    {8, "Image8", {536, 592, 433, 73}, "なに・どこ・いつ・だれ・だれの・どっち・どのように", "Image15",
     {456, 608, 65, 49}, {90, 190, 240}, "\\hako\\mizu1.jpg", "なにどこ"},
    {9, "Image9", {408, 192, 233, 65}, "マニュアル", "Image14", {328, 200, 65, 49}, {140, 80, 190},
     "\\hako\\murasaki1.jpg", "そつぎょう"},
}};
// clang-format on

constexpr const char* kCloseButton = "Image12";
constexpr const char* kClosePlain = "\\hako\\tojiru.jpg";

ControlDesign imageAt(std::string_view name, const Rect& r) {
    return Image(std::string(name), r);
}

} // namespace

const std::array<CourseRow, 9>& titleCourses() {
    return kCourses;
}

std::string courseFace(const CourseRow& course) {
    return art::face(course.lettering, course.colour);
}

std::string courseTab(const CourseRow& course) {
    return art::decoration(course.colour);
}

std::string courseFaceFile(const CourseRow& course) {
    return "\\title\\" + std::to_string(course.n) + ".jpg";
}

std::string coursePressedFaceFile(const CourseRow& course) {
    return pressedPicture(courseFaceFile(course));
}

TitleMenu::TitleMenu() : Screen(std::string(kTitleScreenId)) {
    for (const CourseRow& course : kCourses) {
        // A tab is a second handle on its button: press and click do the very same.
        for (std::string_view control : {course.button, course.tab}) {
            // Capturing the row by reference holds because kCourses has static storage and
            // outlives every handler.
            onMouseDown(std::string(control), [this, &course] { press(course); });
            onClick(std::string(control), [this, &course] { open(course); });
        }
    }
    addPictureButton(kCloseButton, kClosePlain);
    // Closing alone uncovers the start-up screen; the music ends with this screen's player.
    onClick(kCloseButton, [this] {
        showPicture(image(kCloseButton), kClosePlain);
        closeScreen();
    });
}

ScreenDesign TitleMenu::design() const {
    ScreenDesign d{.backColor = kWindowBackground};
    for (const CourseRow& course : kCourses) {
        // The design shows drawn art keys; the course's files are asked for only once it is
        // pressed or clicked.
        d.controls.push_back(imageAt(course.button, course.buttonRect).pic(courseFace(course)).hand());
        d.controls.push_back(imageAt(course.tab, course.tabRect).pic(courseTab(course)).hand());
    }
    d.controls.push_back(Image(kCloseButton, 944, 8, 65, 65).pic(art::closeFace()).hand());
    d.controls.push_back(Image("Image11", 456, 24, 393, 145).pic(art::logo(2)));
    d.controls.push_back(Image("Image10", 144, 24, 337, 153).pic(art::logo(1)));
    // The frame spans x 8 to 1025 and y 48 to 753 and so takes in every course button and tab. It
    // is listed after them and has no hand pointer.
    d.controls.push_back(Image("Image22", 8, 48, 1017, 705).pic(art::rainbowFrame()));
    return d;
}

void TitleMenu::load() {
    playEntrySound("\\ongen\\title.wav");
}

// Nothing undoes this on mouse up. After a release elsewhere the button stays pressed until its
// course is clicked or the title is opened afresh, and the tab until a fresh title.
void TitleMenu::press(const CourseRow& course) {
    showPicture(image(std::string(course.button)), coursePressedFaceFile(course));
    showPicture(image(std::string(course.tab)), course.tabPressed);
}

void TitleMenu::open(const CourseRow& course) {
    // The tab keeps its pressed picture.
    showPicture(image(std::string(course.button)), courseFaceFile(course));
    // Leaving comes last, so the button is already plain if the target screen is not registered
    // and the title stays in front.
    leaveTo(course.opens, "Close");
}

} // namespace zarnavel
