/*
 * Turns command words into calls on one voice and tracks whether that voice is closed, open or
 * playing. A word acts only where the state allows it, so the voice isn't asked to play before a
 * successful open. The watcher hears of each word last, even one that did nothing.
 */
#include "common/sound_player.h"

#include <algorithm>
#include <cctype>

namespace zarnavel {

namespace {

bool sameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

SoundPlayer::SoundPlayer(std::unique_ptr<Voice> voice, Observer observer)
    : voice_(std::move(voice)), observer_(std::move(observer)) {}

SoundPlayer::~SoundPlayer() {
    shutDown();
}

void SoundPlayer::Command(std::string_view word) {
    // Copied before the word acts, because Wait is cleared below and the watcher must see it as
    // the command found it; only `after` waits for the outcome.
    PlayerCommand seen{std::string(word), FileName, state_, DeviceType, Notify, Wait, Shareable};
    if (sameWord(word, "open")) {
        // Only a closed player is ever sent "Open"; an open one is closed first rather than leaking a sound.
        if (state_ != PlayerState::Closed) voice_->close();
        state_ = voice_->open(FileName) ? PlayerState::Open : PlayerState::Closed;
    } else if (sameWord(word, "play")) {
        if (state_ == PlayerState::Open) {
            voice_->play();
            state_ = PlayerState::Playing;
        }
    } else if (sameWord(word, "close")) {
        if (state_ != PlayerState::Closed) voice_->close();
        state_ = PlayerState::Closed;
    }
    Wait = false;
    seen.after = state_;
    if (observer_) observer_(seen);
}

void SoundPlayer::shutDown() {
    if (state_ != PlayerState::Closed) voice_->close();
    state_ = PlayerState::Closed;
}

} // namespace zarnavel
