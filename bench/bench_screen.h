// A synthetic screen heavier than any of the course's: 130 pictures (half drawn by code, half read from
// JPEG files) and 30 labels, with a timer that ends the run.
#pragma once

#include "common/screen.h"

#include <functional>
#include <string>

namespace zarnavel::bench {

class BenchScreen : public Screen {
  public:
    static constexpr int kPictures = 130;
    static constexpr int kLabels = 30;
    static constexpr int kFilePictures = kPictures / 2;

    BenchScreen();
    ScreenDesign design() const override;
    /// Loads the file pictures, which `writePictureFiles` made.
    void load() override;

    /// One frame's worth of change: a caption and one picture's place.
    void change(int step);
    /// Idles for a second to settle, then `seconds` more with nothing happening but a tick each second;
    /// `mark` runs at the start and at the end of that span, and then the program ends.
    void idle(int seconds, std::function<void()> mark);

    /// The file of picture k, relative to the install folder.
    static std::string pictureFile(int k);

  private:
    int idleTicks_ = 0;
    int idleSeconds_ = 0;
    std::function<void()> mark_;
};

/// Writes the JPEG files the screen loads below `folder`.
void writePictureFiles(const std::string& folder);

} // namespace zarnavel::bench
