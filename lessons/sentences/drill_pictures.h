// The pictures of \betry\ and \ysippan\: item n shows what is true, what its question says for items 1 to 14
// and what its true statement says for items 15 to 28, with the character a role item answers as. Read
// through sentencePicture.
#pragma once

#include <string>
#include <vector>

namespace zarnavel {

std::vector<std::string> beVerbDrillPictures();
std::vector<std::string> generalVerbDrillPictures();

} // namespace zarnavel
