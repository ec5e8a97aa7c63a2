// What the three question scenes share: leaving in the middle of a scene and coming back finds the designed
// look again, with nothing of the earlier visit.
#include "lessons/picture/tests/scene_fixture.h"

#include <sstream>

namespace zarnavel::testing {
namespace {

struct SceneCase {
    const char* id;
    const char* menu;
    int timers;
};

void PrintTo(const SceneCase& c, std::ostream* out) {
    *out << c.id;
}

class QuestionScenes : public SceneTest, public ::testing::WithParamInterface<SceneCase> {
  protected:
    /// Every control of the front screen as the child sees it: picture, caption, visibility and place.
    std::string look() {
        std::ostringstream seen;
        for (const ControlDesign& row : harness.runtime().front()->design().controls) {
            if (row.kind == Kind::Timer) continue;
            Rect r = harness.rect(row.name, row.index);
            seen << row.name << ": " << harness.picture(row.name, row.index) << " \""
                 << harness.caption(row.name, row.index) << "\" " << harness.visible(row.name, row.index)
                 << " " << r.left << "," << r.top << "\n";
        }
        return seen.str();
    }
};

TEST_P(QuestionScenes, LeavingMidSceneAndComingBackStartsFromTheDesignedLook) {
    const SceneCase& scene = GetParam();
    enter(scene.id);
    std::string designed = look();
    harness.click(item(2));
    harness.advance(3700);
    harness.click(item(5));
    harness.advance(2700); // answered, the reveal under way
    ASSERT_NE(look(), designed);
    leave(scene.id, scene.menu);
    size_t heard = harness.commands(scene.id).size();
    harness.advance(5000);
    EXPECT_EQ(harness.commands(scene.id).size(), heard) << "no step of a closed scene";

    enter(scene.id);
    harness.advance(4000);
    EXPECT_EQ(look(), designed);
    EXPECT_FALSE(anyTimerRunning(scene.timers));
    EXPECT_TRUE(harness.played().empty());
}

INSTANTIATE_TEST_SUITE_P(Scenes, QuestionScenes,
                         ::testing::Values(SceneCase{"これなに", "word1", 5},
                                           SceneCase{"なにいろ", "word1", 5},
                                           SceneCase{"じかん", "かず", 4}));

} // namespace
} // namespace zarnavel::testing
