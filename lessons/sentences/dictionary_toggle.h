// DictionaryToggle: a book button that opens and closes a screen's Japanese lines. While it is open, each
// English line that the screen shows brings its Japanese line; opening shows nothing at once. It is closed
// at every entry, acts on Click alone and has no pressed look.
#pragma once

#include "common/design.h"
#include "common/screen_part.h"

#include <string>

namespace zarnavel {

/// What closing the dictionary does to the Japanese already shown.
enum class DictionaryClosing {
    ClearsLine, ///< the screen's Japanese line is emptied at once
    KeepsLine,  ///< it stays until the screen next writes that line
};

class DictionaryToggle : public ScreenPart {
  public:
    static constexpr const char* kClosedPicture = "\\hako\\dic.jpg";
    static constexpr const char* kOpenPicture = "\\hako\\dicopn.jpg";

    /// The toggle on the Image `button`. With ClearsLine, `japaneseLine` is the Label that closing empties.
    DictionaryToggle(Screen& screen, std::string button, DictionaryClosing closing,
                     std::string japaneseLine = {});

    /// The button's design row at a place and size: the closed book, with the hand.
    static ControlDesign row(std::string name, int left, int top, int size);

    /// For the load step: closed, as the design picture shows it.
    void closeAtEntry() { dictionaryOn = 0; }
    /// Whether a Japanese line goes with the English line being shown now.
    bool open() const { return dictionaryOn == 1; }

  private:
    void toggle();

    std::string button_, line_;
    DictionaryClosing closing_;
    int dictionaryOn = 0; // 0 closed, 1 open
};

} // namespace zarnavel
