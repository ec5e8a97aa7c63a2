// Walks for the asset coverage test: every item of each race asked once, with the voice off and on, and
// both sides of an answer.
#include "app/tests/coverage/coverage_walks.h"
#include "lessons/hill_race/hill_race_quiz.h"
#include "lessons/hill_race/hill_races.h"

namespace zarnavel {

void addHillRaceWalks(std::vector<CoverageWalk>& walks) {
    for (const std::unique_ptr<Screen>& race : makeHillRaces())
        walks.push_back({race->id(), [](headless::Harness& h) {
                             const auto& quiz = dynamic_cast<const HillRaceQuiz&>(*h.runtime().front());
                             h.click("Image7");
                             h.click("Image8");
                             h.click("Image7");
                             for (int k = 1; k <= quiz.itemCount(); ++k) {
                                 h.scriptIndex(k, quiz.itemCount());
                                 h.click("Image8");
                                 h.click(HillRaceQuiz::slotPicture(k % HillRaceQuiz::kSlots + 1));
                             }
                             h.click("Image9");
                             h.click("Image6");
                         }});
}

} // namespace zarnavel
