// Asset files read whole into memory, so a bad file can neither stall the course nor make it allocate
// without bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarnavel::sdl {

/// The bytes of a regular file of at most `limit` bytes. Nothing, with the reason in `why`, for a file that
/// is missing, unreadable, larger than the limit, or not a regular file (a folder, or a pipe that would
/// block).
std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path, size_t limit, std::string& why);

} // namespace zarnavel::sdl
