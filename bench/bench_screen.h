// A synthetic screen heavier than any of the course's: 130 pictures (half drawn by code, half read from
// JPEG files) and 30 labels, a picture that speaks when clicked, and a timer that paces the runs.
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
    /// The picture whose click plays `kClickSound`.
    static constexpr const char* kSpeaking = "Image1";
    static constexpr const char* kClickSound = "\\bench\\click.wav";

    BenchScreen();
    ScreenDesign design() const override;
    /// Loads the file pictures, which `writeBenchFiles` made.
    void load() override;

    /// One frame's worth of change: a caption and one picture's place.
    void change(int step);
    /// Idles for a second to settle, then `seconds` more with nothing happening but a tick each second;
    /// `mark` runs at the start and at the end of that span, and then the program ends.
    void idle(int seconds, std::function<void()> mark);
    /// Every `gap` milliseconds `click` runs (it makes the host click `kSpeaking`), `count` times; then the
    /// program ends.
    void clicks(int count, int gap, std::function<void()> click);

    /// Where `kSpeaking` lies.
    Rect speakingPlace() const;

    /// The file of picture k, relative to the install folder.
    static std::string pictureFile(int k);

  private:
    int ticks_ = 0;
    std::function<void(int)> step_;
};

/// Writes the JPEG files and the click's sound the screen loads below `folder`.
void writeBenchFiles(const std::string& folder);

} // namespace zarnavel::bench
