/*
 * Chooses the list by file number: 26 gives noun 26, 27 gives other word 1.
 */
#include "lessons/picture/sonota_words.h"

namespace zarnavel {

const WordItem& sonotaWord(int n) {
    return n <= kOtherWordsOffset ? item(kNounWords, n) : item(kOtherWords, n - kOtherWordsOffset);
}

} // namespace zarnavel
