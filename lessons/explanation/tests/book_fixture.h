// What the book tests share: the three books with their course menus, and readings of the mouths.
#pragma once

#include "host/headless/harness.h"
#include "lessons/explanation/explanation_books.h"
#include "lessons/explanation/explanation_register.h"
#include "shell/title_register.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarnavel::testing {

using Strings = std::vector<std::string>;

inline constexpr const char* kOpen = "\\hako\\kuchi.jpg";
inline constexpr const char* kClosed = "\\hako\\kuchitoji.jpg";
inline constexpr const char* kPressed = "\\hako\\kuchion.jpg";
inline constexpr const char* kPoint = "\\ongen\\point.wav";

/// What each book is: its form name, menu, folder, pages and the mouths a turn opens again.
struct BookCase {
    const char* id;
    const char* menu;
    const char* folder;
    int pages;
    int lastMouth;
    bool reopensEveryMouth;
};
inline const std::vector<BookCase> kBooks{
    {"ビーせつめい", "ビーどうし", "\\besetumei\\", 8, 18, true},
    {"いっぱんせつめい", "いっぱんどうし", "\\ipsetumei\\", 11, 28, true},
    {"なにどこせつめい", "なにどこ", "\\whsetumei\\", 10, 54, false},
};

inline const BookCase& bookNamed(std::string_view id) {
    for (const BookCase& b : kBooks)
        if (b.id == id) return b;
    throw std::logic_error("no book " + std::string(id));
}

class BookFixture {
  public:
    BookFixture() {
        h.add(registerTitleAndMenus);
        h.add(registerExplanationBooks);
    }
    /// Shows a book with an empty log, as its menu would.
    void enter(std::string_view id) {
        h.show(id);
        h.clearLog();
    }
    static std::string mouth(int n) { return mouthName(n); }
    /// A mouth's picture in one letter: 'o' open, 'c' closed, 'p' pressed, 'd' the design face.
    char shape(int n) const {
        std::string p = h.picture(mouth(n));
        return p == kOpen                 ? 'o'
               : p == kClosed             ? 'c'
               : p == kPressed            ? 'p'
               : p.starts_with("design:") ? 'd'
                                          : '?';
    }
    /// Mouth n at each of the next `ticks` ticks of 200 ms.
    std::string flap(int n, int ticks) {
        std::string seen;
        for (int i = 0; i < ticks; ++i) {
            h.advance(200);
            seen += shape(n);
        }
        return seen;
    }
    void next() { h.click("Image4"); }
    void back() { h.click("Image3"); }
    /// Turns forward from page 1 to page `page`.
    void turnTo(int page) {
        for (int k = 1; k < page; ++k)
            next();
    }
    /// The mouths shown now, by number.
    std::vector<int> shownMouths(int last) const {
        std::vector<int> shown;
        for (int n = 5; n <= last; ++n)
            if (h.visible(mouth(n))) shown.push_back(n);
        return shown;
    }

    headless::Harness h;
};

} // namespace zarnavel::testing
