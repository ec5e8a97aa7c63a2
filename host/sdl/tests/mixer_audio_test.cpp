// Each screen's voice on its own mixer channel, through SDL's dummy audio driver.
#include "host/sdl/mixer_audio.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace zarnavel::sdl {
namespace {

namespace fs = std::filesystem;

/// A mono 16-bit tone, long enough to still play while the test looks.
void writeTone(const fs::path& path, double seconds) {
    const uint32_t rate = 8000, samples = static_cast<uint32_t>(rate * seconds), bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(bytes);
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.3))));
}

class MixerAudioTest : public ::testing::Test {
  protected:
    MixerAudioTest() {
        fs::create_directories(folder);
        writeTone(folder / "tone.wav", 5);
        std::ofstream(folder / "broken.wav") << "RIFF garbage";
    }
    ~MixerAudioTest() override { fs::remove_all(folder); }

    static MixerVoice& mixer(std::unique_ptr<Voice>& voice) { return dynamic_cast<MixerVoice&>(*voice); }
    std::string file(const char* name) const { return (folder / name).string(); }

    fs::path folder = fs::temp_directory_path() / ("mixer_test_" + std::to_string(::getpid()));
};

TEST_F(MixerAudioTest, EveryVoiceHasAChannelOfItsOwnAndTheyPlayTogether) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudio audio;
    ASSERT_TRUE(audio.ready());
    std::vector<std::unique_ptr<Voice>> voices;
    std::set<int> channels;
    for (int i = 0; i < 12; ++i) { // more than the mixer starts with
        voices.push_back(audio.newVoice());
        ASSERT_TRUE(voices.back()->open(file("tone.wav")));
        voices.back()->play();
        channels.insert(mixer(voices.back()).channel());
    }
    EXPECT_EQ(channels.size(), 12u);
    for (auto& voice : voices)
        EXPECT_EQ(Mix_Playing(mixer(voice).channel()), 1);

    voices[3]->close();
    EXPECT_EQ(Mix_Playing(mixer(voices[3]).channel()), 0);
    EXPECT_EQ(Mix_Playing(mixer(voices[4]).channel()), 1) << "closing one voice leaves the others playing";

    int freed = mixer(voices[5]).channel();
    voices[5].reset();
    EXPECT_EQ(Mix_Playing(freed), 0) << "a voice that goes stops its sound";
    auto next = audio.newVoice();
    EXPECT_EQ(mixer(next).channel(), freed);
    EXPECT_EQ(Mix_Playing(freed), 0);

    audio.stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerAudioTest, AFileThatCannotBePlayedLeavesTheVoiceSilent) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudio audio;
    auto voice = audio.newVoice();
    for (const char* name : {"missing.wav", "broken.wav"}) {
        EXPECT_FALSE(voice->open(file(name))) << name;
        voice->play();
        EXPECT_EQ(Mix_Playing(mixer(voice).channel()), 0) << name;
    }
    ASSERT_TRUE(voice->open(file("tone.wav")));
    voice->play();
    EXPECT_EQ(Mix_Playing(mixer(voice).channel()), 1);
    EXPECT_FALSE(voice->open(file("missing.wav"))) << "opening another file first lets the old one go";
    EXPECT_EQ(Mix_Playing(mixer(voice).channel()), 0);
}

TEST_F(MixerAudioTest, WithoutADeviceTheCourseRunsSilentlyAfterOneLine) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ::testing::internal::CaptureStderr();
    MixerAudio audio;
    auto voice = audio.newVoice();
    EXPECT_FALSE(voice->open(file("tone.wav")));
    voice->play();
    voice->close();
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(audio.ready());
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("no sound"), std::string::npos) << said;
}

} // namespace
} // namespace zarnavel::sdl
