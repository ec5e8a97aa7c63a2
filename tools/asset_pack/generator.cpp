/*
 * Brings a folder up to date with a catalogue, making again only what changed. makePack compares
 * each entry's stamp with the one the last run left, splits what must be made into pictures and
 * sounds for a thread pool and speech for forked processes, and deletes dropped files. Both groups
 * run at the same time and hand back one flag per job, from which the calling thread alone fills
 * in the counts and the new stamps.
 */
#include "tools/asset_pack/generator.h"

#include "art/jpeg.h"
#include "art/render.h"
#include "tools/asset_pack/speech_farm.h"
#include "tools/asset_pack/stamps.h"
#include "tools/asset_pack/synth.h"
#include "tools/asset_pack/whole_file.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <set>
#include <thread>
#include <vector>

namespace assets {

namespace fs = std::filesystem;

namespace {

struct Job {
    const Entry* entry;
    fs::path target;
    std::string stamp;
};

bool makeLocal(const Job& job) {
    const Entry& e = *job.entry;
    bool ok = writeWhole(job.target, [&](const std::string& path) {
        // Every kind but Picture goes to the synthesiser, so speech must be sorted out before a
        // job gets here.
        return e.kind == EntryKind::Picture ? art::saveJpeg(art::render(e.artKey, e.width, e.height), path)
                                            : writeWav(synthesise(e.synth), path);
    });
    if (!ok) std::fprintf(stderr, "zarnavel-assets: cannot write %s\n", job.target.c_str());
    return ok;
}

// Pictures and synthesised sounds share one pool of threads; each takes the next job until none is left.
std::vector<char> runLocal(const std::vector<Job>& jobs, unsigned threads) {
    // Chars and not a vector of bool: threads set neighbouring flags at once, and packed bits
    // would share a byte.
    std::vector<char> ok(jobs.size(), 0);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++)
            ok[i] = makeLocal(jobs[i]);
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the caller works too: 8 threads and 3 jobs start two more, and no jobs
    // start none.
    for (unsigned t = 1; t < std::min<size_t>(threads, jobs.size()); ++t)
        pool.emplace_back(work);
    work();
    for (auto& t : pool)
        t.join();
    return ok;
}

} // namespace

PackReport makePack(const Catalogue& catalogue, const fs::path& folder, unsigned threads) {
    auto start = std::chrono::steady_clock::now();
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    PackReport report;
    fs::create_directories(folder);
    const fs::path stampFile = folder / stampFileName;
    Stamps previous = readStamps(stampFile), current;

    std::vector<Job> local, spoken;
    std::set<fs::path> folders;
    for (const Entry& e : catalogue.entries()) {
        if (e.kind == EntryKind::Silent) continue;
        Job job{&e, folder / e.outputPath(), stampOf(e)};
        auto known = previous.find(e.outputPath());
        std::error_code error;
        // A matching stamp is not enough: a file deleted by hand is made again. An error while
        // looking counts as missing.
        if (known != previous.end() && known->second == job.stamp && fs::is_regular_file(job.target, error)) {
            current[e.outputPath()] = job.stamp;
            ++report.kept;
            continue;
        }
        folders.insert(job.target.parent_path());
        bool speech = e.kind == EntryKind::English || e.kind == EntryKind::Japanese;
        (speech ? spoken : local).push_back(std::move(job));
    }
    for (const auto& [path, stamp] : previous) {
        // The stamp file is only ever ours, but a damaged one must not remove anything outside the pack.
        fs::path relative = fs::path(path).lexically_normal();
        if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") continue;
        const Entry* e = catalogue.find("\\" + path);
        // A Silent entry gets no file, so one left from an earlier run goes too.
        if (e != nullptr && e->kind != EntryKind::Silent) continue;
        std::error_code error;
        if (fs::remove(folder / path, error)) ++report.removed;
    }
    for (const fs::path& f : folders)
        fs::create_directories(f);

    std::vector<SpeechJob> speechJobs;
    for (const Job& j : spoken)
        speechJobs.push_back({j.entry, j.target});
    // The workers are forked here, before runLocal starts its threads; swapped, the fork would
    // copy a process with several threads running.
    SpeechFarm farm(std::move(speechJobs), threads);
    std::vector<char> localDone = runLocal(local, threads);
    std::vector<bool> spokenDone = farm.finish();

    auto account = [&](const Job& job, bool ok) {
        if (!ok) {
            ++report.failed;
            return;
        }
        // Only a finished job gets a stamp, so the next run tries a failed one again.
        current[job.entry->outputPath()] = job.stamp;
        ++report.made;
    };
    for (size_t i = 0; i < local.size(); ++i)
        account(local[i], localDone[i]);
    for (size_t i = 0; i < spoken.size(); ++i)
        account(spoken[i], spokenDone[i]);
    // Last, so that a run cut short leaves the old stamps and its new files are simply made again.
    if (!writeStamps(stampFile, current)) {
        std::fprintf(stderr, "zarnavel-assets: cannot write %s\n", stampFile.c_str());
        ++report.failed;
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

} // namespace assets
