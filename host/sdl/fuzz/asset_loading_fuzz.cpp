// asset_loading_fuzz: feeds seeded corruptions of good pictures and recordings through the desktop host's
// loading, and checks that each one is refused or shown, never a crash, a stall, a huge allocation or a
// leak.
//
//   asset_loading_fuzz [--count N] [--first S]   cases S to S+N-1 (10000 from 1 by default)
//   asset_loading_fuzz --seed S                  case S alone, in this process, saying what it did
//
// The cases run in child processes, a batch each; a child that dies or stalls gives away the case it was
// on, which is then named with the command that replays it.
#include "host/sdl/file_bytes.h"
#include "host/sdl/fuzz/corruptions.h"
#include "host/sdl/jpeg_picture.h"
#include "host/sdl/picture_files.h"
#include "host/sdl/wav_sound.h"
#include "test_support/process.h"
#include "test_support/wav_file.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace zarnavel::sdl::fuzz {
namespace {

constexpr uint64_t kBatch = 250;
/// Much longer than any case takes under the sanitizers: a case still running then has stalled.
constexpr int kStallMillis = 20'000;

enum class Outcome { Refused, Shown, Wrong };

struct Tally {
    uint64_t picturesShown = 0, picturesRefused = 0, soundsShown = 0, soundsRefused = 0;
};

/// Loads the case as the host does, from a file; `wrong` says what broke the rules.
Outcome runCase(const Corruption& c, const std::string& folder, PictureFiles& files, SDL_Renderer* renderer,
                std::string& wrong) {
    const std::string path = folder + (c.from->picture ? "/case.jpg" : "/case.wav");
    test_support::writeBytes(path, c.bytes);
    if (c.from->picture) {
        auto loaded = files.load(path);
        if (!loaded) return Outcome::Refused;
        const auto& picture = dynamic_cast<const FilePicture&>(*loaded);
        if (picture.width() < 1 || picture.height() < 1 || picture.width() > kMaxPictureSide ||
            picture.height() > kMaxPictureSide ||
            int64_t{picture.width()} * picture.height() > kMaxPicturePixels) {
            wrong =
                "a picture of " + std::to_string(picture.width()) + " by " + std::to_string(picture.height());
            return Outcome::Wrong;
        }
        // Drawn as the course would: at a tile's size and at its own.
        for (auto [w, h] : {std::pair{72, 58}, std::pair{picture.width(), picture.height()}})
            if (!picture.texture(renderer, 0, w, h)) {
                wrong = "a picture that loaded but cannot be drawn at " + std::to_string(w) + " by " +
                        std::to_string(h);
                return Outcome::Wrong;
            }
        return Outcome::Shown;
    }
    const DeviceFormat device;
    std::string why;
    std::optional<WavFile> wav;
    if (auto bytes = readFileBytes(path, kMaxSoundFileBytes, why))
        wav = checkWav(std::move(*bytes), device, why);
    if (!wav) return why.empty() ? (wrong = "refused without a reason", Outcome::Wrong) : Outcome::Refused;
    auto samples = convertWav(*wav, device, why);
    if (!samples || samples->empty() || samples->size() % 4 != 0 || samples->size() > kMaxSoundBytes) {
        wrong = samples ? "samples of " + std::to_string(samples->size()) + " bytes"
                        : "checked, then not converted: " + why;
        return Outcome::Wrong;
    }
    return Outcome::Shown;
}

/// Runs cases [first, first + count) here, writing each seed to `progress` before it starts.
int runBatch(const std::vector<SeedFile>& seeds, uint64_t first, uint64_t count, int progress, bool verbose) {
    const std::string folder = test_support::makeTemporaryFolder("zarnavel-fuzz");
    SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
    // One loader for the batch: it names a file it cannot show once, and every case has the same name.
    PictureFiles files;
    Tally tally;
    int status = 0;
    for (uint64_t seed = first; seed < first + count && status == 0; ++seed) {
        if (progress >= 0 && write(progress, &seed, sizeof seed) != sizeof seed) return 4;
        const Corruption c = corrupt(seeds, seed);
        std::string wrong;
        const Outcome outcome = runCase(c, folder, files, renderer.get(), wrong);
        if (verbose)
            std::printf("seed %llu: %s:%s %zu bytes: %s\n", static_cast<unsigned long long>(seed),
                        c.from->name.c_str(), c.how.c_str(), c.bytes.size(),
                        outcome == Outcome::Shown     ? "shown"
                        : outcome == Outcome::Refused ? "refused"
                                                      : wrong.c_str());
        if (outcome == Outcome::Wrong) {
            std::fprintf(stderr, "asset_loading_fuzz: seed %llu (%s:%s) gave %s\n",
                         static_cast<unsigned long long>(seed), c.from->name.c_str(), c.how.c_str(),
                         wrong.c_str());
            status = 2;
        }
        auto& shown = c.from->picture ? tally.picturesShown : tally.soundsShown;
        auto& refused = c.from->picture ? tally.picturesRefused : tally.soundsRefused;
        (outcome == Outcome::Shown ? shown : refused) += 1;
    }
    std::filesystem::remove_all(folder);
    renderer.reset();
    target.reset();
#if defined(__SANITIZE_ADDRESS__)
    if (status == 0 && __lsan_do_recoverable_leak_check() != 0) status = 3;
#endif
    if (progress >= 0) {
        const uint64_t end = ~uint64_t{0};
        if (write(progress, &end, sizeof end) != sizeof end ||
            write(progress, &tally, sizeof tally) != sizeof tally)
            return 4;
    }
    return status;
}

struct BatchResult {
    int status = 0;    // the child's exit status, or 128 + its signal
    uint64_t last = 0; // the case it was on
    bool stalled = false;
    bool finished = false;
    Tally tally;
};

BatchResult runChild(const std::vector<SeedFile>& files, uint64_t first, uint64_t count) {
    int pipeEnds[2];
    BatchResult result;
    if (pipe(pipeEnds) != 0) return {.status = 5};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        _exit(runBatch(files, first, count, pipeEnds[1], false));
    }
    close(pipeEnds[1]);
    result.last = first;
    while (true) {
        pollfd ready{pipeEnds[0], POLLIN, 0};
        if (poll(&ready, 1, kStallMillis) == 0) {
            result.stalled = true;
            kill(child, SIGKILL);
            break;
        }
        uint64_t seed = 0;
        if (read(pipeEnds[0], &seed, sizeof seed) != sizeof seed) break;
        if (seed == ~uint64_t{0}) {
            result.finished = read(pipeEnds[0], &result.tally, sizeof result.tally) == sizeof result.tally;
            break;
        }
        result.last = seed;
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

void replayHint(const char* self, uint64_t seed) {
    std::fprintf(stderr, "asset_loading_fuzz: replay it with: %s --seed %llu\n", self,
                 static_cast<unsigned long long>(seed));
}

/// Finds the case of a batch that leaked: each runs alone with its own leak check.
void nameTheLeak(const char* self, const std::vector<SeedFile>& files, uint64_t first, uint64_t count) {
    for (uint64_t seed = first; seed < first + count; ++seed) {
        if (runChild(files, seed, 1).status == 3) {
            std::fprintf(stderr, "asset_loading_fuzz: seed %llu leaks\n",
                         static_cast<unsigned long long>(seed));
            return replayHint(self, seed);
        }
    }
    std::fprintf(stderr, "asset_loading_fuzz: the cases from seed %llu leak only together\n",
                 static_cast<unsigned long long>(first));
}

std::optional<uint64_t> number(std::string_view text) {
    uint64_t value = 0;
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9' || value > (~uint64_t{0} - 9) / 10) return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value;
}

int usage() {
    std::fprintf(stderr, "usage: asset_loading_fuzz [--count N] [--first S] | --seed S\n");
    return 2;
}

int fuzzMain(int argc, char** argv) {
    uint64_t count = 10'000, first = 1;
    std::optional<uint64_t> single;
    for (int k = 1; k < argc; ++k) {
        const std::string_view option = argv[k];
        if (k + 1 >= argc) return usage();
        const std::optional<uint64_t> value = number(argv[++k]);
        if (!value) return usage();
        if (option == "--count")
            count = *value;
        else if (option == "--first")
            first = *value;
        else if (option == "--seed")
            single = *value;
        else
            return usage();
    }
    // The fonts that letter the seed pictures keep their caches for the whole process, by design.
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
    const std::vector<SeedFile> files = seedFiles();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    if (single) return runBatch(files, *single, 1, -1, true);

    const auto started = std::chrono::steady_clock::now();
    Tally total;
    for (uint64_t at = first; at < first + count; at += kBatch) {
        const uint64_t n = std::min(kBatch, first + count - at);
        const BatchResult batch = runChild(files, at, n);
        if (batch.finished && batch.status == 0) {
            total.picturesShown += batch.tally.picturesShown;
            total.picturesRefused += batch.tally.picturesRefused;
            total.soundsShown += batch.tally.soundsShown;
            total.soundsRefused += batch.tally.soundsRefused;
            continue;
        }
        if (batch.status == 3) {
            nameTheLeak(argv[0], files, at, n);
        } else {
            const std::string what = batch.stalled       ? "stalled"
                                     : batch.status == 2 ? "broke the rules"
                                     : batch.status > 128
                                         ? "died of signal " + std::to_string(batch.status - 128)
                                         : "failed with status " + std::to_string(batch.status);
            std::fprintf(stderr, "asset_loading_fuzz: seed %llu %s\n",
                         static_cast<unsigned long long>(batch.last), what.c_str());
            replayHint(argv[0], batch.last);
        }
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("asset_loading_fuzz: %llu cases from seed %llu in %.1f s: pictures %llu shown, %llu refused; "
                "sounds %llu heard, %llu refused\n",
                static_cast<unsigned long long>(count), static_cast<unsigned long long>(first), seconds,
                static_cast<unsigned long long>(total.picturesShown),
                static_cast<unsigned long long>(total.picturesRefused),
                static_cast<unsigned long long>(total.soundsShown),
                static_cast<unsigned long long>(total.soundsRefused));
    return 0;
}

} // namespace
} // namespace zarnavel::sdl::fuzz

#if defined(__SANITIZE_ADDRESS__)
/// Pango loads fontconfig's caches on a thread of its own, where disabling the leak checks does not reach.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

int main(int argc, char** argv) {
    return zarnavel::sdl::fuzz::fuzzMain(argc, argv);
}
