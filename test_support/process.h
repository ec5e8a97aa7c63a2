// Child processes for the tests: started with their own environment, waited for with a deadline, and always
// stopped, also when a test fails half-way.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarnavel::test_support {

using std::chrono::milliseconds;

struct Launch {
    std::vector<std::string> argv;
    /// Variables to set (a value) or to remove (nothing), over the test's own environment.
    std::vector<std::pair<std::string, std::optional<std::string>>> env;
    /// Where standard output and standard error go (both into one file when they name the same one);
    /// empty for nowhere.
    std::string outFile, errFile;
    /// A descriptor the child keeps open, for programs that report on one (-displayfd).
    int keepFd = -1;
};

class Child {
  public:
    /// Null when the process cannot be made.
    static std::unique_ptr<Child> start(const Launch& launch);
    /// Stops the process if it still runs.
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// The exit status (128 + the signal for a killed process), or nothing if it still runs after `timeout`.
    std::optional<int> wait(milliseconds timeout);
    /// TERM, then KILL if it lingers for longer than `grace`.
    void stop(milliseconds grace = milliseconds(3000));
    int pid() const { return pid_; }

  private:
    explicit Child(int pid) : pid_(pid) {}
    bool reap(bool block);

    int pid_;
    std::optional<int> status_;
};

struct Outcome {
    std::optional<int> status; // nothing: it ran out of time and was killed
    std::string out, err;
};

/// Runs a program to its end, for at most `timeout`.
Outcome runToEnd(Launch launch, milliseconds timeout);

/// The whole content of a file, or empty.
std::string readFile(const std::string& path);

/// A fresh folder in the temporary folder, named from `stem`; empty when it cannot be made.
std::string makeTemporaryFolder(const std::string& stem);

} // namespace zarnavel::test_support
