// The program's one random generator: uniform draws in [0, 1), seeded once from the clock when the program
// starts.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace zarnavel {

class Random {
  public:
    explicit Random(uint64_t seed = 0x5DEECE66Dull);

    /// Mixes a clock reading into the state; the rest of the state stays, so equal readings do not
    /// make equal draws.
    void reseed(int64_t clockReading);
    /// A uniform value u with 0 <= u < 1.
    double uniform();
    /// 1 to n.
    int randomIndex(int n);
    /// 0 to n-1.
    int randomBelow(int n);
    /// DistinctDraw: randomIndex(n), drawn again while `rejected` says no to the value; each redraw is one
    /// more draw. A test that rejects every value from 1 to n is a caller's error (std::logic_error), never
    /// an endless loop.
    int distinctDraw(int n, const std::function<bool(int)>& rejected);

    /// Tests: the next draws return these values (each in [0, 1)) before the generator resumes.
    void script(std::vector<double> values);
    bool scripted() const { return !script_.empty(); }

  private:
    uint64_t next();

    uint64_t state_;
    std::deque<double> script_;
};

} // namespace zarnavel
