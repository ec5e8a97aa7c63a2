// Speech in parallel: the speech engines keep process-wide state, so each worker is its own process.
#pragma once

#include "assets/catalogue.h"

#include <filesystem>
#include <thread>
#include <vector>

namespace assets {

struct SpeechJob {
    const Entry* entry;
    std::filesystem::path target;
};

/// Starts the workers at once. Construct it before the calling process starts any thread of its own:
/// the workers are forked, and a forked child keeps only the forking thread.
class SpeechFarm {
  public:
    SpeechFarm(std::vector<SpeechJob> jobs, unsigned workers);
    ~SpeechFarm();
    SpeechFarm(const SpeechFarm&) = delete;
    SpeechFarm& operator=(const SpeechFarm&) = delete;

    /// Waits for every worker; one flag per job: the file was written.
    std::vector<bool> finish();

  private:
    std::vector<SpeechJob> jobs_;
    std::vector<int> children_;
    std::vector<bool> done_;
    int reports_ = -1; ///< read end of the pipe on which workers report finished jobs
    std::thread reader_;
};

} // namespace assets
