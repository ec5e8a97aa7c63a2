// zarnavel: the English course.
#include "app/course.h"
#include "app/options.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    // Skips the program's own name. The views point into argv, which lasts as long as main does.
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    zarnavel::Options options = zarnavel::parseOptions(arguments);
    switch (options.action) {
    case zarnavel::Options::Action::Help:
        std::cout << zarnavel::helpText();
        return 0;
    case zarnavel::Options::Action::Version:
        std::cout << zarnavel::versionText();
        return 0;
    case zarnavel::Options::Action::Wrong:
        std::cerr << "zarnavel: unknown argument " << options.wrong << " (see zarnavel --help)\n";
        return 2;
    case zarnavel::Options::Action::Run:
        break;
    }
    // Only Run gets here; the other actions have returned before a host is opened.
    return zarnavel::runCourse(options);
}
