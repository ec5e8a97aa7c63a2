// The pictures of the sentence folders, one key per picture for its file and its button alike: sentence k
// of \be-1\, \be-2\, \ippan-1\ or \ippan-2\ shows its subject doing what its statement says; file n of
// \wh-1\ or \wh-2\ shows what question n asks about, or the answer to question n - 26; item n of the
// drills' \betry\ and \ysippan\ shows what is true.
#pragma once

#include <string>
#include <string_view>

namespace zarnavel {

/// The art key of picture k of a sentence folder ("\\be-1\\"); an unknown folder or number throws.
const std::string& sentencePicture(std::string_view folder, int k);

/// The picture of the sentence that recording 1 to 81 of \be-1\, \be-2\, \ippan-1\ or \ippan-2\ says,
/// as its statement, question or negative ("\\be-2\\59.wav": sentence 5); another file throws.
const std::string& sentencePictureOf(std::string_view recording);

} // namespace zarnavel
