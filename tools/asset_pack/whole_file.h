// Files of the pack appear whole or not at all.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace assets {

/// Has `write` make the file under a temporary name beside `target` and then renames it onto `target`, so
/// a run that dies half-way leaves the old file or none, never part of a new one. False, with the temporary
/// file removed, when `write` or the rename fails.
bool writeWhole(const std::filesystem::path& target, const std::function<bool(const std::string&)>& write);

} // namespace assets
