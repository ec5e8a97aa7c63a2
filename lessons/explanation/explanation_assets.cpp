#include "lessons/explanation/explanation_assets.h"

#include "lessons/charts/tile_board.h"
#include "lessons/explanation/explanation_books.h"

namespace zarnavel {

void addExplanationAssets(assets::Catalogue& catalogue) {
    for (const BookConfig& book : explanationBooks()) {
        for (int page = 1; page <= book.pageCount(); ++page)
            catalogue.picture(numberedFile(book.pageFolder, page, ".jpg"), bookPageKey(book, page), 913, 681);
        // The be-verb book plays the sentence folders' recordings, described by their owner.
        if (book.numbered)
            for (const auto& [path, english] : book.said)
                catalogue.english(path, english);
    }
}

} // namespace zarnavel
