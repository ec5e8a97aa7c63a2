// Sound on SDL's audio device: each screen player is a voice of its own, mixed with the others. While no
// voice plays, the device is paused and its thread kept asleep, so an idle course wakes nothing.
#pragma once

#include "common/host.h"
#include "host/sdl/file_complaints.h"
#include "host/sdl/wav_sound.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarnavel::sdl {

class MixerAudio final : public AudioOut {
  public:
    /// Opens the audio device with a small buffer, so a click is heard at once. Without a device the course
    /// runs silently after one line on stderr. When its last sound ends, the device pushes an event of type
    /// `quietEvent` (if not 0), so the main loop wakes to call `settle`.
    explicit MixerAudio(Uint32 quietEvent = 0);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    std::unique_ptr<Voice> newVoice() override;
    bool ready() const { return device_ != 0; }
    /// Silences every voice at once, for the end of the program.
    void stopAll();
    /// Pauses the device when no voice plays. The device's thread then waits on the device's lock, held
    /// here until the next sound starts, rather than writing silence every few milliseconds.
    void settle();
    bool asleep() const { return asleep_; }
    /// Called on the device's thread after every fill, with whether it carried a sound; null for none. For
    /// benchmarks and tests.
    void watchFills(std::function<void(bool carried)> watcher);

    static constexpr int kBufferFrames = 512;

  private:
    friend class MixerVoice;
    struct Track {
        std::vector<uint8_t> samples;
        size_t at = 0;
        bool playing = false;
        bool used = false;
    };

    static void SDLCALL fill(void* self, Uint8* stream, int length);
    void mix(Uint8* stream, int length);
    void wake();
    int takeTrack();
    void giveBack(int track);
    void load(int track, std::vector<uint8_t> samples);
    void start(int track);
    void stop(int track);
    bool playing(int track);

    SDL_AudioDeviceID device_ = 0;
    DeviceFormat format_;
    Uint8 silence_ = 0;
    Uint32 quietEvent_;
    bool asleep_ = false;
    FileComplaints complaints_{"play"};
    // Shared with the device's thread; touched only under the device's lock.
    std::vector<Track> tracks_;
    std::function<void(bool)> watcher_;
};

class MixerVoice final : public Voice {
  public:
    MixerVoice(MixerAudio& audio, int track) : audio_(audio), track_(track) {}
    ~MixerVoice() override;
    MixerVoice(const MixerVoice&) = delete;
    MixerVoice& operator=(const MixerVoice&) = delete;

    /// Reads and checks the file now; a file that cannot be played is said once on stderr. The samples are
    /// converted for the device at the first play, so a load step that only opens its sound stays quick.
    bool open(const std::string& path) override;
    void play() override;
    void close() override;
    /// Whether its sound is still being heard.
    bool playing() const { return track_ >= 0 && audio_.playing(track_); }

  private:
    MixerAudio& audio_;
    int track_;
    std::string path_;
    std::optional<WavFile> file_; // opened, not converted yet
    bool loaded_ = false;         // converted, on the track
};

} // namespace zarnavel::sdl
