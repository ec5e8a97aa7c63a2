/*
 * Builds each book afresh on every call, so callers may change or move from the result.
 */
#include "lessons/explanation/explanation_books.h"

namespace zarnavel {

std::vector<BookConfig> explanationBooks() {
    std::vector<BookConfig> books;
    books.push_back(beVerbBook());
    books.push_back(generalVerbBook());
    books.push_back(questionWordBook());
    return books;
}

} // namespace zarnavel
