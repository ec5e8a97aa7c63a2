/*
 * Turns the command line into one Options value and builds the help and version texts as strings,
 * so that printing and exiting are left to the caller.
 */
#include "app/options.h"

namespace zarnavel {

Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    // The first argument that settles the action ends the reading: "--windowed --version" gives
    // Version with windowed still true, and "--bad --help" gives Wrong with "--bad". With no
    // arguments the defaults stand, Run and not windowed.
    for (std::string_view argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            options.action = Options::Action::Help;
            return options;
        }
        if (argument == "--version") {
            options.action = Options::Action::Version;
            return options;
        }
        if (argument == "--windowed") {
            options.windowed = true;
            continue;
        }
        options.action = Options::Action::Wrong;
        options.wrong = argument;
        return options;
    }
    return options;
}

std::string helpText() {
    return "Usage: zarnavel [--windowed]\n"
           "An English course for children, used with the mouse alone. It switches the display to 1024 by "
           "768\n"
           "and gives the old mode back when the child quits.\n"
           "\n"
           "  --windowed  run in an ordinary window and leave the display mode alone\n"
           "  --help      show this help and exit\n"
           "  --version   show the version and exit\n";
}

std::string versionText() {
    return std::string("zarnavel ") + ZARNAVEL_VERSION + "\n";
}

} // namespace zarnavel
