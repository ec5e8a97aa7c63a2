/*
 * Adds one screen per book, moving each config out of the freshly built list.
 */
#include "lessons/explanation/explanation_register.h"

#include "lessons/explanation/explanation_books.h"

namespace zarnavel {

void registerExplanationBooks(Runtime& runtime) {
    for (BookConfig& book : explanationBooks())
        runtime.add(std::make_unique<ExplanationBook>(std::move(book)));
}

} // namespace zarnavel
