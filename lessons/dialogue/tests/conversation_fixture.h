// What the conversation tests share: the three screens with their real course menus, the way to a line of
// a scene, and readings of what the child sees.
#pragma once

#include "common/asset_path.h"
#include "host/headless/harness.h"
#include "lessons/dialogue/conversations.h"
#include "lessons/dialogue/dialogue_register.h"
#include "shell/title_register.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zarnavel::testing {

using Strings = std::vector<std::string>;

inline const ConversationContent& conversationNamed(std::string_view id) {
    for (const ConversationContent& c : conversations())
        if (c.id == id) return c;
    throw std::logic_error("no conversation " + std::string(id));
}

/// The time from a scene click to each line, as the child hears it: 1500 ms to the first, then each line's
/// own wait, by its mouth frames.
inline int waitAfter(std::string_view id, int talkFrames) {
    struct Wait {
        int frames, ms, longMs;
    };
    static constexpr Wait waits[] = {{2, 2000, 2000},  {4, 2500, 2500},  {6, 3000, 3000},  {8, 3500, 3500},
                                     {10, 4000, 4000}, {12, 4500, 4500}, {16, 5000, 6000}, {18, 0, 7000},
                                     {20, 0, 8000},    {22, 0, 8500}};
    for (const Wait& w : waits)
        if (w.frames == talkFrames) return id == "かいわ3" ? w.longMs : w.ms;
    throw std::logic_error("no wait for " + std::to_string(talkFrames) + " frames");
}

class ConversationFixture {
  public:
    ConversationFixture() {
        h.add(registerTitleAndMenus);
        h.add(registerDialogues);
    }
    /// Shows a screen with an empty log, as its menu would, after leaving any conversation that is open.
    void enter(std::string_view id) {
        for (const ConversationContent& c : conversations())
            if (h.isOpen(c.id)) {
                h.show(c.id);
                h.click("Image1");
            }
        h.show(id);
        h.clearLog();
        screen = &conversationNamed(id);
    }
    const ScriptLine& line(int n) const { return screen->lines[static_cast<size_t>(n - 1)]; }
    const ConversationScene& sceneOf(int n) const {
        for (const ConversationScene& s : screen->scenes)
            if (n >= s.first && n <= s.last) return s;
        throw std::logic_error("no scene holds line " + std::to_string(n));
    }
    /// Milliseconds from the click of its scene to line n.
    int lineTime(int n) const {
        int at = 1500;
        for (int k = sceneOf(n).first; k < n; ++k)
            at += waitAfter(screen->id, line(k).talkFrames);
        return at;
    }
    /// Clicks line n's scene and lets time run to the instant line n is spoken; the clock's reading then.
    int64_t playTo(int n) {
        h.click(sceneOf(n).button);
        h.advance(lineTime(n));
        return h.now();
    }
    std::string file(std::string_view stored) const { return canonicalAssetName(stored); }
    std::string recording(int n) const { return std::string(screen->folder) + std::to_string(n) + ".wav"; }
    std::string face(int character, bool open) const {
        return std::string(screen->folder) + std::to_string(character) + (open ? "2.jpg" : "1.jpg");
    }
    /// Both characters, the illustration and both captions.
    Strings scene() const {
        return {h.picture("Image5"), h.picture("Image6"), h.picture("Image7"), h.caption("Label1"),
                h.caption("Label2")};
    }
    std::vector<bool> running() const {
        std::vector<bool> on;
        for (const char* t : {"Timer1", "Timer2", "Timer3", "Timer4"})
            on.push_back(h.timer(t).enabled());
        return on;
    }

    headless::Harness h;
    const ConversationContent* screen = nullptr;
};

} // namespace zarnavel::testing
