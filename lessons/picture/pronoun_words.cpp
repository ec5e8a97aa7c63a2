/*
 * Numbers a usage by its word's place in kUsageItems: word 13, at index 3, gives 24.
 */
#include "lessons/picture/pronoun_words.h"

#include <algorithm>

namespace zarnavel {

int usageNumber(int k) {
    auto found = std::ranges::find(kUsageItems, k);
    if (found == kUsageItems.end()) return 0;
    return 21 + static_cast<int>(found - kUsageItems.begin());
}

} // namespace zarnavel
