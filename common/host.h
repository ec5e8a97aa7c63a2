// What the frame needs of the machine: time, sound, pictures. The desktop host and the test host give them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zarnavel {

/// Milliseconds. `now` is monotonic; `timeOfDay` seeds the random draws when the program starts.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual int64_t now() = 0;
    virtual int64_t timeOfDay() = 0;
};

/// One screen player's own voice, so that one screen's sound can go on under another's.
class Voice {
  public:
    virtual ~Voice() = default;
    /// Opens the WAV file at its start; false (and nothing open) when it cannot be played.
    virtual bool open(const std::string& path) = 0;
    /// Starts the open sound from where it stands and returns at once.
    virtual void play() = 0;
    /// Stops and frees the sound; nothing when none is open.
    virtual void close() = 0;
};

class AudioOut {
  public:
    virtual ~AudioOut() = default;
    virtual std::unique_ptr<Voice> newVoice() = 0;
};

/// Decoded pixels of a picture file; each host keeps its own form behind this.
class LoadedPicture {
  public:
    virtual ~LoadedPicture() = default;
};

class PictureLoader {
  public:
    virtual ~PictureLoader() = default;
    /// Reads the file now (never from a cache); null when it is missing or unreadable.
    virtual std::shared_ptr<const LoadedPicture> load(const std::string& path) = 0;
};

} // namespace zarnavel
