// The prompt pictures of the three sentence builders: the thing or person each prompt is about, drawn
// without any English, since the child builds the sentence.
#pragma once

#include <string>

namespace zarnavel {

/// The art key of item 1 to 28's picture: "\bekaku\", "\ippankaku\" and "\whkaku\" files.
std::string bePromptPicture(int item);
std::string generalVerbPromptPicture(int item);
std::string whPromptPicture(int item);

} // namespace zarnavel
