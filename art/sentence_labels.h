// Labels that read as one sentence: a sentence split over labels, on one line or more, or a row of words
// read together.
#pragma once

#include "art/label.h"

#include <span>
#include <vector>

namespace art {

/// A label of a sentence: its style as its own and its place on the screen.
struct SentenceLabel {
    LabelStyle style;
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const SentenceLabel&, const SentenceLabel&) = default;
};

/// The styles the sentence's labels are drawn with: all at one size, the largest at which every caption fits
/// its label whole and, on a line, begins at least a space's width after the caption before it ends; and no
/// larger than the smallest size of their own. Empty captions take no part. The styles come in the order of
/// the labels given.
std::vector<LabelStyle> sentenceStyles(std::span<const SentenceLabel> sentence);

} // namespace art
