// The program's command line: the course itself reads none; these are for people who start it by hand.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zarnavel {

struct Options {
    enum class Action { Run, Help, Version, Wrong };
    Action action = Action::Run;
    /// An ordinary window that leaves the display mode alone, for development.
    bool windowed = false;
    /// For Wrong: the argument that was not understood.
    std::string wrong;
};

Options parseOptions(std::span<const std::string_view> arguments);

std::string helpText();
std::string versionText();

} // namespace zarnavel
