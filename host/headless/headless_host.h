// The test host: a virtual clock, a player that records, pictures that load on paper, display modes
// that are only numbers.
#pragma once

#include "common/display_mode_calls.h"
#include "common/host.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarnavel::headless {

class VirtualClock final : public Clock {
  public:
    int64_t now() override { return now_; }
    int64_t reading() const { return now_; }
    int64_t timeOfDay() override { return kTimeOfDayBase + now_; }
    void set(int64_t now) { now_ = now; }

  private:
    int64_t now_ = 0;
    static constexpr int64_t kTimeOfDayBase = 36'000'000; // ten in the morning
};

/// What the voices did, in order: "open" (with whether it worked), "play", "close".
struct VoiceEvent {
    int voice = 0;
    std::string what;
    std::string path;
    bool ok = true;
};

class RecordingAudio final : public AudioOut {
  public:
    std::unique_ptr<Voice> newVoice() override;
    /// Which files can be played; by default every file can.
    void setPlayable(std::function<bool(const std::string&)> playable) { playable_ = std::move(playable); }
    const std::vector<VoiceEvent>& events() const { return events_; }
    void clear() { events_.clear(); }

  private:
    class RecordingVoice;
    std::function<bool(const std::string&)> playable_;
    std::vector<VoiceEvent> events_;
    int voices_ = 0;
};

class RecordingPictures final : public PictureLoader {
  public:
    std::shared_ptr<const LoadedPicture> load(const std::string& path) override;
    /// Which files load; by default every file does.
    void setReadable(std::function<bool(const std::string&)> readable) { readable_ = std::move(readable); }
    const std::vector<std::string>& loads() const { return loads_; }
    void clear() { loads_.clear(); }

  private:
    std::function<bool(const std::string&)> readable_;
    std::vector<std::string> loads_;
};

/// Display modes as a list and a current entry, with a record of every call.
class FakeDisplayModes final : public DisplayModeCalls {
  public:
    struct Call {
        std::string name;
        DisplayMode passed;
        int32_t result = 0;
    };

    std::vector<DisplayMode> modes{{800, 600, 32, 60}, {1024, 768, 32, 60}, {1280, 1024, 32, 60}};
    DisplayMode current{1280, 1024, 32, 60};
    bool readable = true;

    int32_t enumDisplay(int32_t& w, int32_t& h, int32_t& bpp, int32_t& rate) override;
    int32_t getDisplay(int32_t& w, int32_t& h, int32_t& bpp, int32_t& rate) override;
    int32_t setDisplay(int32_t& w, int32_t& h, int32_t& bpp, int32_t& rate) override;
    const std::vector<Call>& calls() const { return calls_; }

  private:
    std::vector<Call> calls_;
    size_t position_ = 0;
};

} // namespace zarnavel::headless
