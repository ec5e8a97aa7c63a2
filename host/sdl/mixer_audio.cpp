#include "host/sdl/mixer_audio.h"

#include "host/sdl/file_bytes.h"

#include <alsa/asoundlib.h>

#include <cstdio>
#include <cstring>

namespace zarnavel::sdl {

namespace {

// libasound writes every failed probe of a missing card to stderr; the course says it once, in its own words.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

/// Holds the device's lock for one change to what it plays.
class DeviceLock {
  public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    SDL_AudioDeviceID device_;
};

} // namespace

MixerAudio::MixerAudio(Uint32 quietEvent) : quietEvent_(quietEvent) {
    snd_lib_error_set_handler(&quietAlsa);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "zarnavel: no sound: %s\n", SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &MixerAudio::fill;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        std::fprintf(stderr, "zarnavel: no sound: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    format_ = {got.freq, got.format, got.channels};
    silence_ = got.silence;
    // The device opens paused: it sleeps until the first sound.
    settle();
}

MixerAudio::~MixerAudio() {
    if (!device_) return;
    // Closing waits for the device's thread, which must not be left waiting on the lock.
    wake();
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL MixerAudio::fill(void* self, Uint8* stream, int length) {
    static_cast<MixerAudio*>(self)->mix(stream, length);
}

void MixerAudio::mix(Uint8* stream, int length) {
    std::memset(stream, silence_, static_cast<size_t>(length));
    bool carried = false, ended = false, still = false;
    for (Track& track : tracks_) {
        if (!track.playing) continue;
        const size_t part = std::min(static_cast<size_t>(length), track.samples.size() - track.at);
        SDL_MixAudioFormat(stream, track.samples.data() + track.at, format_.format, static_cast<Uint32>(part),
                           SDL_MIX_MAXVOLUME);
        track.at += part;
        carried = carried || part > 0;
        if (track.at >= track.samples.size()) {
            track.playing = false;
            ended = true;
        }
        still = still || track.playing;
    }
    if (watcher_) watcher_(carried);
    if (ended && !still && quietEvent_ != 0) {
        SDL_Event event{};
        event.type = quietEvent_;
        SDL_PushEvent(&event);
    }
}

void MixerAudio::settle() {
    if (!device_ || asleep_) return;
    SDL_LockAudioDevice(device_);
    for (const Track& track : tracks_) {
        if (track.playing) {
            SDL_UnlockAudioDevice(device_);
            return;
        }
    }
    // The lock stays held: the device's thread stops at its next fill and waits for `wake`.
    SDL_PauseAudioDevice(device_, 1);
    asleep_ = true;
}

void MixerAudio::wake() {
    if (!asleep_) return;
    SDL_PauseAudioDevice(device_, 0);
    asleep_ = false;
    SDL_UnlockAudioDevice(device_);
}

std::unique_ptr<Voice> MixerAudio::newVoice() {
    return std::make_unique<MixerVoice>(*this, device_ ? takeTrack() : -1);
}

int MixerAudio::takeTrack() {
    DeviceLock lock(device_);
    for (size_t k = 0; k < tracks_.size(); ++k) {
        if (!tracks_[k].used) {
            tracks_[k].used = true;
            return static_cast<int>(k);
        }
    }
    tracks_.push_back(Track{.used = true});
    return static_cast<int>(tracks_.size() - 1);
}

void MixerAudio::giveBack(int track) {
    std::vector<uint8_t> gone;
    DeviceLock lock(device_);
    gone.swap(tracks_[track].samples);
    tracks_[track] = Track{};
}

void MixerAudio::load(int track, std::vector<uint8_t> samples) {
    {
        DeviceLock lock(device_);
        Track& t = tracks_[track];
        t.samples.swap(samples);
        t.at = 0;
        t.playing = false;
    }
    // The old samples are freed here, outside the lock.
}

void MixerAudio::start(int track) {
    {
        DeviceLock lock(device_);
        Track& t = tracks_[track];
        t.at = 0;
        t.playing = !t.samples.empty();
    }
    wake();
}

void MixerAudio::stop(int track) {
    load(track, {});
}

bool MixerAudio::playing(int track) {
    DeviceLock lock(device_);
    return tracks_[track].playing;
}

void MixerAudio::stopAll() {
    if (!device_) return;
    DeviceLock lock(device_);
    for (Track& track : tracks_)
        track.playing = false;
}

void MixerAudio::watchFills(std::function<void(bool)> watcher) {
    if (!device_) return;
    DeviceLock lock(device_);
    watcher_ = std::move(watcher);
}

MixerVoice::~MixerVoice() {
    if (track_ >= 0) audio_.giveBack(track_);
}

bool MixerVoice::open(const std::string& path) {
    close();
    if (track_ < 0) return false;
    // Read at every opening: the file is the only source of the sound.
    std::string why;
    if (auto bytes = readFileBytes(path, kMaxSoundFileBytes, why))
        file_ = checkWav(std::move(*bytes), audio_.format_, why);
    if (!file_) {
        audio_.complaints_.say(path, why);
        return false;
    }
    path_ = path;
    return true;
}

void MixerVoice::play() {
    if (file_) {
        std::string why;
        std::optional<std::vector<uint8_t>> samples = convertWav(*file_, audio_.format_, why);
        file_.reset();
        if (!samples) {
            audio_.complaints_.say(path_, why);
            return;
        }
        audio_.load(track_, std::move(*samples));
        loaded_ = true;
    }
    if (loaded_) audio_.start(track_);
}

void MixerVoice::close() {
    file_.reset();
    if (!loaded_) return;
    audio_.stop(track_);
    loaded_ = false;
}

} // namespace zarnavel::sdl
