#include "app/tests/coverage/course_walk.h"

#include "app/all_assets.h"
#include "app/all_screens.h"
#include "app/tests/coverage/coverage_walks.h"
#include "assets/catalogue.h"
#include "host/headless/harness.h"
#include "host/headless/random_child.h"
#include "host/sdl/file_bytes.h"
#include "host/sdl/picture_files.h"
#include "host/sdl/wav_sound.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace zarnavel {
namespace {

/// The relative name of a file of the pack: "\hako\tojiru.jpg".
std::string relative(const std::string& path) {
    std::string rest = path.substr(std::string_view(ZARNAVEL_PACK_DIR).size());
    std::ranges::replace(rest, '/', '\\');
    return rest;
}

bool english(std::string_view caption) {
    return std::ranges::any_of(caption, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

/// Whether every word of `said` is shown, as often as it is said: a sentence may stand in several labels,
/// and an opener ("It's a") says only the start of its caption.
bool shownWords(const std::vector<std::string>& said, const std::map<std::string, std::string>& shown) {
    std::map<std::string, int> words;
    for (const auto& [label, caption] : shown)
        for (std::string& word : spokenWords(caption))
            ++words[std::move(word)];
    return std::ranges::all_of(said, [&](const std::string& word) { return words[word]-- > 0; });
}

/// Watches one harness step by step: the captions its screens show and the English recordings that start
/// with a caption. A caption may grow to the whole of what its recording says while it plays.
class Watcher {
  public:
    Watcher(headless::Harness& h, const assets::Catalogue& pack, const std::string& start, CourseWalk& walk)
        : h_(h), pack_(pack), start_(start), walk_(walk) {}

    void step() {
        const auto& events = h_.audio().events();
        // Nothing to see where nothing changed and nothing started.
        if (h_.runtime().revision() == revision_ && seen_ == events.size()) return;
        revision_ = h_.runtime().revision();
        std::map<std::string, std::string> shown;
        std::string changed;
        for (const Screen* screen : h_.runtime().stack())
            for (const auto& control : screen->window()->controls()) {
                const std::string& caption = control->caption();
                if (control->kind() != Kind::Label || !control->visible() || caption.empty()) continue;
                std::string key =
                    screen->id() + " " + control->name() + " " + std::to_string(control->index());
                walk_.captions.emplace(caption, start_);
                auto before = shown_.find(key);
                if (english(caption) && (before == shown_.end() || before->second != caption))
                    changed += " \"" + caption + "\"";
                shown.emplace(std::move(key), caption);
            }
        shown_ = std::move(shown);
        for (; seen_ < events.size(); ++seen_) {
            const headless::VoiceEvent& event = events[seen_];
            // A recording cut off before its words were shown (the child clicked on) was not heard whole.
            if (event.what == "close")
                std::erase_if(playing_, [&](const Playing& p) { return p.voice == event.voice; });
            if (event.what != "play" || changed.empty()) continue;
            const assets::Entry* recording = pack_.find(relative(event.path));
            if (recording && recording->kind == assets::EntryKind::English)
                playing_.push_back({recording, spokenWords(recording->text), h_.now(), changed, event.voice});
        }
        std::erase_if(playing_, [&](const Playing& p) {
            if (h_.now() - p.since > kGrowingMs) return report(p), true;
            return shownWords(p.said, shown_);
        });
    }

    void finish() {
        for (const Playing& p : playing_)
            report(p);
        playing_.clear();
    }

  private:
    struct Playing {
        const assets::Entry* recording;
        std::vector<std::string> said;
        int64_t since;
        std::string with; ///< the captions that changed as it started
        int voice;
    };
    static constexpr int64_t kGrowingMs = 3000;

    void report(const Playing& p) {
        walk_.unsaidCaptions.push_back(start_ + ": " + p.recording->relPath + " says \"" + p.recording->text +
                                       "\" with" + p.with);
    }

    headless::Harness& h_;
    const assets::Catalogue& pack_;
    std::string start_;
    CourseWalk& walk_;
    std::map<std::string, std::string> shown_;
    std::vector<Playing> playing_;
    size_t seen_ = 0;
    uint64_t revision_ = 0;
};

/// The files the desktop host reads, each checked once as it checks them.
class PackFiles {
  public:
    bool picture(const std::string& path, CourseWalk& walk) {
        auto [at, fresh] = pictures_.try_emplace(path, false);
        if (fresh) at->second = loader_.load(path) != nullptr;
        if (!at->second) walk.unusable.emplace(relative(path), "cannot show it");
        return at->second;
    }
    bool sound(const std::string& path, CourseWalk& walk) {
        auto [at, fresh] = sounds_.try_emplace(path);
        if (fresh) {
            auto bytes = sdl::readFileBytes(path, sdl::kMaxSoundFileBytes, at->second);
            if (bytes && sdl::checkWav(std::move(*bytes), sdl::DeviceFormat{}, at->second))
                at->second.clear();
            else if (at->second.empty())
                at->second = "cannot play it";
        }
        if (!at->second.empty()) walk.unusable.emplace(relative(path), at->second);
        return at->second.empty();
    }

  private:
    sdl::PictureFiles loader_;
    std::map<std::string, bool> pictures_;
    std::map<std::string, std::string> sounds_; // why not, empty when it plays
};

void collect(const headless::Harness& h, const std::string& id, CourseWalk& walk) {
    for (const std::string& name : h.picturesAsked())
        walk.pictures.emplace(name, id);
    for (const std::string& name : h.opened())
        if (!name.empty()) walk.sounds.emplace(name, id);
}

/// One walk from `id` with a fresh course, watched at every step.
void walkFrom(const std::string& id, const std::function<void(headless::Harness&)>& play,
              const assets::Catalogue& pack, PackFiles& files, CourseWalk& walk) {
    headless::Harness h(ZARNAVEL_PACK_DIR);
    registerAllScreens(h.runtime());
    h.audio().setPlayable([&](const std::string& path) { return files.sound(path, walk); });
    h.pictures().setReadable([&](const std::string& path) { return files.picture(path, walk); });
    Watcher watcher(h, pack, id, walk);
    h.afterEach([&] { watcher.step(); });
    h.show(id);
    watcher.step();
    play(h);
    watcher.finish();
    collect(h, id, walk);
}

CourseWalk walkEveryScreen() {
    assets::Catalogue pack;
    addAllAssets(pack);
    PackFiles files;
    CourseWalk walk;
    std::vector<std::string> ids;
    {
        headless::Harness probe;
        registerAllScreens(probe.runtime());
        ids = probe.runtime().screenIds();
    }
    for (const std::string& id : ids)
        for (unsigned seed = 1; seed <= 4; ++seed)
            walkFrom(
                id,
                [&](headless::Harness& h) {
                    headless::RandomChild(h,
                                          seed * 7919u + static_cast<unsigned>(std::hash<std::string>{}(id)))
                        .play(120);
                },
                pack, files, walk);
    for (const CoverageWalk& scripted : allCoverageWalks())
        walkFrom(scripted.screen, scripted.walk, pack, files, walk);
    return walk;
}

} // namespace

const CourseWalk& courseWalk() {
    static const CourseWalk walk = walkEveryScreen();
    return walk;
}

std::vector<std::string> spokenWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        // A number and its unit are two words however they are spaced: "200yen".
        if (!word.empty() && std::isalnum(u) &&
            bool(std::isdigit(u)) != bool(std::isdigit(static_cast<unsigned char>(word.back())))) {
            words.push_back(std::move(word));
            word.clear();
        }
        if (std::isalnum(u) || (c == '\'' && !word.empty())) {
            word.push_back(static_cast<char>(std::tolower(u)));
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

} // namespace zarnavel
