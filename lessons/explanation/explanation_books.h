// The three explanation books: be-verbs, general verbs and question words.
#pragma once

#include "lessons/explanation/explanation_book.h"

namespace zarnavel {

/// ビーせつめい: eight pages on am, is and are, whose mouths play the be-verb lessons' recordings.
BookConfig beVerbBook();
/// いっぱんせつめい: eleven pages on general verbs, each mouth one recording of its own folder.
BookConfig generalVerbBook();
/// なにどこせつめい: ten pages on the question words, each mouth one recording of its own folder.
BookConfig questionWordBook();
/// The three, in the order of their courses.
std::vector<BookConfig> explanationBooks();

} // namespace zarnavel
