// How a relative asset path of the course ("\hako\tojiru.jpg") becomes a file below the program's folder.
#pragma once

#include <string>
#include <string_view>

namespace zarnavel {

/// The relative path in its canonical form: backslash separators, no doubled separator, no trailing space.
/// "\\hako\hosi.jpg" and "\abc\1.jpg " give "\hako\hosi.jpg" and "\abc\1.jpg".
std::string canonicalAssetName(std::string_view relative);

/// The installation folder followed directly by the relative path: every backslash of the relative path is a
/// separator, two separators in a row count as one (so a root folder works), and trailing spaces are dropped.
std::string joinAssetPath(std::string_view installFolder, std::string_view relative);

/// The folder that holds the running program file, without a trailing separator (a root folder keeps it).
std::string programFolder();

} // namespace zarnavel
