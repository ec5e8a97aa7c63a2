// What the question scene tests share: the picture lessons with the charts' stand-ins for the two menus the
// scenes return to, and a recorder of what the faces and the item frame show through a scene.
#pragma once

#include "host/headless/harness.h"
#include "lessons/charts/tests/chart_fixture.h"
#include "lessons/picture/character_cast.h"
#include "lessons/picture/picture_register.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zarnavel::testing {

inline std::string item(int k) {
    return "Image" + std::to_string(k);
}

class SceneTest : public ::testing::Test {
  protected:
    SceneTest() {
        harness.add(registerPictureLessons);
        harness.add<MenuStandIn>("word1");
        harness.add<MenuStandIn>("かず");
    }
    /// Shows a scene with an empty log, as its menu would.
    void enter(const std::string& id) {
        harness.show(id);
        harness.clearLog();
    }
    /// The BackButton of `scene`, pressed and released: the sound stopped, the menu shown.
    void leave(const std::string& scene, const std::string& menu) {
        harness.press("Image19");
        EXPECT_EQ(harness.picture("Image19"), "\\hako\\tojiruon.jpg");
        harness.release("Image19");
        EXPECT_EQ(harness.front(), menu);
        EXPECT_EQ(harness.words(scene).back(), "close");
    }
    /// What a face shows: 'o' its open mouth, 'c' its closed one, 'd' its design picture.
    char face(const std::string& name, int castNumber) const {
        std::string p = harness.picture(name);
        if (p == castPicture(castNumber, art::Mood::Open)) return 'o';
        if (p == castPicture(castNumber, art::Mood::Closed)) return 'c';
        if (p == "design:" + castArt(castNumber, art::Mood::Closed)) return 'd';
        return '?';
    }
    /// Both faces now: "oc" is the asker open and the answerer closed.
    std::string facesNow(int asker, int answerer) const {
        return {face("Image20", asker), face("Image21", answerer)};
    }
    /// Samples `look` after each of the next `ms / step` steps of `step` milliseconds.
    Strings sample(int ms, int step, const std::function<std::string()>& look) {
        Strings seen;
        for (int t = step; t <= ms; t += step) {
            harness.advance(step);
            seen.push_back(look());
        }
        return seen;
    }
    /// Both faces every 100 ms for `ms`.
    Strings faces(int ms, int asker, int answerer) {
        return sample(ms, 100, [&] { return facesNow(asker, answerer); });
    }
    /// When `file` last started playing; -1 when it never did.
    int64_t playedAt(const std::string& file) const {
        int64_t at = -1;
        for (const headless::HeardCommand& c : harness.commands())
            if (c.file == file && (c.word == "Play" || c.word == "play")) at = c.at;
        return at;
    }
    bool anyTimerRunning(int timers) const {
        for (int n = 1; n <= timers; ++n)
            if (harness.timer("Timer" + std::to_string(n)).enabled()) return true;
        return false;
    }

    headless::Harness harness;
};

/// The faces of one scene from its click, 100 ms a sample up to 3600 ms: the asker talks from 100 to
/// 1000 ms, the answerer from 2600 to 3500 ms, each opening four times and holding the last open 300 ms.
inline Strings sceneFaces() {
    std::string talk = "ocococoooc";
    Strings seen;
    for (int t = 100; t <= 3600; t += 100) {
        char asker = t <= 1000 ? talk[static_cast<size_t>(t / 100 - 1)] : 'c';
        char answerer = t >= 2600 && t <= 3500 ? talk[static_cast<size_t>((t - 2500) / 100 - 1)] : 'c';
        seen.push_back(std::string{asker, answerer});
    }
    return seen;
}

} // namespace zarnavel::testing
