/*
 * Flips a flag and the book's picture together on each click; a screen reads the flag through
 * open() when it shows an English line.
 */
#include "lessons/sentences/dictionary_toggle.h"

#include "art/keys.h"

namespace zarnavel {

DictionaryToggle::DictionaryToggle(Screen& screen, std::string button, DictionaryClosing closing,
                                   std::string japaneseLine)
    : ScreenPart(screen), button_(std::move(button)), line_(std::move(japaneseLine)), closing_(closing) {
    // The handler keeps this pointer, so the toggle must not move or die while clicks can arrive.
    onClick(button_, [this] { toggle(); });
}

ControlDesign DictionaryToggle::row(std::string name, int left, int top, int size) {
    return Image(std::move(name), left, top, size, size).pic(art::dictionary(false)).hand();
}

void DictionaryToggle::toggle() {
    if (dictionaryOn == 0) {
        dictionaryOn = 1;
        showPicture(image(button_), kOpenPicture);
        return;
    }
    dictionaryOn = 0;
    showPicture(image(button_), kClosedPicture);
    // With KeepsLine the label's name may be empty, so it is not looked up.
    if (closing_ == DictionaryClosing::ClearsLine) label(line_).setCaption("");
}

} // namespace zarnavel
