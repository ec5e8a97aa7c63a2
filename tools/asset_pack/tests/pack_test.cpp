/*
 * Runs makePack on small catalogues in a temporary directory and inspects the files, the stamps
 * and the counts it reports. The fixture supplies the directory and deletes it after each test, so
 * each run of makePack that opens a test starts with nothing to keep. Pictures are decoded again
 * through art::loadJpeg and sounds through libsndfile, while bytesOf serves where whole files are
 * compared. Two tests work with processes: one kills a forked run of makePack as its file appears,
 * the other kills the workers of a SpeechFarm and expects finish to report and reap them.
 */
#include "art/jpeg.h"
#include "art/keys.h"
#include "art/render.h"
#include "tools/asset_pack/generator.h"
#include "tools/asset_pack/speech_farm.h"
#include "tools/asset_pack/stamps.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sndfile.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace assets {
namespace {

namespace fs = std::filesystem;

// A few pictures and sounds, a spoken recording of each language, and a file meant to stay silent.
Catalogue sampleCatalogue() {
    Catalogue c;
    c.picture("\\hako\\tojiru.jpg", art::closeFace(), 65, 65);
    c.picture("\\hako\\hosi.jpg", art::star(true), 137, 137);
    c.buttonFaces("\\hako\\start.jpg", art::startFace(), 105, 45);
    c.picture("\\hako\\hako4.jpg", art::feedbackBox(4), 245, 237);
    c.sound("\\ongen\\yes.wav", Synth::Yes);
    c.sound("\\ongen\\no.wav", Synth::No);
    c.sound("\\ongen\\top.wav", Synth::LessonJingle);
    c.english("\\test\\apple.wav", "apple");
    c.english("\\test\\question.wav", "What time is it?");
    c.japanese("\\test\\hello.wav", "こんにちは");
    // This entry yields no file, which is why the tests below expect one fewer than the number of
    // entries.
    c.silent("\\test\\0.wav");
    return c;
}

struct WavInfo {
    bool opened = false;
    int format = 0, channels = 0;
    sf_count_t frames = 0;
    float peak = 0;
};

WavInfo readWav(const fs::path& path) {
    WavInfo info;
    SF_INFO sf{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &sf);
    // The caller tells a file that could not be opened from an empty one by opened, which is still
    // false here.
    if (file == nullptr) return info;
    info.opened = true;
    info.format = sf.format;
    info.channels = sf.channels;
    info.frames = sf.frames;
    // libsndfile interleaves the channels, so the buffer needs frames times channels floats.
    std::vector<float> samples(static_cast<size_t>(sf.frames * sf.channels));
    sf_read_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    for (float s : samples)
        info.peak = std::max(info.peak, std::abs(s));
    sf_close(file);
    return info;
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty string, so comparing it with real content fails
    // instead of throwing.
    return {std::istreambuf_iterator<char>(in), {}};
}

// The children that this thread has forked and not yet reaped.
std::vector<pid_t> childrenOfThisThread() {
    // Linux lists children under the thread that forked them, so this has to be called from the
    // thread that started the workers.
    std::ifstream in("/proc/self/task/" + std::to_string(gettid()) + "/children");
    std::vector<pid_t> children;
    for (pid_t child = 0; in >> child;)
        children.push_back(child);
    return children;
}

class Pack : public ::testing::Test {
  protected:
    // All tests in one process share this name, so the removal in TearDown is what keeps the files
    // and stamps of one test from being kept by the next.
    fs::path dir = fs::temp_directory_path() / ("zarnavel-pack-" + std::to_string(getpid()));
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(Pack, EveryFileIsMadeAndDecodes) {
    Catalogue c = sampleCatalogue();
    PackReport r = makePack(c, dir);
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(r.made, int(c.entries().size()) - 1);
    for (const Entry& e : c.entries()) {
        fs::path file = dir / e.outputPath();
        SCOPED_TRACE(e.relPath);
        if (e.kind == EntryKind::Silent) {
            EXPECT_FALSE(fs::exists(file));
            continue;
        }
        ASSERT_TRUE(fs::is_regular_file(file));
        if (e.kind == EntryKind::Picture) {
            std::optional<art::Bitmap> picture = art::loadJpeg(file.string());
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->width, e.width);
            EXPECT_EQ(picture->height, e.height);
            continue;
        }
        WavInfo wav = readWav(file);
        ASSERT_TRUE(wav.opened);
        EXPECT_EQ(wav.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_GT(wav.frames, 1000);
        // A peak below 1 rules out samples at full scale, and one above 0.5 rules out a file that
        // decodes but is nearly silent.
        EXPECT_LT(wav.peak, 1.0f);
        EXPECT_GT(wav.peak, 0.5f);
    }
}

TEST_F(Pack, OnlyChangedEntriesAreMadeAgain) {
    Catalogue first = sampleCatalogue();
    ASSERT_EQ(makePack(first, dir).failed, 0);
    // Nothing has changed since the first run, so files and stamps both match and each entry with
    // a file is kept.
    PackReport again = makePack(first, dir);
    EXPECT_EQ(again.made, 0);
    EXPECT_EQ(again.kept, int(first.entries().size()) - 1);

    fs::remove(dir / "hako" / "hosi.jpg");
    Catalogue changed;
    // Of the four entries, one has a new size, one lost its file just above, one has a new text,
    // and the Japanese greeting is as before. That gives 3 made and 1 kept.
    changed.picture("\\hako\\tojiru.jpg", "close", 61, 61);
    changed.picture("\\hako\\hosi.jpg", "star|on", 137, 137);
    changed.english("\\test\\apple.wav", "an apple");
    changed.japanese("\\test\\hello.wav", "こんにちは");
    PackReport r = makePack(changed, dir);
    EXPECT_EQ(r.made, 3) << "the resized picture, the deleted file and the new text";
    EXPECT_EQ(r.kept, 1);
    // One is taken off for the silent entry, which had no file, and 4 for the paths that are still
    // in the new catalogue.
    EXPECT_EQ(r.removed, int(first.entries().size()) - 1 - 4) << "every file the catalogue dropped";
    EXPECT_FALSE(fs::exists(dir / "ongen" / "yes.wav"));
    EXPECT_EQ(art::loadJpeg((dir / "hako" / "tojiru.jpg").string())->width, 61);
}

TEST_F(Pack, AFileAppearsUnderItsNameOnlyWhole) {
    const std::string key = art::caption("A");
    Catalogue c;
    // The larger the picture, the longer it takes to write, so a file that grew under its final
    // name would be caught half done.
    c.picture("\\big\\a.jpg", key, 2048, 2048);
    const fs::path target = dir / "big" / "a.jpg";
    fs::create_directories(dir);

    // A run killed the moment the file shows up.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            makePack(c, dir, 1);
        } catch (...) {
            // _exit ends the child without running exit handlers or flushing buffers copied from
            // the parent, and the catch keeps an exception from carrying the child on into the
            // test code.
            _exit(1);
        }
        _exit(0);
    }
    bool ended = false;
    // The loop also stops when the child ends without making the file; otherwise a failed run
    // would leave it waiting forever.
    while (!fs::exists(target) && !ended) {
        ended = waitpid(child, nullptr, WNOHANG) == child;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // If waitpid has already reaped the child, its id may belong to another process, so it must
    // not be signalled.
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    ASSERT_TRUE(art::saveJpeg(art::render(key, 2048, 2048), (dir / "whole.jpg").string()));
    const std::string made = bytesOf(target), whole = bytesOf(dir / "whole.jpg");
    // Comparing inside EXPECT_TRUE keeps the raw bytes of both pictures out of the failure
    // message, which gives their sizes instead.
    EXPECT_TRUE(made == whole) << made.size() << " bytes under the name, " << whole.size() << " when whole";

    // The next run makes the file again if the killed one left no stamp, and leaves nothing temporary.
    fs::remove(dir / "whole.jpg");
    PackReport next = makePack(c, dir, 1);
    EXPECT_EQ(next.failed, 0);
    EXPECT_EQ(next.made + next.kept, 1);
    for (const auto& file : fs::recursive_directory_iterator(dir))
        EXPECT_NE(file.path().extension(), ".part") << file.path();
}

TEST_F(Pack, ARecordingThatSaysNothingFailsAndLeavesNoFile) {
    Catalogue c;
    c.english("\\test\\dots.wav", "...");
    c.japanese("\\test\\maru.wav", "。");
    c.english("\\test\\apple.wav", "apple");
    testing::internal::CaptureStderr();
    PackReport r = makePack(c, dir);
    const std::string said = testing::internal::GetCapturedStderr();
    // Failure is counted per entry: the two texts of mere punctuation fail, and apple in the same
    // run is still made.
    EXPECT_EQ(r.failed, 2);
    EXPECT_EQ(r.made, 1);
    EXPECT_NE(said.find("\\test\\dots.wav"), std::string::npos) << said;
    EXPECT_NE(said.find("\\test\\maru.wav"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(dir / "test" / "dots.wav"));
    EXPECT_FALSE(fs::exists(dir / "test" / "maru.wav"));
    const Stamps stamps = readStamps(dir / stampFileName);
    // Stamps are keyed by output path, with forward slashes. A failed recording gets none, so it
    // is not taken for finished later.
    EXPECT_EQ(stamps.count("test/dots.wav"), 0u);
    EXPECT_EQ(stamps.count("test/apple.wav"), 1u);
}

TEST_F(Pack, EachSpeakerIsSaidInItsOwnVoice) {
    Catalogue c;
    // The text is the same throughout, so any difference between the files comes from the speaker.
    c.english("\\test\\narrator.wav", "Hello!");
    c.english("\\test\\bob.wav", "Hello!", Speaker::Bob);
    c.english("\\test\\mail.wav", "Hello!", Speaker::Mail);
    c.english("\\test\\clerk.wav", "Hello!", Speaker::Clerk);
    c.english("\\test\\bob2.wav", "Hello!", Speaker::Bob);
    ASSERT_EQ(makePack(c, dir).failed, 0);
    const std::string narrator = bytesOf(dir / "test" / "narrator.wav"),
                      bob = bytesOf(dir / "test" / "bob.wav");
    EXPECT_TRUE(bytesOf(dir / "test" / "mail.wav") == narrator) << "Mail speaks as the narrator";
    EXPECT_TRUE(bytesOf(dir / "test" / "bob2.wav") == bob) << "a speaker always sounds the same";
    EXPECT_FALSE(bob == narrator);
    EXPECT_FALSE(bytesOf(dir / "test" / "clerk.wav") == narrator);
    EXPECT_FALSE(bytesOf(dir / "test" / "clerk.wav") == bob);
}

TEST_F(Pack, ASpeechWorkerThatDiesIsReportedAndItsRecordingsFail) {
    Catalogue c;
    // With 40 sentences for two workers, plenty should still be unspoken when the signals arrive.
    for (int i = 0; i < 40; ++i)
        c.english("\\test\\" + std::to_string(i) + ".wav", "Sentence number " + std::to_string(i) + ".");
    std::vector<SpeechJob> jobs;
    // Each job points at an entry of c, so c must stay alive and unchanged while the farm uses the
    // jobs.
    for (const Entry& e : c.entries())
        jobs.push_back({&e, dir / e.outputPath()});
    fs::create_directories(dir / "test");

    testing::internal::CaptureStderr();
    SpeechFarm farm(jobs, 2);
    // The ids are taken before the kill, since finish reaps the workers and they then vanish from
    // the list.
    const std::vector<pid_t> workers = childrenOfThisThread();
    ASSERT_EQ(workers.size(), 2u);
    for (pid_t worker : workers)
        kill(worker, SIGKILL);
    const std::vector<bool> done = farm.finish();
    const std::string said = testing::internal::GetCapturedStderr();
    // A worker may finish some recordings before it dies, so the test asks for fewer than 40
    // successes, not for none.
    EXPECT_LT(std::count(done.begin(), done.end(), true), 40);
    for (pid_t worker : workers)
        EXPECT_NE(said.find("speech worker " + std::to_string(worker) + " was killed by signal 9"),
                  std::string::npos)
            << said;
    EXPECT_TRUE(childrenOfThisThread().empty()) << "every worker is reaped";
}

} // namespace
} // namespace assets
