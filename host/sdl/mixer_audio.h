// Sound through SDL_mixer: each screen player gets a mixer channel of its own.
#pragma once

#include "common/host.h"
#include "host/sdl/sdl_handles.h"

#include <memory>
#include <string>
#include <vector>

namespace zarnavel::sdl {

class MixerAudio final : public AudioOut {
  public:
    /// Opens the audio device with a small buffer, so a click is heard at once. Without a device the
    /// course runs silently after one line on stderr.
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    std::unique_ptr<Voice> newVoice() override;
    bool ready() const { return ready_; }
    /// Silences every channel at once, for the end of the program.
    void stopAll();

    static constexpr int kChunkSamples = 512;

  private:
    friend class MixerVoice;
    int takeChannel();
    void giveBack(int channel) { free_.push_back(channel); }

    bool ready_ = false;
    int channels_ = 0;
    std::vector<int> free_;
};

class MixerVoice final : public Voice {
  public:
    MixerVoice(MixerAudio& audio, int channel) : audio_(audio), channel_(channel) {}
    ~MixerVoice() override;
    MixerVoice(const MixerVoice&) = delete;
    MixerVoice& operator=(const MixerVoice&) = delete;

    bool open(const std::string& path) override;
    void play() override;
    void close() override;
    /// The mixer channel, or -1 without a device.
    int channel() const { return channel_; }

  private:
    MixerAudio& audio_;
    int channel_;
    ChunkHandle chunk_;
};

} // namespace zarnavel::sdl
