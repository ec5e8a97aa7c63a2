// The four sentence transformers as configurations of the mechanic: be1 and be2 of the be-verb course,
// いっぱん1 and いっぱん2 of the general-verb course.
#pragma once

#include "lessons/sentences/sentence_transformer.h"

#include <span>

namespace zarnavel {

/// be1, be2, いっぱん1 and いっぱん2, in that order.
std::span<const TransformerContent> transformerLessons();

} // namespace zarnavel
