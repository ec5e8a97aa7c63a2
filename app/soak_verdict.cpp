// soak_verdict: whether the resident memory of a soak kept rising, from its figures in kilobytes, the first
// one when the random clicks begin and then one a minute. Prints one line; ends with status 0 when the
// memory settled, 1 when it kept rising and 3 when a step near the end cannot yet be told from a leak (the
// line says how many flat minutes more would tell).
#include "app/memory_trend.h"

#include <charconv>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    std::vector<long> kilobytes;
    for (int i = 1; i < argc; ++i) {
        std::string_view text = argv[i];
        long kb = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), kb);
        if (error != std::errc() || end != text.data() + text.size() || kb < 0) {
            std::cerr << "soak_verdict: not a number of kilobytes: " << text << "\n";
            return 2;
        }
        kilobytes.push_back(kb);
    }
    if (kilobytes.size() < 3) {
        std::cerr << "Usage: soak_verdict <kB at the start> <kB at minute 1> <kB at minute 2> ...\n";
        return 2;
    }
    zarnavel::MemoryTrend trend = zarnavel::memoryTrend(kilobytes);
    std::cout << trend.reason << "\n";
    switch (trend.verdict) {
    case zarnavel::Verdict::settled:
        return 0;
    case zarnavel::Verdict::rising:
        return 1;
    case zarnavel::Verdict::undecided:
        return 3;
    }
    return 1;
}
