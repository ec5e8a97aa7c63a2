// The picture manual: the course's illustrated guide, a cover and eight chapters of ten pages.
#pragma once

#include "common/screen.h"

namespace zarnavel {

/// `そつぎょう`, shown by the title's manual button. Four arrow buttons turn chapters (up and down) and
/// pages (left and right); a grid of cells with one star shows where the child is.
class PictureManual : public Screen {
  public:
    PictureManual();
    ScreenDesign design() const override;
    void load() override;

  private:
    void chapterNext();
    void chapterBack();
    void chapterStart();
    /// A page turn by +1 or -1 within the chapter.
    void turnPage(int step);
    void hintBlink();
    void hideProgressMarks();
    /// The page picture, its strip and its star.
    void showPage();
    void loadPageButtons();
    void setNumberCaption();

    int chapter = 0;
    int page = 0;
    int hintShown = 0;
};

} // namespace zarnavel
