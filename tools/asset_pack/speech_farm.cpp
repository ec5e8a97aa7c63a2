#include "tools/asset_pack/speech_farm.h"

#include "tools/asset_pack/speech.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace assets {

namespace {

struct Voices {
    std::unique_ptr<EnglishVoice> english;
    std::unique_ptr<JapaneseVoice> japanese;

    Audio speak(const Entry& entry) {
        if (entry.kind == EntryKind::Japanese) {
            if (!japanese) japanese = std::make_unique<JapaneseVoice>();
            return japanese->speak(entry.text);
        }
        if (!english) english = std::make_unique<EnglishVoice>();
        return english->speak(entry.text);
    }
};

bool speak(Voices& voices, const SpeechJob& job) {
    Audio audio = voices.speak(*job.entry);
    if (audio.samples.empty()) {
        std::fprintf(stderr, "zarnavel-assets: no speech for %s\n", job.entry->relPath.c_str());
        return false;
    }
    if (!writeWav(audio, job.target.string())) {
        std::fprintf(stderr, "zarnavel-assets: cannot write %s\n", job.target.c_str());
        return false;
    }
    return true;
}

[[noreturn]] void runWorker(const std::vector<SpeechJob>& jobs, unsigned first, unsigned step, int report) {
    Voices voices;
    for (size_t i = first; i < jobs.size(); i += step) {
        if (!speak(voices, jobs[i])) continue;
        auto index = static_cast<uint32_t>(i);
        if (write(report, &index, sizeof index) != sizeof index) break;
    }
    close(report);
    // Leave without the parent's exit handlers and buffers: they belong to the parent.
    _exit(0);
}

} // namespace

SpeechFarm::SpeechFarm(std::vector<SpeechJob> jobs, unsigned workers)
    : jobs_(std::move(jobs)), done_(jobs_.size(), false) {
    if (jobs_.empty()) return;
    int pipeEnds[2];
    unsigned count = std::max(1u, std::min<unsigned>(workers, static_cast<unsigned>((jobs_.size() + 3) / 4)));
    if (pipe(pipeEnds) == 0) {
        std::fflush(nullptr);
        for (unsigned w = 0; w < count; ++w) {
            pid_t child = fork();
            if (child == 0) {
                close(pipeEnds[0]);
                runWorker(jobs_, w, count, pipeEnds[1]);
            }
            if (child < 0) break;
            children_.push_back(child);
        }
        close(pipeEnds[1]);
        reports_ = pipeEnds[0];
    }
    if (children_.empty()) {
        // No worker could start: speak everything here, one after another.
        Voices voices;
        for (size_t i = 0; i < jobs_.size(); ++i)
            done_[i] = speak(voices, jobs_[i]);
        return;
    }
    reader_ = std::thread([this] {
        uint32_t index;
        while (read(reports_, &index, sizeof index) == sizeof index)
            if (index < done_.size()) done_[index] = true;
    });
}

SpeechFarm::~SpeechFarm() {
    if (!children_.empty() || reader_.joinable()) finish();
}

std::vector<bool> SpeechFarm::finish() {
    for (int child : children_) {
        int status = 0;
        waitpid(child, &status, 0);
    }
    children_.clear();
    if (reader_.joinable()) reader_.join();
    if (reports_ >= 0) close(reports_);
    reports_ = -1;
    return done_;
}

} // namespace assets
