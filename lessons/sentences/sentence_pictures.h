// The pictures of the four sentence folders: sentence k of \be-1\, \be-2\, \ippan-1\ or \ippan-2\ shows its
// subject doing what its statement says. One key per sentence, for its file and its button alike.
#pragma once

#include <string>
#include <string_view>

namespace zarnavel {

/// The art key of picture k (1 to 27) of a sentence folder ("\\be-1\\"); an unknown folder throws.
const std::string& sentencePicture(std::string_view folder, int k);

} // namespace zarnavel
