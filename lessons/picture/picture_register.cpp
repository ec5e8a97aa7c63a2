#include "lessons/picture/picture_register.h"

#include "lessons/picture/drawing_pad.h"
#include "lessons/picture/letter_writing_pad.h"

namespace zarnavel {

void registerPictureLessons(Runtime& runtime) {
    // The drawing pads.
    runtime.add(std::make_unique<DrawingPad>());
    runtime.add(std::make_unique<LetterWritingPad>(kCapitalPad));
    runtime.add(std::make_unique<LetterWritingPad>(kSmallPad));
}

} // namespace zarnavel
