// The pictures of the four choice quiz folders: question n of \situmon\, \situmon2\, \situmon3\ or
// \whkotaeru\ shows what it asks about, so that a child who knows the answer can see it: the person or
// thing of a conversation quiz's scene (the cast as the cast figures), the thing itself for whこたえる.
#pragma once

#include <string>
#include <string_view>

namespace zarnavel {

/// The art key of question n's picture in a quiz folder ("\situmon\"); an unknown folder throws.
std::string choicePicture(std::string_view folder, int n);

} // namespace zarnavel
