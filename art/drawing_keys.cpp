/*
 * Builds the tracing and eraser keys; plain paper adds no field, so only lined templates have a
 * third.
 */
#include "art/drawing_keys.h"

#include "art/key_format.h"

namespace art {

std::string letterTemplate(std::string_view letter, Paper paper) {
    detail::KeyWriter key("template");
    key.add(letter);
    if (paper == Paper::Lined) key.add(std::string_view("lined"));
    return key.str();
}

std::string eraser() {
    return "eraser";
}

} // namespace art
