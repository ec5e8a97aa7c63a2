/*
 * Spells a book page as one key: its width and height, then six fields for each line, in list
 * order.
 */
#include "art/page_keys.h"

#include "art/key_format.h"

namespace art {

std::string bookPage(int width, int height, const std::vector<PageLine>& lines) {
    detail::KeyWriter key("bookPage");
    key.add(width).add(height);
    for (const PageLine& line : lines)
        key.add(line.x).add(line.y).add(line.pixels).add(line.colour).add(line.bold ? 1 : 0).add(line.text);
    return key.str();
}

} // namespace art
