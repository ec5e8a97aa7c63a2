// The wave player of a screen (`MMControl1`): properties, command words and its three states.
#pragma once

#include "common/host.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zarnavel {

enum class PlayerState { Closed, Open, Playing };

/// One command as it reached a player, for whoever watches (the test host's log).
struct PlayerCommand {
    std::string word;     // as sent: "Close", "close", "play", ...
    std::string fileName; // the player's FileName at that moment
    PlayerState after = PlayerState::Closed;
    // The other properties as the command found them.
    std::string deviceType;
    bool notify = false, wait = false, shareable = false;
};

class SoundPlayer {
  public:
    using Observer = std::function<void(const PlayerCommand&)>;

    SoundPlayer(std::unique_ptr<Voice> voice, Observer observer);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // The properties keep the names the screens use. FileName is a full path (assetPath of a relative one).
    std::string DeviceType;
    std::string FileName;
    bool Notify = false;
    bool Wait = false; // applies to the next command only
    bool Shareable = false;

    /// "Open", "Play" or "Close" in any letter case; other words do nothing.
    void Command(std::string_view word);

    PlayerState state() const { return state_; }
    /// What the screen's closing does: the sound stops and nothing stays open.
    void shutDown();

  private:
    std::unique_ptr<Voice> voice_;
    Observer observer_;
    PlayerState state_ = PlayerState::Closed;
};

} // namespace zarnavel
