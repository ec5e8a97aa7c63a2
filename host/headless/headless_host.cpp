/*
 * Stands in for the host's sound, pictures and display modes without touching a device, noting the
 * calls so that tests can read them back. Voices write into the one event list of the
 * RecordingAudio that made them, so it must outlive them. Tests steer the outcomes through
 * predicates and public fields.
 */
#include "host/headless/headless_host.h"

namespace zarnavel::headless {

class RecordingAudio::RecordingVoice final : public Voice {
  public:
    RecordingVoice(RecordingAudio& audio, int id) : audio_(audio), id_(id) {}
    bool open(const std::string& path) override {
        bool ok = !audio_.playable_ || audio_.playable_(path);
        // After a refused open the path is empty, and later play and close events carry that empty
        // path.
        path_ = ok ? path : std::string();
        audio_.events_.push_back({id_, "open", path, ok});
        return ok;
    }
    void play() override { audio_.events_.push_back({id_, "play", path_, true}); }
    void close() override { audio_.events_.push_back({id_, "close", path_, true}); }

  private:
    RecordingAudio& audio_;
    int id_;
    std::string path_;
};

// Voices count from 1, and clearing the events does not restart the count.
std::unique_ptr<Voice> RecordingAudio::newVoice() {
    return std::make_unique<RecordingVoice>(*this, ++voices_);
}

namespace {
class PaperPicture final : public LoadedPicture {};
} // namespace

std::shared_ptr<const LoadedPicture> RecordingPictures::load(const std::string& path) {
    // Noted before the readable test, so refused files are listed too.
    loads_.push_back(path);
    if (readable_ && !readable_(path)) return nullptr;
    return std::make_shared<PaperPicture>();
}

// Arguments equal to a default DisplayMode restart the list; others continue it. A mode with a
// refresh rate below 10 ends the listing there, hiding those after it, since the position does not
// move on.
int32_t FakeDisplayModes::enumDisplay(int32_t& w, int32_t& h, int32_t& bpp, int32_t& rate) {
    DisplayMode passed{w, h, bpp, rate};
    if (passed == DisplayMode{}) position_ = 0;
    int32_t result = 0;
    if (position_ < modes.size() && modes[position_].refreshRate >= 10) {
        const DisplayMode& m = modes[position_++];
        w = m.width, h = m.height, bpp = m.bitsPerPixel, rate = m.refreshRate;
        result = 1;
    }
    calls_.push_back({"EnumDisplay", passed, result});
    return result;
}

int32_t FakeDisplayModes::getDisplay(int32_t& w, int32_t& h, int32_t& bpp, int32_t& rate) {
    DisplayMode passed{w, h, bpp, rate};
    int32_t result = 0;
    if (readable && current.refreshRate >= 10) {
        w = current.width, h = current.height, bpp = current.bitsPerPixel, rate = current.refreshRate;
        result = 1;
    }
    calls_.push_back({"GetDisplay", passed, result});
    return result;
}

// Needs an entry equal in full: with the default list, 1024x768 at 32 bits and 60 succeeds, while
// the same at 75 returns 0 and leaves current alone.
int32_t FakeDisplayModes::setDisplay(int32_t& w, int32_t& h, int32_t& bpp, int32_t& rate) {
    DisplayMode wanted{w, h, bpp, rate};
    int32_t result = 0;
    for (const DisplayMode& m : modes)
        if (m == wanted) {
            current = m;
            result = 1;
            break;
        }
    calls_.push_back({"SetDisplay", wanted, result});
    return result;
}

} // namespace zarnavel::headless
