#include "common/random.h"

#include <algorithm>
#include <stdexcept>

namespace zarnavel {

namespace {

uint64_t splitmix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

Random::Random(uint64_t seed) : state_(splitmix(seed)) {}

uint64_t Random::next() {
    state_ = splitmix(state_);
    return state_;
}

void Random::reseed(int64_t clockReading) {
    // Adding the reading to a state that every draw moves on keeps successive reseeds apart.
    state_ = splitmix(state_ + static_cast<uint64_t>(clockReading));
}

double Random::uniform() {
    if (!script_.empty()) {
        double u = script_.front();
        script_.pop_front();
        return std::clamp(u, 0.0, 0.9999999999);
    }
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

int Random::randomIndex(int n) {
    return randomBelow(n) + 1;
}

int Random::randomBelow(int n) {
    if (n < 1) return 0;
    int k = static_cast<int>(uniform() * n);
    return std::min(k, n - 1);
}

int Random::distinctDraw(int n, const std::function<bool(int)>& rejected) {
    for (int draws = 1;; ++draws) {
        int k = randomIndex(n);
        if (!rejected(k)) return k;
        // Redraws end with probability 1 while some value is accepted; check that one is, now and then.
        if (draws % (16 * std::max(n, 1)) == 0) {
            bool any = false;
            for (int v = 1; v <= n && !any; ++v)
                any = !rejected(v);
            if (!any) throw std::logic_error("distinctDraw: every value is rejected");
        }
    }
}

void Random::script(std::vector<double> values) {
    script_.insert(script_.end(), values.begin(), values.end());
}

} // namespace zarnavel
