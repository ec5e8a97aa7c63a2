#include "art/drawing_keys.h"

#include "art/key_format.h"

namespace art {

std::string letterTemplate(std::string_view letter) {
    return detail::KeyWriter("template").add(letter).str();
}

std::string eraser() {
    return "eraser";
}

} // namespace art
