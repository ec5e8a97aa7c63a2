#include "tools/asset_pack/speech_farm.h"

#include "tools/asset_pack/speech.h"
#include "tools/asset_pack/whole_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace assets {

namespace {

// A worker's voices, each made when it is first needed: one per English speaker and the Japanese one.
struct Voices {
    std::array<std::unique_ptr<EnglishVoice>, std::size(kSpeakers)> english;
    std::unique_ptr<JapaneseVoice> japanese;

    Audio speak(const Entry& entry) {
        if (entry.kind == EntryKind::Japanese) {
            if (!japanese) japanese = std::make_unique<JapaneseVoice>();
            if (entry.withinMs > 0) return japanese->speakWithin(entry.text, entry.withinMs / 1000.0);
            return japanese->speak(entry.text);
        }
        auto& voice = english.at(static_cast<size_t>(entry.speaker));
        if (!voice) voice = std::make_unique<EnglishVoice>(entry.speaker);
        if (entry.withinMs > 0) return voice->speakWithin(entry.text, entry.withinMs / 1000.0);
        return voice->speak(entry.text);
    }
};

bool speak(Voices& voices, const SpeechJob& job) {
    Audio audio = voices.speak(*job.entry);
    if (audio.samples.empty()) {
        std::fprintf(stderr, "zarnavel-assets: no speech for %s\n", job.entry->relPath.c_str());
        return false;
    }
    if (!writeWhole(job.target, [&](const std::string& path) { return writeWav(audio, path); })) {
        std::fprintf(stderr, "zarnavel-assets: cannot write %s\n", job.target.c_str());
        return false;
    }
    return true;
}

// Ends with 0 when it got through its share, 1 when it had to stop early.
[[noreturn]] void runWorker(const std::vector<SpeechJob>& jobs, unsigned first, unsigned step, int report) {
    int status = 0;
    // An exception must not carry the child on into the parent's code.
    try {
        Voices voices;
        for (size_t i = first; i < jobs.size() && status == 0; i += step) {
            if (!speak(voices, jobs[i])) continue;
            auto index = static_cast<uint32_t>(i);
            if (write(report, &index, sizeof index) != sizeof index) status = 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zarnavel-assets: speech worker: %s\n", error.what());
        status = 1;
    } catch (...) {
        status = 1;
    }
    close(report);
    // Leave without the parent's exit handlers and buffers: they belong to the parent.
    _exit(status);
}

// Says how a worker ended when it did not get through its share.
void reportEnd(pid_t child, int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    if (WIFSIGNALED(status))
        std::fprintf(stderr,
                     "zarnavel-assets: speech worker %d was killed by signal %d; its unfinished "
                     "recordings are not made\n",
                     static_cast<int>(child), WTERMSIG(status));
    else
        std::fprintf(stderr, "zarnavel-assets: speech worker %d stopped early (exit status %d)\n",
                     static_cast<int>(child), WIFEXITED(status) ? WEXITSTATUS(status) : -1);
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
            if (child < 0) {
                std::perror("zarnavel-assets: cannot start a speech worker");
                break;
            }
            children_.push_back(child);
        }
        close(pipeEnds[1]);
        reports_ = pipeEnds[0];
    }
    const auto started = static_cast<unsigned>(children_.size());
    if (started < count) {
        // The shares of the workers that could not start are spoken here, one after another, before the
        // reader starts: done_ has one writer at a time.
        Voices voices;
        for (size_t i = 0; i < jobs_.size(); ++i)
            if (i % count >= started) done_[i] = speak(voices, jobs_[i]);
    }
    if (children_.empty()) return;
    reader_ = std::thread([this] {
        uint32_t index;
        while (read(reports_, &index, sizeof index) == sizeof index)
            if (index < done_.size()) done_[index] = true;
    });
}

SpeechFarm::~SpeechFarm() {
    finish();
}

std::vector<bool> SpeechFarm::finish() {
    for (int child : children_) {
        int status = 0;
        pid_t ended = 0;
        do
            ended = waitpid(child, &status, 0);
        while (ended < 0 && errno == EINTR);
        if (ended == child) reportEnd(child, status);
    }
    children_.clear();
    if (reader_.joinable()) reader_.join();
    if (reports_ >= 0) close(reports_);
    reports_ = -1;
    return done_;
}

} // namespace assets
