#include "host/sdl/mixer_audio.h"

#include <cstdio>

namespace zarnavel::sdl {

MixerAudio::MixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "zarnavel: no sound: %s\n", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) {
        std::fprintf(stderr, "zarnavel: no sound: %s\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    ready_ = true;
    channels_ = Mix_AllocateChannels(-1);
    for (int channel = channels_ - 1; channel >= 0; --channel)
        free_.push_back(channel);
}

MixerAudio::~MixerAudio() {
    if (!ready_) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Voice> MixerAudio::newVoice() {
    return std::make_unique<MixerVoice>(*this, ready_ ? takeChannel() : -1);
}

int MixerAudio::takeChannel() {
    if (free_.empty()) {
        channels_ = Mix_AllocateChannels(channels_ + 1);
        return channels_ - 1;
    }
    int channel = free_.back();
    free_.pop_back();
    return channel;
}

void MixerAudio::stopAll() {
    if (ready_) Mix_HaltChannel(-1);
}

MixerVoice::~MixerVoice() {
    close();
    if (channel_ >= 0) audio_.giveBack(channel_);
}

bool MixerVoice::open(const std::string& path) {
    close();
    if (channel_ < 0) return false;
    // Read at every opening: the file is the only source of the sound.
    chunk_.reset(Mix_LoadWAV(path.c_str()));
    return chunk_ != nullptr;
}

void MixerVoice::play() {
    if (chunk_) Mix_PlayChannel(channel_, chunk_.get(), 0);
}

void MixerVoice::close() {
    if (!chunk_) return;
    // Halting waits for the mixer to let go of the chunk, so freeing it next is safe.
    Mix_HaltChannel(channel_);
    chunk_.reset();
}

} // namespace zarnavel::sdl
