// What the three question scenes share: leaving in the middle of a scene and coming back finds the designed
// look again, with nothing of the earlier visit.
#include "art/label.h"
#include "host/label_style.h"
#include "lessons/picture/tests/scene_fixture.h"

#include <set>
#include <sstream>

namespace zarnavel::testing {
namespace {

struct SceneCase {
    const char* id;
    const char* menu;
    int timers;
    int captions;
    /// The captions too long for their labels at the design size, which the labels draw smaller, whole.
    std::set<std::string> shrunk;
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

// The label fit draws a caption that does not fit whole at its design size a little smaller, whole. At the
// course's font that happens to the two long questions, to the o'clock note in its two lines, and to the
// answers whose descenders would touch the bottom of their 49-pixel labels; never by much.
TEST_P(QuestionScenes, EveryCaptionIsDrawnWholeAndOnlyTheLongestOnesSmaller) {
    const SceneCase& scene = GetParam();
    enter(scene.id);
    std::set<std::string> shrunk;
    for (int k = 1; k <= 18; ++k) {
        harness.click(item(k));
        harness.advance(2500);
        for (int n = 1; n <= scene.captions; ++n) {
            std::string label = "Label" + std::to_string(n);
            if (harness.captionFits(label)) continue;
            shrunk.insert(label + " " + harness.caption(label));
            const Control& c = harness.control(label);
            EXPECT_GT(art::fittedPoints(labelStyle(c), c.rect().width, c.rect().height),
                      0.9 * c.font().points)
                << c.caption();
        }
    }
    EXPECT_EQ(shrunk, scene.shrunk);
}

INSTANTIATE_TEST_SUITE_P(Scenes, QuestionScenes,
                         ::testing::Values(SceneCase{"これなに",
                                                     "word1",
                                                     5,
                                                     4,
                                                     {"Label3 It's a bag.", "Label3 It's a jam.",
                                                      "Label3 It's a peach.", "Label3 It's a pencil.",
                                                      "Label3 It's a piano."}},
                                           SceneCase{"なにいろ",
                                                     "word1",
                                                     5,
                                                     4,
                                                     {"Label1 What color is this?", "Label3 It's green.",
                                                      "Label3 It's pink.", "Label3 It's yellow."}},
                                           SceneCase{"じかん",
                                                     "かず",
                                                     4,
                                                     5,
                                                     {"Label1 What time is it?",
                                                      "Label5 ちょうどのときは、　「o'clock」をつける。"}}));

} // namespace
} // namespace zarnavel::testing
