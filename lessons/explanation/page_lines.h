// The kinds of line a book's page writes besides the examples beside its mouths, in page pixels.
#pragma once

#include "art/page_keys.h"

#include <string>

namespace zarnavel::page {

// A page lies at (16, 8) on the screen; a mouth is 41 by 41, and its example starts 10 pixels right of it,
// level with its middle.
inline int exampleLeft(int mouthLeft) {
    return mouthLeft - 16 + 41 + 10;
}
inline int exampleMiddle(int mouthTop) {
    return mouthTop - 8 + 41 / 2;
}

/// The page's heading.
inline art::PageLine title(int x, int y, std::string text) {
    return {.x = x, .y = y, .text = std::move(text), .pixels = 36, .colour = {220, 90, 20}, .bold = true};
}
/// A line of the explanation.
inline art::PageLine note(int x, int y, std::string text) {
    return {.x = x, .y = y, .text = std::move(text), .pixels = 25, .colour = {40, 40, 48}};
}
/// A pattern or a rule to remember.
inline art::PageLine rule(int x, int y, std::string text) {
    return {.x = x, .y = y, .text = std::move(text), .pixels = 27, .colour = {20, 135, 60}, .bold = true};
}
/// The Japanese of the example above it.
inline art::PageLine gloss(int x, int y, std::string text) {
    return {.x = x, .y = y, .text = std::move(text), .pixels = 21, .colour = {110, 110, 120}};
}
/// The Japanese of the example beside the mouth at (left, top) on the screen, under that example.
inline art::PageLine glossUnder(int left, int top, std::string text) {
    return gloss(exampleLeft(left), exampleMiddle(top) + 40, std::move(text));
}
/// An English example without a mouth.
inline art::PageLine english(int x, int y, std::string text) {
    return {.x = x, .y = y, .text = std::move(text), .pixels = 28, .colour = {25, 60, 170}};
}

} // namespace zarnavel::page
