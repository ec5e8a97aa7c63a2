// The three lines under a sentence lesson's picture: the English, its word-by-word gloss and the translation.
#pragma once

#include "common/design.h"

#include <vector>

namespace zarnavel {

inline constexpr Rect kEnglishLine{88, 264, 881, 57}, kTranslationLine{88, 352, 873, 41};

/// Label1 the English line, Label2 the gloss and Label3 the translation, in stacking order. The gloss lies
/// over the foot of the English label, its letters just below the tails of the English ones, so that both
/// lines read whole.
std::vector<ControlDesign> sentenceLines(Rect english = kEnglishLine, Rect translation = kTranslationLine);

} // namespace zarnavel
