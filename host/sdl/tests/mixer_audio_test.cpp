// Each screen's voice on its own track, mixed together, through SDL's dummy audio driver; the device
// asleep whenever nothing plays.
#include "host/sdl/mixer_audio.h"

#include "test_support/wav_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace zarnavel::sdl {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using test_support::toneWav;
using test_support::writeBytes;

// Fixture with a folder of small sound files: one long, one short and one that is no WAV at all.
// The tests look behind the Voice interface through mixer() to ask whether a voice is really
// playing.
class MixerAudioTest : public ::testing::Test {
  protected:
    // SDL reads the driver's name when its audio starts, so it is set here, before a test body
    // makes its MixerAudio.
    MixerAudioTest() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        fs::create_directories(folder);
        writeBytes(file("tone.wav"), toneWav(5));
        // The tone has to outlast the checks that expect it still playing, while the blip has to
        // end within the two seconds eventually() waits.
        writeBytes(file("blip.wav"), toneWav(0.05));
        // Twelve characters that begin with RIFF but hold "bage" at offset 8 where WAVE belongs,
        // so the file is refused by its header.
        writeBytes(file("broken.wav"), "RIFF garbage");
    }
    ~MixerAudioTest() override { fs::remove_all(folder); }

    // The voice must not be null. The cast to a reference throws std::bad_cast if the voice is of
    // another type, which fails the test.
    static MixerVoice& mixer(std::unique_ptr<Voice>& voice) { return dynamic_cast<MixerVoice&>(*voice); }
    std::string file(const char* name) const { return (folder / name).string(); }
    /// Waits, up to two seconds, until `done` holds.
    static bool eventually(const std::function<bool()>& done) {
        for (int k = 0; k < 200; ++k) {
            if (done()) return true;
            std::this_thread::sleep_for(milliseconds(10));
        }
        return false;
    }

    // The process id keeps test programs running side by side out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("mixer_test_" + std::to_string(::getpid()));
};

TEST_F(MixerAudioTest, EveryVoiceHasATrackOfItsOwnAndTheyPlayTogether) {
    MixerAudio audio;
    ASSERT_TRUE(audio.ready());
    std::vector<std::unique_ptr<Voice>> voices;
    for (int i = 0; i < 12; ++i) {
        voices.push_back(audio.newVoice());
        ASSERT_TRUE(voices.back()->open(file("tone.wav")));
        voices.back()->play();
    }
    for (auto& voice : voices)
        EXPECT_TRUE(mixer(voice).playing());

    voices[3]->close();
    EXPECT_FALSE(mixer(voices[3]).playing());
    EXPECT_TRUE(mixer(voices[4]).playing()) << "closing one voice leaves the others playing";

    // Destroying the voice leaves a null pointer in the vector, which the last check of this test
    // has to step over.
    voices[5].reset();
    auto next = audio.newVoice();
    EXPECT_FALSE(mixer(next).playing()) << "a voice that goes takes its sound along";
    EXPECT_TRUE(mixer(voices[6]).playing());

    audio.stopAll();
    // The test for v comes first because voices[5] is null by now.
    EXPECT_TRUE(std::ranges::none_of(voices, [](auto& v) { return v && mixer(v).playing(); }));
}

TEST_F(MixerAudioTest, AFileThatCannotBePlayedLeavesTheVoiceSilentAndIsSaidOnce) {
    MixerAudio audio;
    auto voice = audio.newVoice();
    ::testing::internal::CaptureStderr();
    // Two rounds over two files make four failed opens, yet only two lines may be written: a file
    // that failed before is not reported again.
    for (int k = 0; k < 2; ++k) {
        for (const char* name : {"missing.wav", "broken.wav"}) {
            EXPECT_FALSE(voice->open(file(name))) << name;
            // Playing after a failed open must do nothing, not bring back an earlier sound.
            voice->play();
            EXPECT_FALSE(mixer(voice).playing()) << name;
        }
    }
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    EXPECT_NE(said.find("missing.wav"), std::string::npos) << said;
    EXPECT_NE(said.find("broken.wav: not a WAV file"), std::string::npos) << said;

    ASSERT_TRUE(voice->open(file("tone.wav")));
    voice->play();
    EXPECT_TRUE(mixer(voice).playing());
    EXPECT_FALSE(voice->open(file("missing.wav"))) << "opening another file first lets the old one go";
    EXPECT_FALSE(mixer(voice).playing());
}

TEST_F(MixerAudioTest, TheDeviceSleepsWhileNothingPlaysAndWakesForTheNextSound) {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    // An event number of the test's own, handed to the mixer, which posts it when the last sound
    // has ended.
    const Uint32 quiet = SDL_RegisterEvents(1);
    MixerAudio audio(quiet);
    ASSERT_TRUE(audio.ready());
    // Atomic because SDL fills buffers on its audio thread. The first counts all fills reported,
    // the second just those that carried sound.
    std::atomic<int> fills{0}, carrying{0};
    audio.watchFills([&](bool carried) {
        ++fills;
        carrying += carried;
    });
    EXPECT_TRUE(audio.asleep()) << "nothing has played yet";
    std::this_thread::sleep_for(milliseconds(150));
    EXPECT_LE(fills.load(), 1) << "an asleep device fills no buffers";

    auto voice = audio.newVoice();
    ASSERT_TRUE(voice->open(file("blip.wav")));
    EXPECT_TRUE(audio.asleep()) << "opening a sound does not wake the device; playing it does";
    voice->play();
    EXPECT_FALSE(audio.asleep());
    ASSERT_TRUE(eventually([&] { return carrying > 0; })) << "the sound reaches the device";
    // Settling is what puts the device to sleep, so it is called here to show that it holds back
    // while a sound plays.
    audio.settle();
    EXPECT_FALSE(audio.asleep()) << "a sound still playing keeps the device awake";

    ASSERT_TRUE(eventually([&] { return !mixer(voice).playing(); }));
    SDL_Event event{};
    // Takes the event out of the queue; the range from quiet to quiet leaves events of other types
    // where they are.
    ASSERT_TRUE(eventually([&] { return SDL_PeepEvents(&event, 1, SDL_GETEVENT, quiet, quiet) == 1; }))
        << "the end of the last sound is told to the main loop";
    audio.settle();
    EXPECT_TRUE(audio.asleep());
    const int before = fills;
    std::this_thread::sleep_for(milliseconds(150));
    EXPECT_LE(fills - before, 1);

    // Back to zero before the next play, or the fills of the first blip would satisfy the wait
    // below.
    carrying = 0;
    voice->close();
    ASSERT_TRUE(voice->open(file("blip.wav")));
    voice->play();
    EXPECT_TRUE(eventually([&] { return carrying > 0; })) << "a sound started while asleep is heard";
    // The watcher holds references to fills and carrying, which are destroyed before audio because
    // they were declared after it, so it is taken off first.
    audio.watchFills(nullptr);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(MixerAudioTest, WithoutADeviceTheCourseRunsSilentlyAfterOneLine) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ::testing::internal::CaptureStderr();
    MixerAudio audio;
    auto voice = audio.newVoice();
    // The file itself is good, as the other tests show; opening fails here for want of a device.
    EXPECT_FALSE(voice->open(file("tone.wav")));
    voice->play();
    voice->close();
    audio.settle();
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(audio.ready());
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("no sound"), std::string::npos) << said;
}

} // namespace
} // namespace zarnavel::sdl
