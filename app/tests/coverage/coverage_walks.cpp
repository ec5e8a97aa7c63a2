/*
 * Gathers the scripted walks that each subsystem's function appends into one list; a function not
 * called here still compiles, but its walks are never played.
 */
#include "app/tests/coverage/coverage_walks.h"

namespace zarnavel {

std::vector<CoverageWalk> allCoverageWalks() {
    std::vector<CoverageWalk> walks;
    addExplanationWalks(walks);
    addPhrasesWalks(walks);
    addPictureWalks(walks);
    addCountingWalks(walks);
    addPictureQuizWalks(walks);
    addRomajiWalks(walks);
    addSentencesWalks(walks);
    addSentenceBuildingWalks(walks);
    addDialogueWalks(walks);
    addHillRaceWalks(walks);
    return walks;
}

} // namespace zarnavel
