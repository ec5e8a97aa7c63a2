// The sentences of the sentence folders, as the explanation books quote them: what a recording of \be-1\,
// \be-2\, \ippan-1\ or \ippan-2\ says, and the Japanese of its sentence.
#pragma once

#include <string>
#include <string_view>

namespace zarnavel {

struct Quote {
    std::string english;     ///< as the recording says it
    std::string translation; ///< the sentence's Japanese; empty for a short answer
};

/// The quote of a recording path ("\\be-1\\28.wav"); a path that is not a sentence or a short answer of those
/// folders is a programming error.
Quote quoteOf(std::string_view path);

} // namespace zarnavel
