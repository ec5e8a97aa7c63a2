// Walks for the asset coverage test: every page of each book, each of its mouths pressed and clicked, and
// back to the first page.
#include "app/tests/coverage/coverage_walks.h"
#include "lessons/explanation/explanation_books.h"

namespace zarnavel {

void addExplanationWalks(std::vector<CoverageWalk>& walks) {
    for (const BookConfig& book : explanationBooks())
        walks.push_back({book.id, [pages = book.pages](headless::Harness& h) {
                             for (size_t page = 0; page < pages.size(); ++page) {
                                 for (int n : pages[page])
                                     h.click(mouthName(n));
                                 h.advance(1000);
                                 if (page + 1 < pages.size()) h.click("Image4");
                             }
                             for (size_t page = pages.size(); page > 1; --page)
                                 h.click("Image3");
                         }});
}

} // namespace zarnavel
