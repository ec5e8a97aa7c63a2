// The pictures of \wh-1\ and \wh-2\: files 1 to 26 show what each question asks about (the mark of what
// it asks beside it), files 27 to 52 the answers. Read through sentencePicture.
#pragma once

#include <string>
#include <vector>

namespace zarnavel {

std::vector<std::string> whPictures1();
std::vector<std::string> whPictures2();

} // namespace zarnavel
