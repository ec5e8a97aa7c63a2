// course_soak: the long random walk through the course for as many virtual hours as asked, on the test host.
#include "app/long_run.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <random>
#include <string_view>

namespace {

constexpr const char* kUsage = "Usage: course_soak [--hours H] [--seed S]\n"
                               "Walks the whole course with a random child for H virtual hours (8 unless\n"
                               "given), checking after every event, and prints what it did. A walk with\n"
                               "the seed S (a fresh one unless given) walks the same way again.\n";

/// The whole text as a number of the given type, or nothing.
template <class T> std::optional<T> parse(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars succeeds on a leading number and stops at the first character it can't use, so
    // the end has to be checked too: "8h" stops at the h and gives nothing. Empty text is an error
    // by itself.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

int main(int argc, char** argv) {
    double hours = 8;
    uint32_t seed = std::random_device{}();
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::cout << kUsage;
            return 0;
        }
        // A flag takes the next argument as its value. One at the end of the line gets an empty
        // value, which parse refuses, so it ends in the usage text and status 2.
        std::string_view value = i + 1 < argc ? argv[++i] : "";
        auto h = argument == "--hours" ? parse<double>(value) : std::nullopt;
        auto s = argument == "--seed" ? parse<uint32_t>(value) : std::nullopt;
        // Zero or negative hours fail here, and s is empty for --hours, so they count as a wrong
        // argument.
        if (h && *h > 0) {
            hours = *h;
        } else if (s) {
            seed = *s;
        } else {
            std::cerr << "course_soak: wrong argument " << argument << " " << value << "\n" << kUsage;
            return 2;
        }
    }

    auto start = std::chrono::steady_clock::now();
    // Hours become virtual milliseconds: 1.5 gives 5,400,000.
    zarnavel::LongRunReport report = zarnavel::walkTheCourse(seed, static_cast<int64_t>(hours * 3'600'000));
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    std::cout << zarnavel::summary(report) << "\n";
    std::cout << "took " << took.count() << " s\n";
    // Status 0 means that every check held, 1 a fault.
    if (report.fault.empty()) return 0;
    std::cout << "replay: course_soak --seed " << report.seed << " --hours " << hours << "\n";
    return 1;
}
