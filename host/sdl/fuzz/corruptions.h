// Bad asset files made from good ones: bits flipped, files cut short, headers spliced onto other files,
// sizes and dimensions that lie, and noise. Each is made from one seed, so the seed alone makes it again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarnavel::sdl::fuzz {

struct SeedFile {
    std::string name;
    std::string bytes;
    bool picture; // JPEG, else WAV
};

/// Good files to start from: JPEGs as the pack makes them (and a progressive one), and WAVs in the pack's
/// layout and in the other layouts the host can play.
std::vector<SeedFile> seedFiles();

struct Corruption {
    const SeedFile* from = nullptr;
    std::string bytes;
    std::string how; // what was done, for a failure's report
};

/// The corruption that `seed` makes of one of the files.
Corruption corrupt(const std::vector<SeedFile>& files, uint64_t seed);

} // namespace zarnavel::sdl::fuzz
