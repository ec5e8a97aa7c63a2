/*
 * Turns a word's picture description into its art key.
 */
#include "lessons/picture/word_item.h"

#include "art/arrangement_keys.h"

namespace zarnavel {

std::string wordPicture(const WordItem& item) {
    return art::arrangement(item.picture);
}

} // namespace zarnavel
