// One line on stderr for each asset file that cannot be used, so a broken installation can be found
// without flooding the terminal when a screen asks for the same file again.
#pragma once

#include <cstdio>
#include <set>
#include <string>
#include <string_view>

namespace zarnavel::sdl {

class FileComplaints {
  public:
    /// `verb` says what could not be done: "show", "play".
    explicit FileComplaints(const char* verb) : verb_(verb) {}

    void say(const std::string& path, std::string_view why) {
        if (said_.insert(path).second)
            std::fprintf(stderr, "zarnavel: cannot %s %s: %.*s\n", verb_, path.c_str(),
                         static_cast<int>(why.size()), why.data());
    }

  private:
    const char* verb_;
    std::set<std::string> said_;
};

} // namespace zarnavel::sdl
