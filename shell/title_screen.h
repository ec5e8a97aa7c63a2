// The title screen: the hub from which the child opens a course or the manual.
#pragma once

#include "art/bitmap.h"
#include "common/screen.h"

#include <array>
#include <string>
#include <string_view>

namespace zarnavel {

inline constexpr std::string_view kTitleScreenId = "タイトル";

/// One course of the title: its `CourseButton`, the `CourseTab` beside it, and the screen both open.
struct CourseRow {
    int n = 0;
    std::string_view button;
    Rect buttonRect;
    std::string_view lettering;
    std::string_view tab;
    Rect tabRect;
    art::Rgb colour;
    std::string_view tabPressed;
    std::string_view opens;
};

/// The nine courses in the title's order: the eight course menus, then the manual.
const std::array<CourseRow, 9>& titleCourses();

/// The design-time pictures of a course, as art keys.
std::string courseFace(const CourseRow& course);
std::string courseTab(const CourseRow& course);
/// The face files of a course button: "\title\1.jpg", and "\title\1on.jpg" pressed.
std::string courseFaceFile(const CourseRow& course);
std::string coursePressedFaceFile(const CourseRow& course);

/// `タイトル`. It keeps no variables: every visit starts from its design with the music from its start.
class TitleMenu : public Screen {
  public:
    TitleMenu();
    ScreenDesign design() const override;
    void load() override;

  private:
    void press(const CourseRow& course);
    void open(const CourseRow& course);
};

} // namespace zarnavel
