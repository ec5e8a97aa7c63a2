// What the conversations' own pictures show: the illustrations of each line, Candy the dog's frames and the
// pictures put in a character's place. Each shows what its line says, with no word on it.
#pragma once

#include <string>
#include <string_view>

namespace zarnavel {

/// The art key of a picture of \kaiwa\, \kaiwa2\ or \kaiwa3\ that the script or the dog's run shows
/// ("\\kaiwa\\bag.jpg", trailing space or not). A name no line shows is a programming error.
std::string conversationPicture(std::string_view file);

} // namespace zarnavel
